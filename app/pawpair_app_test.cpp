#include "app/pawpair_app.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "app/pawpair_run_test_support.h"
#include "engine/core/log.h"
#include "engine/core/web_skip_test_support.h"
#include "engine/core/world.h"
#include "engine/services/run_services.h"
#include "engine/store/key_value_store.h"
#include "game/flow/settings.h"

namespace pawpair::app {
namespace {

using testing::DumpLines;
using testing::Outcome;
using testing::PawpairRun;
using testing::PngSize;
using testing::ReadFile;
using testing::RunApp;
namespace fs = std::filesystem;

TEST_F(PawpairRun, AHeadlessScriptPlaysTheChosenGameOnTheRunsServices) {
    PAWPAIR_SKIP_ON_WEB("painter for its screenshot");
    const fs::path shot = folder_ / "game.png";
    std::vector<std::string> persistent;
    const Outcome run =
        RunApp({"--headless", "--play", "hard", "--size", "270x480", "--seed", "7", "--data-dir",
                dataDir().string(), "--script",
                Script("wait 1\ndump\nscreenshot " + shot.string() + "\nquit\ndump\n").string()},
               &persistent);
    EXPECT_EQ(run.code, kExitOk) << run.err;
    EXPECT_EQ(persistent, (std::vector<std::string>{"SceneManager", "SoundController", "Analytics",
                                                    "AdsCenter", "Keyboard"}));

    const std::vector<nlohmann::json> dumps = DumpLines(run.out);
    ASSERT_EQ(dumps.size(), 1u) << "nothing runs after quit";
    const nlohmann::json& dump = dumps[0];
    EXPECT_EQ(dump["scene"], "TimeModeScene");
    EXPECT_EQ(dump["state"], "EnterLevel");
    EXPECT_EQ(dump["difficulty"], "Hard");
    EXPECT_EQ(dump["level"], 1);
    EXPECT_EQ(dump["matchTime"], 360.0);
    EXPECT_EQ(dump["coins"], 100);
    EXPECT_EQ(dump["boosters"]["time"], 3);
    ASSERT_EQ(dump["board"].size(), 15u);
    EXPECT_EQ(dump["board"][0].size(), 10u);

    EXPECT_EQ(PngSize(shot), std::make_pair(270u, 480u));
    const std::string analytics = ReadFile(dataDir() / "analytics.jsonl");
    EXPECT_NE(analytics.find("\"classic_level_start\""), std::string::npos) << analytics;
    // --play hard chose the hard save set, as the home screen would, and quitting kept the game.
    {
        auto store = engine::KeyValueStore::Open(dataDir() / "prefs.sqlite");
        ASSERT_NE(store, nullptr);
        EXPECT_EQ(store->GetInt("SAVE_MODE", -1), 1);
        EXPECT_EQ(store->GetInt("HAS_SAVE1", 0), 1);
    }

    // The same seed deals the same board; without one the deals differ from run to run.
    const std::string look = Script("wait 1\ndump\nquit\n").string();
    const auto boardOf = [&](std::vector<std::string> args) {
        fs::remove_all(dataDir());
        args.insert(args.end(), {"--headless", "--data-dir", dataDir().string(), "--script", look});
        const std::vector<nlohmann::json> seen = DumpLines(RunApp(args).out);
        return seen.empty() ? nlohmann::json{} : seen[0]["board"];
    };
    const nlohmann::json seeded = boardOf({"--play", "hard", "--seed", "7"});
    EXPECT_EQ(seeded, dump["board"]);
    EXPECT_NE(boardOf({"--play", "hard"}), seeded);
}

// --seed seeds the world's streams: the wheel's prize replays, and taps on the board before it,
// which only draw effects, leave it where it was.
TEST_F(PawpairRun, ASeedPinsTheWheelsPrizeWhateverTheTapsBeforeIt) {
    const auto prizeAfter = [&](const std::string& taps) {
        fs::remove_all(dataDir());
        const std::string script = "wait 1.5\n" + taps +
                                   "press ExitButton\nwait 0.5\npress YesButton\nwait 2\n"
                                   "press WheelButton\nwait 0.5\npress SpinButton\nwait 5.1\n"
                                   "press Close\nwait 7\ndump\nquit\n";
        const Outcome run = RunApp({"--headless", "--play", "normal", "--seed", "7", "--data-dir",
                                    dataDir().string(), "--script", Script(script).string()});
        EXPECT_EQ(run.code, kExitOk) << run.err;
        const std::vector<nlohmann::json> dumps = DumpLines(run.out);
        return dumps.empty() ? nlohmann::json{}
                             : nlohmann::json{dumps[0]["coins"], dumps[0]["pets"]["owned"]};
    };
    const nlohmann::json quiet = prizeAfter("");
    ASSERT_FALSE(quiet.is_null());
    EXPECT_NE(quiet, (nlohmann::json{100, nlohmann::json::array()})) << "the spin paid";
    EXPECT_EQ(prizeAfter("tapcell 1 1\ntapcell 2 1\ntapcell 3 1\nwait 1\n"), quiet);
}

// Without --play the home screen decides; --play chooses as a player who has seen the tutorial.
TEST_F(PawpairRun, OnlyPlayChoosesAWayOfPlayingAtTheStart) {
    struct Case {
        std::vector<std::string> play;
        const char* scene;
        int saveMode;
        bool hasDemo;
        nlohmann::json difficulty;
    };
    // In the first row nothing has been chosen: Play writes the save mode and the seen tutorial
    // only under --play, so the dump still shows -1 and false, with no difficulty at home.
    const Case cases[] = {
        {{}, "Home", -1, false, nullptr},
        {{"--play", "normal"}, "TimeModeScene", 0, true, "Normal"},
        {{"--play", "hard"}, "TimeModeScene", 1, true, "Hard"},
    };
    const std::string script = Script("wait 2\ndump\nquit\n").string();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene + std::string{" "} + std::to_string(c.saveMode));
        fs::remove_all(dataDir());
        std::vector<std::string> args{"--headless", "--data-dir", dataDir().string(), "--script",
                                      script};
        args.insert(args.end(), c.play.begin(), c.play.end());
        const Outcome run = RunApp(args);
        ASSERT_EQ(run.code, kExitOk) << run.err;
        const std::vector<nlohmann::json> seen = DumpLines(run.out);
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_EQ(seen[0]["scene"], c.scene);
        EXPECT_EQ(seen[0]["saveMode"], c.saveMode);
        EXPECT_EQ(seen[0]["hasDemo"], c.hasDemo);
        EXPECT_EQ(seen[0]["difficulty"], c.difficulty);
    }
}

