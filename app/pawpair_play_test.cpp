// The game played as a person plays it: scripts of taps and presses on the headless program.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/pawpair_run_test_support.h"
#include "engine/store/key_value_store.h"
#include "game/audio/sound_controller.h"
#include "game/board/base_util.h"
#include "game/board/core_game.h"
#include "game/board/matrix.h"

namespace pawpair::app {
namespace {

using testing::BoardOf;
using testing::DumpLines;
using testing::RunApp;
namespace fs = std::filesystem;

int32_t TilesOn(const Matrix& board) {
    int32_t tiles = 0;
    for (int32_t r = 0; r < board.Rows(); ++r) {
        for (int32_t c = 0; c < board.Cols(); ++c) {
            // Only positive cells count as tiles; zero and negative values do not.
            tiles += board.At(r, c) > 0 ? 1 : 0;
        }
    }
    return tiles;
}

// The taps of one pair that the board allows: "tapcell R C" twice.
std::string TapsOfAPair(const Matrix& board) {
    // The rules are asked for the pair, so the taps stay right whatever the seed deals. Only the
    // first entry is used: its key and its value are the ids of the two cells.
    const std::map<int32_t, int32_t> pair = CoreGame::GetAvailablePair(board);
    EXPECT_FALSE(pair.empty());
    std::string taps;
    for (const int32_t id : {pair.begin()->first, pair.begin()->second}) {
        // An id becomes a row and column only together with the board's size, and tapcell wants
        // the row and column.
        const Cell cell = BaseUtil::GetCellById(id, board.Rows(), board.Cols());
        taps += "tapcell " + std::to_string(cell.row) + " " + std::to_string(cell.col) + "\n";
    }
    return taps;
}

class PawpairPlay : public testing::PawpairRun {
  protected:
    // The dumps of a headless game of `mode` (Normal by default) playing `script`, with that seed
    // unless it is null.
    std::vector<nlohmann::json> Play(const std::string& script, const char* seed = "5",
                                     const std::string& mode = "normal") {
        std::vector<std::string> options{"--play", mode};
        if (seed != nullptr) {
            options.insert(options.end(), {"--seed", seed});
        }
        return Run(options, script);
    }

