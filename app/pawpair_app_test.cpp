#include "app/pawpair_app.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/scene/scenes.h"
#include "engine/services/run_services.h"
#include "engine/store/key_value_store.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/audio/sound_controller.h"
#include "game/framework/scene/scene_manager.h"
#include "game/framework/ui/ripple_button.h"

namespace pawpair::app {
namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& file) {
    std::ifstream in{file, std::ios::binary};
    return {std::istreambuf_iterator<char>{in}, std::istreambuf_iterator<char>{}};
}

// Width and height from a PNG's header.
std::pair<uint32_t, uint32_t> PngSize(const fs::path& file) {
    const std::string bytes = ReadFile(file);
    if (bytes.size() < 24 || bytes.substr(1, 3) != "PNG") {
        return {0, 0};
    }
    const auto word = [&](size_t at) {
        uint32_t value = 0;
        for (size_t i = at; i < at + 4; ++i) {
            value = value << 8 | static_cast<unsigned char>(bytes[i]);
        }
        return value;
    };
    return {word(16), word(20)};
}

// Each test gets its own empty folder for its data directory and scripts.
class PawpairRun : public ::testing::Test {
  protected:
    void SetUp() override {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        folder_ = fs::temp_directory_path() /
                  ("pawpair-app-" + std::to_string(::getpid()) + "-" + test->name());
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }

    fs::path Script(const std::string& text) {
        const fs::path file = folder_ / "play.txt";
        std::ofstream{file} << text;
        return file;
    }

    fs::path dataDir() const { return folder_ / "data"; }

    fs::path folder_;
};

// What the stand-in first scene saw when it was built.
struct HomeSeen {
    bool persistentObjects = false;
    std::vector<int32_t> draws;
};

// A first scene of a canvas with one "Settings" button, which records what the run set up.
HomeSeen& RegisterHome() {
    static HomeSeen seen;
    seen = {};
    engine::Scenes::Register(std::string{kFirstScene}, [](engine::GameObject& root) {
        engine::World& world = engine::World::Current();
        const engine::GameObject* switcher = world.persistentScene().FindRoot("SceneManager");
        const engine::GameObject* audio = world.persistentScene().FindRoot("SoundController");
        seen.persistentObjects = switcher != nullptr && audio != nullptr &&
                                 framework::SceneManager::Instance() != nullptr &&
                                 SoundController::Instance() != nullptr &&
                                 SoundController::Instance()->music.Get() != nullptr;
        for (int i = 0; i < 3; ++i) {
            seen.draws.push_back(engine::Random::Range(0, 1'000'000));
        }
        world.Service<engine::RunServices>().analytics()->CustomEvent("HomeBuilt", {});

        engine::GameObject& canvas = root.CreateChild("Canvas");
        canvas.AddComponent<engine::Canvas>();
        engine::GameObject& button = canvas.CreateChild("Settings");
        button.AddComponent<engine::RectTransform>().SetSizeDelta({100, 60});
        button.AddComponent<engine::Image>();
        button.AddComponent<framework::RippleButton>();
    });
    return seen;
}

struct Outcome {
    int code;
    std::string out;
    std::string err;
};

Outcome RunApp(std::vector<std::string> args) {
    const std::vector<std::string_view> views(args.begin(), args.end());
    std::ostringstream out;
    std::ostringstream err;
    const int code = RunPawpair(views, GameProbe{}, out, err);
    return {code, out.str(), err.str()};
}