// A bot or a test run headless on a desktop opens nothing there: the store page and the share are
// logged and go nowhere. The PATH holds no opener, so one started would be logged as failing.
TEST_F(PawpairRun, HeadlessTheStorePageAndTheShareAreLoggedAndGoNowhere) {
    const std::string path = std::getenv("PATH") != nullptr ? std::getenv("PATH") : "";
    ::setenv("PATH", folder_.c_str(), 1);
    engine::ScopedLogCapture log;
    const Outcome run =
        RunApp({"--headless", "--play", "normal", "--data-dir", dataDir().string(), "--script",
                Script("wait 1.5\npress ExitButton\nwait 0.5\npress YesButton\nwait 2\n"
                       "press RateButton\nwait 0.5\npress ShareButton\nwait 0.5\nquit\n")
                    .string()});
    ::setenv("PATH", path.c_str(), 1);
    EXPECT_EQ(run.code, kExitOk) << run.err;
    const std::string page = Settings::StorePageUrl();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Information,
                             "DesktopPlatform::OpenUrl : headless, so not opened: " + page));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Information,
                             "DesktopPlatform::ShareText : headless, so not shared: " + page));
    for (const engine::LogLine& line : log.Lines()) {
        EXPECT_EQ(line.message.find("could not start"), std::string::npos) << line.message;
        EXPECT_NE(line.level, engine::LogLevel::Error) << line.message;
    }
}