    // The dumps of the headless program on the data directory playing `script` with `options`,
    // each line with what `also` adds.
    std::vector<nlohmann::json> Run(std::vector<std::string> options, const std::string& script,
                                    const testing::DumpHook& also = {}) {
        options.insert(options.end(), {"--headless", "--data-dir", dataDir().string(), "--script",
                                       Script(script).string()});
        const testing::Outcome run = RunApp(options, nullptr, also);
        EXPECT_EQ(run.code, kExitOk) << run.err;
        return DumpLines(run.out);
    }
};

TEST_F(PawpairPlay, APairTappedGoesAndAGameLeftByQuittingResumesAtItsLevelAndScore) {
    const std::vector<nlohmann::json> first = Play("wait 1\ndump\nquit\n");
    ASSERT_EQ(first.size(), 1u);
    const Matrix dealt = BoardOf(first[0]);
    fs::remove_all(dataDir());

    // The same seed deals the same board, so the pair found on it is there to tap.
    const std::vector<nlohmann::json> played =
        Play("wait 1\n" + TapsOfAPair(dealt) + "dump\nwait 0.4\ndump\nquit\n");
    ASSERT_EQ(played.size(), 2u);
    EXPECT_EQ(played[0]["state"], "Matching");
    EXPECT_EQ(played[0]["score"], 100);
    EXPECT_EQ(TilesOn(BoardOf(played[0])), TilesOn(dealt) - 2) << "the board changes at the tap";
    EXPECT_EQ(played[1]["state"], "EnterLevel");
    EXPECT_EQ(played[1]["selected"], nullptr);
    {
        auto store = engine::KeyValueStore::Open(dataDir() / "prefs.sqlite");
        ASSERT_NE(store, nullptr);
        EXPECT_EQ(store->GetInt("HAS_SAVE0", 0), 1);
    }

    const std::vector<nlohmann::json> resumed = Play("wait 1\ndump\nquit\n", nullptr);
    ASSERT_EQ(resumed.size(), 1u);
    EXPECT_EQ(resumed[0]["level"], 1);
    EXPECT_EQ(resumed[0]["score"], 100);
    EXPECT_EQ(resumed[0]["state"], "EnterLevel");
    EXPECT_EQ(TilesOn(BoardOf(resumed[0])), TilesOn(dealt)) << "a resumed level gets a fresh board";
}

// One script walks through pause, resume, the exit question answered No and then Yes, and the way
// back from home. Each stage ends in a dump, so seen[0] to seen[5] follow the script's order.
TEST_F(PawpairPlay, PauseAndTheExitQuestionHoldTheBoardAndLeadBackIntoTheGame) {
    const std::vector<nlohmann::json> seen = Play(
        "wait 1\n"
        "press PauseButton\nwait 0.1\ntapcell 1 1\ndump\n"
        "press ResumeButton\nwait 0.6\ntapcell 1 1\ndump\n"
        "press ExitButton\nwait 0.1\ndump\npress NoButton\nwait 0.1\ndump\n"
        "press ExitButton\nwait 0.1\npress YesButton\nwait 2\ndump\n"
        "press PlayButton\nwait 2\ndump\nquit\n");
    ASSERT_EQ(seen.size(), 6u);
    const nlohmann::json none = nlohmann::json::array();

    EXPECT_EQ(seen[0]["frames"], nlohmann::json::array({"PauseInGameUI"}));
    EXPECT_EQ(seen[0]["selected"], nullptr) << "the board takes no tap behind a dialog";
    const float pausedAt = seen[0]["remainTime"].get<float>();
    EXPECT_EQ(seen[1]["frames"], none);
    // The same tap that was ignored during the pause now selects its cell, which shows that the
    // dialog blocked it and not the position.
    EXPECT_EQ(seen[1]["selected"], nlohmann::json::array({1, 1}));
    // The script waits 0.6 s between Resume and this dump, so the clock may lose about that much.
    // The bound of 0.61 adds only a little slack, and a clock that had run on while paused would
    // exceed it.
    EXPECT_NEAR(seen[1]["remainTime"].get<float>(), pausedAt, 0.61f) << "paused, time stood still";

    EXPECT_EQ(seen[2]["frames"], nlohmann::json::array({"YesNoPopup"}));
    EXPECT_EQ(seen[2]["controls"], nlohmann::json::array({"YesButton", "NoButton", "CloseButton"}));
    EXPECT_EQ(seen[3]["frames"], none);
    // No closes the question and leaves the player in the game scene.
    EXPECT_EQ(seen[3]["scene"], "TimeModeScene");

    // Home waits with the game just left to continue; Continue resumes it.
    EXPECT_EQ(seen[4]["scene"], "Home");
    EXPECT_EQ(seen[4]["hasSave"], 1);
    // The button that continues the game is still named PlayButton in the dump, and the script
    // presses it by that name.
    EXPECT_EQ(seen[4]["controls"],
              nlohmann::json::array({"SettingButton", "PetButton", "WheelButton", "PlayButton",
                                     "NormalButton", "HardButton", "TutorialButton", "RateButton",
                                     "ShareButton"}));
    EXPECT_EQ(seen[5]["scene"], "TimeModeScene");
    EXPECT_EQ(seen[5]["state"], "EnterLevel");
    EXPECT_EQ(seen[5]["level"], 1);
    EXPECT_EQ(seen[5]["frames"], none);
}

// A game at level 3 with 400 points, left by the exit question: the home screen waits, and its
// Continue brings back that level and score.
TEST_F(PawpairPlay, AGameLeftForHomeContinuesAtItsLevelAndScore) {
    {
        auto store = engine::KeyValueStore::Open(dataDir() / "prefs.sqlite");
        ASSERT_NE(store, nullptr);
        // Only the first element spells out std::pair. The list's element type is deduced from it,
        // and the bare braces after it are converted to that type.
        for (const auto& [key, value] : {std::pair{"SAVE_MODE", 0},
                                         {"HAS_SAVE0", 1},
                                         {"GAME_MODE0", 1},
                                         {"DIFFICULT_LEVER0", 0},
                                         {"LEVEL0", 3},
                                         {"LEVEL_SAVE0", 3},
                                         {"SCORE0", 400},
                                         {"DEMO_KEY", 1}}) {
            store->SetInt(key, value);
        }
        ASSERT_TRUE(store->Save());
    }
    // No --play is given, so the stored values alone decide where the program starts: the first
    // dump is already in the game at level 3.
    const testing::Outcome run =
        RunApp({"--headless", "--seed", "5", "--data-dir", dataDir().string(), "--script",
                Script("wait 2\ndump\npress ExitButton\nwait 0.1\npress YesButton\nwait 2\ndump\n"
                       "press PlayButton\nwait 2\ndump\nquit\n")
                    .string()});
    ASSERT_EQ(run.code, kExitOk) << run.err;
    const std::vector<nlohmann::json> seen = DumpLines(run.out);
    ASSERT_EQ(seen.size(), 3u);
    // Dumps 0 and 2 are taken in the game, before leaving and after continuing, and must agree.
    // Dump 1, between them, is the home screen.
    for (const size_t game : {0u, 2u}) {
        SCOPED_TRACE(game);
        EXPECT_EQ(seen[game]["scene"], "TimeModeScene");
        EXPECT_EQ(seen[game]["difficulty"], "Normal");
        EXPECT_EQ(seen[game]["level"], 3);
        EXPECT_EQ(seen[game]["score"], 400);
    }
    EXPECT_EQ(seen[1]["scene"], "Home");
    EXPECT_EQ(seen[1]["saveMode"], 0);
    EXPECT_EQ(seen[1]["hasSave"], 1);
}

// Taps that make no pair select a tile and move the selection, and draw nothing from the level's
// stream: the shuffle after them deals what it deals without them.
TEST_F(PawpairPlay, TapsThatMakeNoPairLeaveTheShuffleAsASeedDealsIt) {
    const std::string shuffle = "press ShuffleButton\nwait 0.1\ndump\nquit\n";
    const std::vector<nlohmann::json> untouched = Play("wait 1\ndump\n" + shuffle, "7");
    ASSERT_EQ(untouched.size(), 2u);
    const Matrix dealt = BoardOf(untouched[0]);
    const Matrix shuffled = BoardOf(untouched[1]);
    EXPECT_NE(shuffled, dealt);
    EXPECT_EQ(untouched[1]["boosters"]["shuffle"], 9);
    fs::remove_all(dataDir());

    // Three tiles of three kinds: no two of them make a pair.
    std::string taps;
    std::vector<int32_t> kinds;
    for (int32_t r = 1; r < dealt.Rows() - 1 && kinds.size() < 3; ++r) {
        for (int32_t c = 1; c < dealt.Cols() - 1 && kinds.size() < 3; ++c) {
            const int32_t kind = dealt.At(r, c);
            if (kind > 0 && std::find(kinds.begin(), kinds.end(), kind) == kinds.end()) {
                kinds.push_back(kind);
                taps += "tapcell " + std::to_string(r) + " " + std::to_string(c) + "\n";
            }
        }
    }
    ASSERT_EQ(kinds.size(), 3u);
    const std::vector<nlohmann::json> tapped =
        Play("wait 1\n" + taps + "wait 0.3\ndump\n" + shuffle, "7");
    ASSERT_EQ(tapped.size(), 2u);
    EXPECT_EQ(BoardOf(tapped[0]), dealt);
    EXPECT_NE(tapped[0]["selected"], nullptr) << "the taps were taken";
    EXPECT_EQ(BoardOf(tapped[1]), shuffled);
}

// Plays every pair of a board of `tiles` tiles as a player who finds them.
std::string ClearALevelOf(int tiles) {
    std::string taps;
    // Each tappair removes two tiles, so 30 tiles need 15 lines. An odd count would be rounded
    // down and leave a tile over.
    for (int pair = 0; pair < tiles / 2; ++pair) {
        taps += "tappair\n";
    }
    return taps;
}

// The first Normal board: 6 x 5 tiles.
std::string ClearTheFirstLevel() {
    return ClearALevelOf(30);
}

TEST_F(PawpairPlay, ALevelPlayedToItsEndIsWonPaidStoredAndContinuedFrom) {
    // The first dump comes 0.4 s after the last pair and the second 0.9 s after it, one on each
    // side of the moment when the win dialog opens and pays.
    const std::vector<nlohmann::json> seen =
        Play("wait 1\n" + ClearTheFirstLevel() +
             "wait 0.4\ndump\nwait 0.5\ndump\npress ContinueButton\n"
             "wait 1\ndump\nquit\n");
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0]["state"], "EndLevel");
    // 15 pairs at 100 points each.
    EXPECT_EQ(seen[0]["score"], 1500);
    EXPECT_EQ(seen[0]["coins"], 100) << "the coins come with the dialog, half a second later";
    EXPECT_EQ(seen[1]["frames"], nlohmann::json::array({"WinUI"}));
    // The win pays 50 coins on top of the 100 held before.
    EXPECT_EQ(seen[1]["coins"], 150);
    {
        auto store = engine::KeyValueStore::Open(dataDir() / "prefs.sqlite");
        ASSERT_NE(store, nullptr);
        // The store already names level 2, the level to continue from.
        EXPECT_EQ(store->GetInt("LEVEL_SAVE0", 0), 2);
    }
    EXPECT_EQ(seen[2]["level"], 2);
    EXPECT_EQ(seen[2]["state"], "EnterLevel");
    EXPECT_EQ(seen[2]["frames"], nlohmann::json::array());
    // The score runs on across levels; the new board does not reset it.
    EXPECT_EQ(seen[2]["score"], 1500);
}