TEST_F(PawpairRun, AHeadlessScriptPlaysTheFirstSceneOnTheRunsServices) {
    HomeSeen& seen = RegisterHome();
    const fs::path shot = folder_ / "home.png";
    const Outcome run = RunApp(
        {"--headless", "--play", "hard", "--size", "270x480", "--seed", "7", "--data-dir",
         dataDir().string(), "--script",
         Script("wait 0.5\ndump\npress Settings\nscreenshot " + shot.string() + "\nquit\ndump\n")
             .string()});
    EXPECT_EQ(run.code, kExitOk) << run.err;
    EXPECT_TRUE(seen.persistentObjects);

    std::istringstream lines{run.out};
    std::string line;
    ASSERT_TRUE(std::getline(lines, line));
    const nlohmann::json dump = nlohmann::json::parse(line);
    EXPECT_EQ(dump["scene"], "Home");
    EXPECT_EQ(dump["controls"], nlohmann::json::array({"Settings"}));
    EXPECT_EQ(dump["coins"], 100);
    EXPECT_FALSE(std::getline(lines, line)) << "nothing runs after quit: " << line;

    EXPECT_EQ(PngSize(shot), std::make_pair(270u, 480u));
    const std::string analytics = ReadFile(dataDir() / "analytics.jsonl");
    EXPECT_NE(analytics.find("\"HomeBuilt\""), std::string::npos) << analytics;
    // --play hard chose the hard save set, as the home screen would.
    auto store = engine::KeyValueStore::Open(dataDir() / "prefs.sqlite");
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->GetInt("SAVE_MODE", -1), 1);

    // The same seed replays the same draws; without one they differ from run to run.
    const std::vector<int32_t> seeded = seen.draws;
    ASSERT_EQ(seeded.size(), 3u);
    store.reset();
    const std::string quit = Script("wait 0.2\nquit\n").string();
    seen.draws.clear();
    EXPECT_EQ(
        RunApp({"--headless", "--seed", "7", "--data-dir", dataDir().string(), "--script", quit})
            .code,
        kExitOk);
    EXPECT_EQ(seen.draws, seeded);
    seen.draws.clear();
    EXPECT_EQ(RunApp({"--headless", "--data-dir", dataDir().string(), "--script", quit}).code,
              kExitOk);
    ASSERT_EQ(seen.draws.size(), 3u);
    EXPECT_NE(seen.draws, seeded);
}

TEST_F(PawpairRun, AStoreThatCannotBeOpenedStopsTheStartAndIsLeftAsItWas) {
    RegisterHome();
    const std::string script = Script("dump\n").string();
    const std::string said = "pawpair: the saved progress in " +
                             (dataDir() / "prefs.sqlite").string() + " cannot be opened";

    // Another running game holds it.
    {
        auto other = engine::KeyValueStore::Open(dataDir() / "prefs.sqlite");
        ASSERT_NE(other, nullptr);
        other->SetInt("COIN", 4321);
        const Outcome run =
            RunApp({"--headless", "--data-dir", dataDir().string(), "--script", script});
        EXPECT_EQ(run.code, kExitCannotStart);
        EXPECT_NE(run.err.find(said), std::string::npos) << run.err;
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(other->GetInt("COIN"), 4321);
        EXPECT_FALSE(other->HasKey("SAVE_MODE"));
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
    RegisterHome();
    for (const Case& c : {Case{"wait 1\ntap 1\n", "script line 2: tap wants X Y"},
                          Case{"", "pawpair: cannot read the script"}}) {
        const fs::path file = c.script.empty() ? folder_ / "missing.txt" : Script(c.script);
        const Outcome run =
            RunApp({"--headless", "--data-dir", dataDir().string(), "--script", file.string()});
        EXPECT_EQ(run.code, kExitUsage);
        EXPECT_TRUE(run.err.starts_with(c.err)) << run.err;
        EXPECT_FALSE(fs::exists(dataDir())) << "nothing opened for " << c.err;
    }
}

// The built program itself, as a person or a tool runs it.
class PawpairProgram : public PawpairRun {
  protected:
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

TEST_F(PawpairProgram, ExitCodesAndWhatItSays) {
    const Outcome help = Start("--help");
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

    const Outcome badLine = Start(Headless("# a bad second command\nwait 0.1\njump\ndump\n"));
    EXPECT_EQ(badLine.code, 2);
    EXPECT_EQ(badLine.out, "");
    EXPECT_EQ(badLine.err, "script line 3: unknown command 'jump'\n");

    // The content registers no first scene yet: a good script meets a clear refusal.
    const Outcome noScene = Start(Headless("wait 0.1\ndump\n"));
    EXPECT_EQ(noScene.code, 1);
    EXPECT_EQ(noScene.out, "");
    EXPECT_NE(noScene.err.find("pawpair: this build has no scene \"Home\" to start in"),
              std::string::npos)
        << noScene.err;
}

}  // namespace
}  // namespace pawpair::app