// It stops before any screen opens: a second game shows no window of its own behind its message.
TEST_F(PawpairRun, AStoreThatCannotBeOpenedStopsTheStartAndIsLeftAsItWas) {
    PAWPAIR_SKIP_ON_WEB("file locks");
    const std::string script = Script("dump\n").string();
    const std::string said = "pawpair: the saved progress in " +
                             (dataDir() / "prefs.sqlite").string() + " cannot be opened";

    // Another running game holds it.
    {
        auto other = engine::KeyValueStore::Open(dataDir() / "prefs.sqlite");
        ASSERT_NE(other, nullptr);
        other->SetInt("COIN", 4321);
        engine::ScopedLogCapture log;
        const Outcome run =
            RunApp({"--headless", "--data-dir", dataDir().string(), "--script", script});
        EXPECT_EQ(run.code, kExitCannotStart);
        EXPECT_NE(run.err.find(said), std::string::npos) << run.err;
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(other->GetInt("COIN"), 4321);
        EXPECT_FALSE(other->HasKey("SAVE_MODE"));
        for (const engine::LogLine& line : log.Lines()) {
            EXPECT_FALSE(line.message.starts_with("SdlDriver"))
                << "a screen opened: " << line.message;
        }
    }

    // A path that is no file at all.
    fs::remove_all(dataDir());
    fs::create_directories(dataDir() / "prefs.sqlite" / "keep");
    const Outcome run =
        RunApp({"--headless", "--data-dir", dataDir().string(), "--script", script});
    EXPECT_EQ(run.code, kExitCannotStart);
    EXPECT_NE(run.err.find(said), std::string::npos) << run.err;
    EXPECT_TRUE(fs::is_directory(dataDir() / "prefs.sqlite" / "keep"));
}

TEST_F(PawpairRun, AScriptThatCannotBeRunStopsBeforeAnythingStarts) {
    struct Case {
        std::string script;
        std::string err;
    };
    for (const Case& c : {Case{"wait 1\ntap 1\n", "script line 2: tap wants X Y"},
                          Case{"", "pawpair: cannot read the script"}}) {
        // The empty script stands for a file that does not exist; the other case writes a real
        // file whose second line lacks a coordinate.
        const fs::path file = c.script.empty() ? folder_ / "missing.txt" : Script(c.script);
        const Outcome run =
            RunApp({"--headless", "--data-dir", dataDir().string(), "--script", file.string()});
        EXPECT_EQ(run.code, kExitUsage);
        EXPECT_TRUE(run.err.starts_with(c.err)) << run.err;
        // The script is loaded and parsed before the services are installed, so a bad one ends the
        // run before the data dir is created.
        EXPECT_FALSE(fs::exists(dataDir())) << "nothing opened for " << c.err;
    }
}

// The built program itself, as a person or a tool runs it.
// These start the built program, as a person or a launcher would.
class PawpairProgram : public testing::PawpairRun {
  protected:
    void SetUp() override {
        testing::PawpairRun::SetUp();
        PAWPAIR_SKIP_ON_WEB("processes");
    }
    Outcome Start(const std::string& arguments) {
        const fs::path out = folder_ / "out.txt";
        const fs::path err = folder_ / "err.txt";
        const std::string command = std::string{"'"} + PAWPAIR_PROGRAM + "' " + arguments + " >'" +
                                    out.string() + "' 2>'" + err.string() + "'";
        const int status = std::system(command.c_str());
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadFile(out), ReadFile(err)};
    }
    std::string Headless(const std::string& script) {
        return "--headless --data-dir '" + dataDir().string() + "' --script '" +
               Script(script).string() + "'";
    }
};

// What PlayAndSignal adds to the program's environment.
using Environment = std::vector<std::pair<std::string, std::string>>;