// The fifth level's gift and the rating prompt, left open by a game closed over them, are offered
// again at the next start: the prompt in either way of playing, the gift in the one that earned
// it, where it is granted once.
TEST_F(PawpairPlay, AFifthLevelsGiftLeftOpenByAClosedGameIsOfferedAtTheNextStart) {
    {
        auto store = engine::KeyValueStore::Open(dataDir() / "prefs.sqlite");
        ASSERT_NE(store, nullptr);
        store->SetInt("LEVEL_SAVE0", 5);
        ASSERT_TRUE(store->Save());
    }
    // The fifth Normal board holds 9 x 6 tiles.
    const std::vector<nlohmann::json> won =
        Play("wait 1\n" + ClearALevelOf(54) + "wait 1.2\ndump\nquit\n");
    ASSERT_EQ(won.size(), 1u);
    ASSERT_EQ(won[0]["level"], 5);
    ASSERT_EQ(won[0]["frames"], nlohmann::json::array({"WinUI", "RateMePopup", "RewardPopup"}));
    const nlohmann::json before = won[0]["boosters"];

    const std::vector<nlohmann::json> hard =
        Play("wait 0.5\ndump\npress LaterButton\nwait 0.2\nquit\n", "5", "hard");
    ASSERT_EQ(hard.size(), 1u);
    EXPECT_EQ(hard[0]["frames"], nlohmann::json::array({"RateMePopup"}));

    const std::vector<nlohmann::json> offered = Play(
        "wait 0.5\ndump\npress RewardButton\nwait 0.2\ndump\npress RewardButton\n"
        "wait 0.2\ndump\nquit\n");
    ASSERT_EQ(offered.size(), 3u);
    EXPECT_EQ(offered[0]["level"], 6) << "the win was paid and stored before";
    EXPECT_EQ(offered[0]["frames"], nlohmann::json::array({"RewardPopup"}));
    EXPECT_EQ(offered[0]["boosters"], before) << "nothing granted before the press";
    const nlohmann::json granted = offered[1]["boosters"];
    const int gained = granted["hint"].get<int>() + granted["shuffle"].get<int>() +
                       granted["undo"].get<int>() - before["hint"].get<int>() -
                       before["shuffle"].get<int>() - before["undo"].get<int>();
    EXPECT_GE(gained, 1);
    EXPECT_EQ(offered[2]["frames"], nlohmann::json::array());

    const std::vector<nlohmann::json> last = Play("wait 0.5\ndump\nquit\n");
    ASSERT_EQ(last.size(), 1u);
    EXPECT_EQ(last[0]["frames"], nlohmann::json::array()) << "granted once";
    EXPECT_EQ(last[0]["boosters"], granted);
    EXPECT_EQ(last[0]["state"], "EnterLevel");
}

// Plays three levels in one run, then turns the analytics log into plain strings and compares the
// whole list, so a missing, repeated or misplaced event fails as surely as a wrong parameter.
TEST_F(PawpairPlay, ASessionOfThreeLevelsReportsExactlyItsEventsWithTheirParameters) {
    // The first three Normal boards hold 30, 36 and 42 tiles; a hint is asked for on the first.
    const std::vector<nlohmann::json> seen = Play(
        "wait 1\npress HintButton\n" + ClearALevelOf(30) +
        "wait 1.2\npress ContinueButton\nwait 1\n" + ClearALevelOf(36) +
        "wait 1.2\npress ContinueButton\nwait 1\n" + ClearALevelOf(42) + "wait 1.2\ndump\nquit\n");
    ASSERT_EQ(seen.size(), 1u);
    // The third win dialog is still open and Continue has not been pressed, so the level is still
    // 3. If the session stopped earlier, the list of events below would mean nothing, hence the
    // assertion.
    ASSERT_EQ(seen[0]["level"], 3);
    ASSERT_EQ(seen[0]["frames"], nlohmann::json::array({"WinUI"}));

    std::vector<std::string> events;
    // The log holds one JSON object on each line, so it can be read line by line.
    std::istringstream lines{testing::ReadFile(dataDir() / "analytics.jsonl")};
    for (std::string line; std::getline(lines, line);) {
        nlohmann::json event = nlohmann::json::parse(line);
        const std::string service = event["service"];
        // The remaining seconds of a win vary with the taps' timing; their form does not.
        for (auto& [name, value] : event["parameters"].items()) {
            // The value is a reference into the event, so overwriting it changes what is dumped
            // below. The time is first checked to be a string holding a number above zero, then
            // replaced by a fixed word that can be compared.
            if (name.starts_with("Level_")) {
                EXPECT_TRUE(value.is_string()) << line;
                EXPECT_GT(std::stof(value.get<std::string>()), 0) << line;
                value = "seconds";
            }
        }
        // nlohmann::json keeps object keys sorted, so the dumped parameters have a fixed order,
        // such as level before result, in whatever order the program wrote them.
        events.push_back(service + " " + event["event"].get<std::string>() + " " +
                         event["parameters"].dump());
    }
    EXPECT_EQ(events, (std::vector<std::string>{
                          R"(events mini_level_start {"level":1})",
                          R"(events booster {"result":"hint"})",
                          R"(engine Win {"Level_Normal_1":"seconds"})",
                          R"(events mini_level_finish {"level":1,"result":"Win"})",
                          R"(events mini_level_start {"level":2})",
                          R"(engine Win {"Level_Normal_2":"seconds"})",
                          R"(events mini_level_finish {"level":2,"result":"Win"})",
                          R"(events mini_level_start {"level":3})",
                          R"(engine Win {"Level_Normal_3":"seconds"})",
                          R"(events mini_level_finish {"level":3,"result":"Win"})",
                      }));
}