// The program started with `args` and `environment`, its standard output to `out`, given `signal`
// once `ready` holds for what it printed so far or after `seconds`; its wait status once it ended.
// One that has not ended `patience` seconds after the signal is killed.
int PlayAndSignal(const std::vector<std::string>& args, const fs::path& out, double seconds,
                  const std::function<bool(const std::string&)>& ready, int signal,
                  const Environment& environment = {}, double patience = 0) {
    // Emptied here, so that what an earlier run printed cannot count as ready.
    std::ofstream{out, std::ios::trunc};
    const pid_t game = ::fork();
    if (game < 0) {
        return -1;
    }
    if (game == 0) {
        if (std::freopen(out.c_str(), "w", stdout) == nullptr ||
            std::freopen("/dev/null", "w", stderr) == nullptr) {
            ::_exit(127);
        }
        for (const auto& [name, value] : environment) {
            ::setenv(name.c_str(), value.c_str(), 1);
        }
        // As a terminal or a desktop session starts it, whatever the test runner ignores.
        ::signal(SIGINT, SIG_DFL);
        ::signal(SIGTERM, SIG_DFL);
        std::vector<char*> argv{const_cast<char*>(PAWPAIR_PROGRAM)};
        for (const std::string& arg : args) {
            argv.push_back(const_cast<char*>(arg.c_str()));
        }
        argv.push_back(nullptr);
        ::execv(PAWPAIR_PROGRAM, argv.data());
        ::_exit(127);
    }
    for (double waited = 0; waited < seconds && !ready(testing::ReadFile(out)); waited += 0.01) {
        ::usleep(10'000);
    }
    ::kill(game, signal);
    int status = 0;
    for (double waited = 0; ::waitpid(game, &status, WNOHANG) == 0; waited += 0.01) {
        if (waited >= patience) {
            ::kill(game, SIGKILL);
            ::waitpid(game, &status, 0);
            break;
        }
        ::usleep(10'000);
    }
    return status;
}

// Killed as PlayAndSignal says; false when it stopped on its own first.
bool PlayAndKill(const std::vector<std::string>& args, const fs::path& out, double seconds,
                 const std::function<bool(const std::string&)>& ready) {
    const int status = PlayAndSignal(args, out, seconds, ready, SIGKILL);
    return WIFSIGNALED(status);
}

// Two levels' worth of pairs with the win dialog's continue between them, then a long wait.
std::string TwoLevelsScript(const std::string& beforeTheWait) {
    std::string script;
    // 15 pairs clear the first level and 18 the second, 33 in all; the resumed score further down
    // depends on these counts.
    for (int pair = 0; pair < 15; ++pair) {
        script += "tappair\n";
    }
    script += "wait 3\npress ContinueButton\nwait 2\n";
    for (int pair = 0; pair < 18; ++pair) {
        script += "tappair\n";
    }
    // The long wait keeps the process alive to be killed. Without it the script would end, and a
    // headless run then quits the way a player would, saving as it goes.
    return script + beforeTheWait + "wait 1000\n";
}

TEST_F(PawpairProgram, KillsAtRandomMomentsNeverLowerTheStartingLevelTheLevelOrTheCoins) {
    const std::vector<std::string> args{
        "--headless", "--play",           "normal",
        "--data-dir", dataDir().string(), "--seed",
        "1",          "--script",         Script(TwoLevelsScript("wait 3\n")).string()};
    std::mt19937 random{17};
    // Here the two levels take about half a second; later kills come after wins.
    std::uniform_real_distribution<double> moment{0.05, 1.5};
    int32_t levelSave = 0;
    int32_t level = 0;
    int32_t coins = 0;
    for (int kill = 0; kill < 6; ++kill) {
        const double at = moment(random);
        SCOPED_TRACE("kill " + std::to_string(kill) + " at " + std::to_string(at) + " s");
        PlayAndKill(args, folder_ / "out.txt", at, [](const std::string&) { return false; });
        auto store = engine::KeyValueStore::Open(dataDir() / "prefs.sqlite");
        if (store == nullptr) {
            continue;  // killed before the store was made
        }
        EXPECT_GE(store->GetInt("LEVEL_SAVE0", 1), levelSave);
        EXPECT_GE(store->GetInt("LEVEL0", 0), level);
        EXPECT_GE(store->GetInt("COIN", 100), coins);
        levelSave = store->GetInt("LEVEL_SAVE0", 1);
        level = store->GetInt("LEVEL0", 0);
        coins = store->GetInt("COIN", 100);
    }
}

// Two levels won, then the program killed while the second win dialog is open: the restart
// resumes after both wins, with their score and their coins paid once.
TEST_F(PawpairProgram, AKillAfterWonLevelsResumesAfterTheLastWin) {
    const fs::path out = folder_ / "killed.txt";
    ASSERT_TRUE(PlayAndKill(
        {"--headless", "--play", "normal", "--data-dir", dataDir().string(), "--seed", "1",
         "--script", Script(TwoLevelsScript("wait 3\ndump\n")).string()},
        out, 30,
        [](const std::string& printed) { return printed.find('\n') != std::string::npos; }))
        << "the game stopped on its own";
    const std::string dumped = testing::ReadFile(out);
    const std::vector<nlohmann::json> before = testing::DumpLines(dumped);
    ASSERT_EQ(before.size(), 1u);
    ASSERT_EQ(before[0]["level"], 2);
    ASSERT_EQ(before[0]["frames"], nlohmann::json::array({"WinUI"}));

    const Outcome resumed = Start(Headless("wait 2\ndump\nquit\n"));
    ASSERT_EQ(resumed.code, 0) << resumed.err;
    const std::vector<nlohmann::json> after = testing::DumpLines(resumed.out);
    ASSERT_EQ(after.size(), 1u);
    EXPECT_EQ(after[0]["level"], 3);
    EXPECT_EQ(after[0]["score"], 3300);
    EXPECT_EQ(after[0]["coins"], before[0]["coins"]);
    auto store = engine::KeyValueStore::Open(dataDir() / "prefs.sqlite");
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->GetInt("LEVEL_SAVE0", 0), 3);
}

// SIGTERM (the desktop session ending, `kill`) and SIGINT (Ctrl+C in a terminal) close the game as
// the player would, so it saves: in a window that waits for the player after a script that ran
// its frames as fast as they go, and headless in the middle of a script (paused there, so that
// the countdown cannot end the level first).
TEST_F(PawpairProgram, SigtermAndSigintEndTheGamePromptlyAndItSaves) {
    struct Case {
        int signal;
        const char* name;
        bool window;
    };
    for (const Case& c : {Case{SIGTERM, "SIGTERM", true}, Case{SIGINT, "SIGINT", false}}) {
        SCOPED_TRACE(c.name);
        fs::remove_all(dataDir());
        const fs::path script =
            Script(c.window ? "tappair\ntappair\nwait 3\ndump\n"
                            : "tappair\ntappair\npress PauseButton\ndump\nwait 100000\n");
        std::vector<std::string> args{"--play",   "normal",       "--seed",
                                      "1",        "--data-dir",   dataDir().string(),
                                      "--script", script.string()};
        Environment environment;
        if (c.window) {
            // A window without a display.
            environment = {{"SDL_VIDEODRIVER", "offscreen"}, {"SDL_AUDIODRIVER", "dummy"}};
        } else {
            args.insert(args.begin(), "--headless");
        }
        // Well under the minutes a window waited once its script ended while frames had run
        // unpaced.
        constexpr double kPatience = 10;
        const int status = PlayAndSignal(
            args, folder_ / "signalled.txt", 60,
            [](const std::string& printed) { return printed.find('\n') != std::string::npos; },
            c.signal, environment, kPatience);
        ASSERT_TRUE(WIFEXITED(status)) << "still running " << kPatience << " s after the signal";
        EXPECT_EQ(WEXITSTATUS(status), kExitOk);

        const Outcome resumed = Start(Headless("wait 1\ndump\nquit\n"));
        ASSERT_EQ(resumed.code, 0) << resumed.err;
        const std::vector<nlohmann::json> after = testing::DumpLines(resumed.out);
        ASSERT_EQ(after.size(), 1u);
        EXPECT_EQ(after[0]["scene"], "TimeModeScene");
        EXPECT_EQ(after[0]["score"], 200);
    }
}

// A new game chosen at home has nothing stored to resume until it stores itself: a kill during
// its first level starts the way of playing anew, at the level it starts at, rather than
// resuming a game that was never stored.
TEST_F(PawpairProgram, AKillDuringTheFirstLevelOfAGameChosenAtHomeStartsItAgain) {
    StoreInts({{"DEMO_KEY", 1}, {"LEVEL_SAVE0", 3}});
    const fs::path out = folder_ / "killed.txt";
    ASSERT_TRUE(PlayAndKill(
        {"--headless", "--data-dir", dataDir().string(), "--seed", "1", "--script",
         Script("wait 1\npress NormalButton\nwait 1.5\ntappair\ndump\n"
                "wait 1000\n")
             .string()},
        out, 30,
        [](const std::string& printed) { return printed.find('\n') != std::string::npos; }))
        << "the game stopped on its own";
    const std::vector<nlohmann::json> before = testing::DumpLines(testing::ReadFile(out));
    ASSERT_EQ(before.size(), 1u);
    ASSERT_EQ(before[0]["scene"], "TimeModeScene");
    ASSERT_EQ(before[0]["level"], 3);

    const Outcome restarted = Start(Headless("wait 2\ndump\nquit\n"));
    ASSERT_EQ(restarted.code, 0) << restarted.err;
    const std::vector<nlohmann::json> after = testing::DumpLines(restarted.out);
    ASSERT_EQ(after.size(), 1u);
    EXPECT_EQ(after[0]["scene"], "TimeModeScene");
    EXPECT_EQ(after[0]["difficulty"], "Normal");
    EXPECT_EQ(after[0]["level"], 3);
    EXPECT_EQ(after[0]["score"], 0);
}

TEST_F(PawpairProgram, ExitCodesAndWhatItSays) {
    const Outcome help = Start("--help");
    // The codes are written as plain numbers here because a calling shell sees those, not the
    // constants.
    EXPECT_EQ(help.code, 0);
    EXPECT_TRUE(help.out.starts_with("usage: pawpair")) << help.out;

    const Outcome version = Start("--version");
    EXPECT_EQ(version.code, 0);
    EXPECT_TRUE(version.out.starts_with("pawpair ")) << version.out;

    const Outcome badOption = Start("--headless --size 540");
    EXPECT_EQ(badOption.code, 2);
    EXPECT_EQ(badOption.out, "");
    EXPECT_TRUE(badOption.err.starts_with("pawpair: --size wants WxH")) << badOption.err;
    EXPECT_NE(badOption.err.find("usage: pawpair"), std::string::npos) << badOption.err;

    // It would otherwise play nothing, forever.
    const Outcome noScript = Start("--headless --data-dir '" + dataDir().string() + "'");
    EXPECT_EQ(noScript.code, 2);
    EXPECT_TRUE(noScript.err.starts_with("pawpair: --headless needs --script FILE"))
        << noScript.err;
    EXPECT_FALSE(fs::exists(dataDir())) << "nothing opened";

    const Outcome badLine = Start(Headless("# a bad second command\nwait 0.1\njump\ndump\n"));
    EXPECT_EQ(badLine.code, 2);
    EXPECT_EQ(badLine.out, "");
    // The whole text is compared: unlike a bad option, a bad script line is not followed by the
    // usage.
    EXPECT_EQ(badLine.err, "script line 3: unknown command 'jump'\n");
}

}  // namespace
}  // namespace pawpair::app