// As above, a first run reads the seeded board and a second plays on it. Keeping the dealt board
// also gives the undo something to be compared with.
TEST_F(PawpairPlay, BoostersPressedInAScriptActOnTheBoardAndTheirCounts) {
    const std::vector<nlohmann::json> first = Play("wait 2\ndump\nquit\n");
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0]["video"], "ready") << "the first video has loaded after 1.5 s";
    const Matrix dealt = BoardOf(first[0]);
    fs::remove_all(dataDir());

    const std::vector<nlohmann::json> seen =
        Play("wait 2\npress HintButton\nwait 0.1\ndump\n" + TapsOfAPair(dealt) +
             "wait 0.4\ndump\npress UndoButton\nwait 0.1\ndump\n"
             "press TimeButton\nwait 0.1\ndump\nquit\n");
    ASSERT_EQ(seen.size(), 4u);
    // The new player's hint count after one press.
    EXPECT_EQ(seen[0]["boosters"]["hint"], 4);
    // The matched pair has left one step to take back; the undo below uses it up and brings the
    // depth to 0.
    EXPECT_EQ(seen[1]["undoDepth"], 1);
    EXPECT_EQ(seen[1]["score"], 100);

    EXPECT_EQ(seen[2]["boosters"]["undo"], 4);
    EXPECT_EQ(seen[2]["undoDepth"], 0);
    EXPECT_EQ(BoardOf(seen[2]), dealt) << "the undone pair is back";
    EXPECT_EQ(seen[2]["score"], 100) << "an undo keeps the score";

    EXPECT_EQ(seen[3]["boosters"]["time"], 2);
    // The time booster must not push the clock above the level's full time, however early it is
    // pressed.
    EXPECT_LE(seen[3]["remainTime"].get<float>(), seen[3]["matchTime"].get<float>());
}

// Runs the same script twice, with videos that always load and with videos that never do. In both
// cases the prompt opens and closes on Yes, but only the first leads to a video.
TEST_F(PawpairPlay, WithNoHintLeftAVideoGivesOneAndWithoutVideosThePromptSaysSo) {
    struct Case {
        const char* ads;
        const char* videoBefore;
        std::vector<std::string> controls;  // of the prompt
        const char* videoAfter;             // once the prompt was answered
    };
    // Loads that never fill are retried, so the video stays loading.
    for (const Case& c :
         {Case{"always", "ready", {"YesButton", "NoButton", "CloseButton"}, "showing"},
          Case{"never", "loading", {"YesButton", "CloseButton"}, "loading"}}) {
        SCOPED_TRACE(c.ads);
        // Both cases share the test's one folder. Without this the second would start with the
        // first one's stored values, and a Watched line left in the log could spoil its check.
        fs::remove_all(dataDir());
        {
            auto store = engine::KeyValueStore::Open(dataDir() / "prefs.sqlite");
            ASSERT_NE(store, nullptr);
            // With the count at zero, the hint button opens the prompt instead of giving a hint.
            store->SetInt("SEARCH_NUM0", 0);
            ASSERT_TRUE(store->Save());
        }
        const testing::Outcome run =
            RunApp({"--headless", "--play", "normal", "--seed", "5", "--ads", c.ads, "--data-dir",
                    dataDir().string(), "--script",
                    Script("wait 2\ndump\npress HintButton\nwait 0.1\ndump\npress YesButton\n"
                           "wait 0.1\ndump\nwait 5.5\ndump\nquit\n")
                        .string()});
        ASSERT_EQ(run.code, kExitOk) << run.err;
        const std::vector<nlohmann::json> seen = DumpLines(run.out);
        ASSERT_EQ(seen.size(), 4u);
        EXPECT_EQ(seen[0]["video"], c.videoBefore);
        EXPECT_EQ(seen[1]["frames"], nlohmann::json::array({"YesNoPopup"}));
        // Parentheses turn the vector into a JSON array of its strings; with braces some compilers
        // would wrap it in a second array.
        EXPECT_EQ(seen[1]["controls"], nlohmann::json(c.controls));
        EXPECT_EQ(seen[2]["video"], c.videoAfter);
        EXPECT_EQ(seen[2]["frames"], nlohmann::json::array());
        // A watched video gives the hint without a count; the clock stood still while it ran.
        EXPECT_EQ(seen[3]["boosters"]["hint"], 0);
        const std::string analytics = testing::ReadFile(dataDir() / "analytics.jsonl");
        // Both sides are booleans, so the log must hold a watched video in the first case and must
        // not in the second. The name is made a std::string because comparing two char pointers
        // would compare addresses.
        EXPECT_EQ(analytics.find(R"("result":"Watched")") != std::string::npos,
                  std::string{c.ads} == "always")
            << analytics;
        if (std::string{c.ads} == "always") {
            // 5.5 s pass between these dumps, yet the clock may differ by no more than 0.6 s, the
            // share left for play after the video has closed.
            EXPECT_NEAR(seen[3]["remainTime"].get<float>(), seen[2]["remainTime"].get<float>(),
                        0.6f);
        }
    }
}

// The back key as a phone's: it pauses, closes the top dialog as its close button would, and
// closes a shown video; a dialog that waits for a choice stays, and the game is never left.
TEST_F(PawpairPlay, TheBackKeyPausesAndClosesWhatCanBeClosedButNeverLeavesTheGame) {
    {
        auto store = engine::KeyValueStore::Open(dataDir() / "prefs.sqlite");
        ASSERT_NE(store, nullptr);
        // With no hints left, each press of HintButton leads to the prompt, which is this test's
        // way to a video.
        store->SetInt("SEARCH_NUM0", 0);
        ASSERT_TRUE(store->Save());
    }
    // Used twice, to close one video with the back key and the next with its own close button. It
    // ends with a short wait, so the video is up when the following command runs.
    const std::string askForAVideo = "press HintButton\nwait 0.1\npress YesButton\nwait 0.1\n";
    const std::vector<nlohmann::json> seen = Play(
        "wait 2\nkey escape\nwait 0.1\ndump\n"  // the pause dialog opens
        "key escape\nwait 0.6\ndump\n"          // and closes as its Resume does
        "press ExitButton\nwait 0.1\nkey escape\nwait 0.1\ndump\n" +  // the question closes
        askForAVideo +
        "dump\nkey escape\nwait 0.1\ndump\n" +  // closed before its end
        "wait 2\n" + askForAVideo + "press Close\nwait 0.1\ndump\n" + ClearTheFirstLevel() +
        "wait 1\nkey escape\nwait 0.6\ndump\nquit\n");
    ASSERT_EQ(seen.size(), 7u);
    const nlohmann::json none = nlohmann::json::array();
    EXPECT_EQ(seen[0]["frames"], nlohmann::json::array({"PauseInGameUI"}));
    EXPECT_EQ(seen[1]["frames"], none);
    EXPECT_EQ(seen[2]["frames"], none);
    EXPECT_EQ(seen[2]["scene"], "TimeModeScene");

    EXPECT_EQ(seen[3]["video"], "showing");
    EXPECT_EQ(seen[3]["controls"], nlohmann::json::array({"Close"}));
    EXPECT_NE(seen[4]["video"], "showing");
    // An escape passed on to the game as well would have opened the pause dialog here.
    EXPECT_EQ(seen[4]["frames"], none) << "the back key was the video's alone";
    EXPECT_EQ(seen[4]["boosters"]["hint"], 0);
    EXPECT_NE(seen[5]["video"], "showing") << "press reaches the video's close button";
    EXPECT_EQ(seen[5]["frames"], none);

    // The win dialog waits for a choice, so 0.6 s after the escape it is still open and the level
    // is still at its end.
    EXPECT_EQ(seen[6]["frames"], nlohmann::json::array({"WinUI"}));
    EXPECT_EQ(seen[6]["state"], "EndLevel");
}

// On the home screen the back key closes the frame on top as its close button would; the first-run
// tutorial, which a newcomer cannot close, stays; with no frame open the game quits.
TEST_F(PawpairPlay, TheBackKeyAtHomeClosesTheTopFrameAndQuitsOnlyWithNoneOpen) {
    const std::vector<nlohmann::json> newcomer =
        Run({}, "wait 1.5\nkey escape\nwait 0.6\ndump\nquit\n");
    ASSERT_EQ(newcomer.size(), 1u) << "the key did not quit";
    EXPECT_EQ(newcomer[0]["frames"], nlohmann::json::array({"Tutorial2"}));

    fs::remove_all(dataDir());
    StoreInts({{"DEMO_KEY", 1}});
    const char* const buttons[] = {"SettingButton", "PetButton", "WheelButton", "TutorialButton"};
    std::string script = "wait 1.5\n";
    for (const char* button : buttons) {
        script += std::string{"press "} + button + "\nwait 0.6\ndump\nkey escape\nwait 0.6\ndump\n";
    }
    const std::vector<nlohmann::json> seen = Run({}, script + "key escape\nwait 0.1\ndump\n");
    ASSERT_EQ(seen.size(), 2 * std::size(buttons)) << "the last key quit, before its dump";
    for (size_t i = 0; i < std::size(buttons); ++i) {
        SCOPED_TRACE(buttons[i]);
        EXPECT_EQ(seen[2 * i]["frames"].size(), 1u);
        EXPECT_EQ(seen[2 * i + 1]["frames"], nlohmann::json::array());
        EXPECT_EQ(seen[2 * i + 1]["scene"], "Home");
    }
}

// The guided game, started from the tutorial offer at home, is headed "Tutorial" rather than with
// the level it borrows.
TEST_F(PawpairPlay, TheGuidedTutorialGameIsHeadedTutorial) {
    StoreInts({{"DEMO_KEY", 1}, {"LEVEL_SAVE0", 6}});
    const std::vector<nlohmann::json> dumps =
        Run({},
            "wait 1.5\npress TutorialButton\nwait 0.6\npress PlayTutorialButton\nwait 2\n"
            "dump\nquit\n");
    ASSERT_EQ(dumps.size(), 1u);
    EXPECT_EQ(dumps[0]["scene"], "Tutorial");
    std::vector<std::string> headers;
    for (const nlohmann::json& text : dumps[0]["texts"]) {
        const std::string words = text["text"];
        if (words == "Tutorial" || words.starts_with("LEVEL")) {
            headers.push_back(words);
        }
    }
    EXPECT_EQ(headers, std::vector<std::string>{"Tutorial"});
}

// The settings at home and the pause dialog switch the music, the sound effects and vibration: the
// game's sources fall silent, and the switches hold in the next run.
TEST_F(PawpairPlay, TheSoundSwitchesSilenceTheGameAndHoldAfterARestart) {
    StoreInts({{"DEMO_KEY", 1}});
    const testing::DumpHook muted = [](engine::World&, nlohmann::ordered_json& dump) {
        const SoundController* sound = SoundController::Instance();
        dump["muted"] = {{"music", sound->music->mute()}, {"effects", sound->sfx->mute()}};
    };
    const auto switchLabels = [](const nlohmann::json& dump) {
        std::vector<std::string> labels;
        for (const nlohmann::json& text : dump["texts"]) {
            if (text["frame"] == dump["frames"].back() &&
                (text["text"] == "ON" || text["text"] == "OFF")) {
                labels.push_back(text["text"]);
            }
        }
        return labels;
    };
    const nlohmann::json on = {{"music", true}, {"effects", true}, {"vibrate", true}};
    const nlohmann::json off = {{"music", false}, {"effects", false}, {"vibrate", false}};
    const std::vector<std::string> allOff{"OFF", "OFF", "OFF"};

    const std::vector<nlohmann::json> home =
        Run({},
            "wait 1.5\npress SettingButton\nwait 0.6\ndump\npress SoundButton\n"
            "press MusicButton\npress VibrateButton\ndump\nquit\n",
            muted);
    ASSERT_EQ(home.size(), 2u);
    EXPECT_EQ(home[0]["sound"], on);
    EXPECT_EQ(switchLabels(home[0]), (std::vector<std::string>{"ON", "ON", "ON"}));
    EXPECT_EQ(home[0]["muted"], nlohmann::json({{"music", false}, {"effects", false}}));
    EXPECT_EQ(home[1]["sound"], off);
    EXPECT_EQ(switchLabels(home[1]), allOff);
    EXPECT_EQ(home[1]["muted"], nlohmann::json({{"music", true}, {"effects", true}}));

    const std::vector<nlohmann::json> game =
        Run({"--play", "normal"},
            "wait 1.5\ndump\npress PauseButton\nwait 0.6\ndump\npress SoundButton\ndump\nquit\n",
            muted);
    ASSERT_EQ(game.size(), 3u);
    EXPECT_EQ(game[0]["sound"], off);
    EXPECT_EQ(game[0]["muted"], nlohmann::json({{"music", true}, {"effects", true}}));
    EXPECT_EQ(game[1]["frames"], nlohmann::json::array({"PauseInGameUI"}));
    EXPECT_EQ(switchLabels(game[1]), allOff);
    EXPECT_EQ(game[2]["sound"],
              nlohmann::json({{"music", true}, {"effects", false}, {"vibrate", false}}));
    EXPECT_EQ(switchLabels(game[2]), (std::vector<std::string>{"ON", "OFF", "OFF"}));
    EXPECT_EQ(game[2]["muted"], nlohmann::json({{"music", false}, {"effects", true}}));
}

// The wheel on the home screen, on a wall clock that runs with the frames: a spin pays, the button
// locks for ten minutes, and the lock outlasts a restart until the clock has moved on.
TEST_F(PawpairPlay, TheWheelPaysThenLocksUntilTheClockHasMovedTenMinutesAlsoAfterARestart) {
    const std::string home =
        "wait 1.5\npress ExitButton\nwait 0.5\npress YesButton\nwait 2\ndump\n";
    auto play = [&](const std::string& clock, const std::string& script) {
        const testing::Outcome run = testing::RunApp(
            {"--headless", "--play", "normal", "--seed", "5", "--clock", clock, "--data-dir",
             dataDir().string(), "--script", Script(home + script + "quit\n").string()});
        EXPECT_EQ(run.code, kExitOk) << run.err;
        return testing::DumpLines(run.out);
    };
    const std::vector<nlohmann::json> spun =
        play("2026-12-24T18:00:00.0000000+01:00",
             "press WheelButton\nwait 0.5\npress SpinButton\nwait 5.1\npress Close\n"
             "wait 2\ndump\nwait 4.1\ndump\nwait 1\ndump\n");
    ASSERT_EQ(spun.size(), 4u);
    EXPECT_EQ(spun[0]["wheel"],
              nlohmann::json::parse(R"({"label": "Spin", "clickable": true, "spinning": false})"));
    EXPECT_EQ(spun[1]["frames"], nlohmann::json::array({"WheelUI"}));
    EXPECT_EQ(spun[1]["wheel"]["spinning"], true);
    // The prize drawn is kept while the wheel turns, and granted when it stops.
    EXPECT_EQ(spun[0]["keptPrize"], nullptr);
    ASSERT_TRUE(spun[1]["keptPrize"].is_string());
    EXPECT_EQ(spun[1]["keptPrize"].get<std::string>().rfind("CoinBonus ", 0), 0u)
        << spun[1]["keptPrize"];
    EXPECT_EQ(spun[2]["coins"].get<int>() - spun[0]["coins"].get<int>(),
              std::stoi(spun[1]["keptPrize"].get<std::string>().substr(10)));
    EXPECT_EQ(spun[2]["keptPrize"], nullptr);
    EXPECT_EQ(spun[2]["frames"], nlohmann::json::array());
    EXPECT_EQ(
        spun[2]["wheel"],
        nlohmann::json::parse(R"({"label": "10:00", "clickable": false, "spinning": false})"));
    EXPECT_EQ(spun[3]["wheel"]["label"], "9:59");

    // Started six minutes later by the clock: the lock holds; ten minutes on it is lifted.
    const std::vector<nlohmann::json> later =
        play("2026-12-24T18:06:00.0000000+01:00", "clock +600\nwait 1.1\ndump\n");
    ASSERT_EQ(later.size(), 2u);
    EXPECT_FALSE(later[0]["wheel"]["clickable"]);
    EXPECT_EQ(later[0]["wheel"]["label"].get<std::string>().substr(0, 2), "4:");
    EXPECT_EQ(later[0]["coins"], spun[2]["coins"]);
    EXPECT_EQ(later[1]["wheel"],
              nlohmann::json::parse(R"({"label": "Spin", "clickable": true, "spinning": false})"));
}

}  // namespace
}  // namespace pawpair::app
