// The game played by the keyboard alone, as a player without a mouse plays it: the board by its
// cursor, every dialog and the first-run tutorial by the focus.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "app/pawpair_run_test_support.h"
#include "game/board/base_util.h"
#include "game/board/core_game.h"
#include "game/board/matrix.h"

namespace pawpair::app {
namespace {

using testing::BoardOf;
using testing::DumpLines;
using testing::RunApp;
namespace fs = std::filesystem;

// The arrows from one cell to another: up is the next row.
std::string ArrowsBetween(Cell from, Cell to) {
    std::string keys;
    for (int32_t r = from.row; r != to.row; r += to.row > from.row ? 1 : -1) {
        keys += to.row > from.row ? "key up\n" : "key down\n";
    }
    for (int32_t c = from.col; c != to.col; c += to.col > from.col ? 1 : -1) {
        keys += to.col > from.col ? "key right\n" : "key left\n";
    }
    return keys;
}

class PawpairKeys : public testing::PawpairRun {
  protected:
    // The dumps of a seeded headless run from a fresh profile that plays `script`.
    std::vector<nlohmann::json> Play(const std::string& script, bool normal) {
        fs::remove_all(dataDir());
        std::vector<std::string> args{"--headless",           "--seed",           "5",
                                      "--data-dir",           dataDir().string(), "--script",
                                      Script(script).string()};
        if (normal) {
            args.insert(args.end(), {"--play", "normal"});
        }
        const testing::Outcome run = RunApp(args);
        EXPECT_EQ(run.code, kExitOk) << run.err;
        return DumpLines(run.out);
    }
};

// Each pair is found on the board of a dump and played by arrows and Space from where the cursor
// stands; the seeded run plays again with the keys so far, which replays exactly.
TEST_F(PawpairKeys, AWholeNormalLevelIsPlayedByTheCursorAndItsWinDialogByTheFocus) {
    std::string keys = "wait 1\nkey up\n";
    int pairs = 0;
    nlohmann::json seen;
    for (int round = 0; round < 40; ++round) {
        const std::vector<nlohmann::json> dumps = Play(keys + "dump\n", true);
        ASSERT_FALSE(dumps.empty());
        seen = dumps.back();
        if (seen["state"] == "EndLevel") {
            break;
        }
        if (seen["state"] != "EnterLevel") {
            // A dead board reshuffling, or the last removal still under way.
            keys += "wait 1\n";
            continue;
        }
        ASSERT_TRUE(seen["cursor"].is_array()) << seen.dump();
        ASSERT_EQ(seen["selected"], nullptr) << "each pair is played whole";
        const Matrix board = BoardOf(seen);
        const std::map<int32_t, int32_t> pair = CoreGame::GetAvailablePair(board);
        ASSERT_FALSE(pair.empty()) << seen.dump();
        Cell at{seen["cursor"][0].get<int32_t>(), seen["cursor"][1].get<int32_t>()};
        for (const int32_t id : {pair.begin()->first, pair.begin()->second}) {
            const Cell tile = BaseUtil::GetCellById(id, board.Rows(), board.Cols());
            keys += ArrowsBetween(at, tile) + "key space\n";
            at = tile;
        }
        keys += "wait 0.5\n";
        ++pairs;
    }
    EXPECT_EQ(pairs, 15) << "the first Normal board holds 30 tiles";
    EXPECT_NE(keys.find("key down"), std::string::npos);
    EXPECT_NE(keys.find("key left"), std::string::npos);
    EXPECT_EQ(seen["state"], "EndLevel");
    EXPECT_EQ(seen["score"], 1500);

    // The focus lands on the win dialog's first button as it opens; Return continues to level 2,
    // where the focus is back on the board.
    const std::vector<nlohmann::json> won =
        Play(keys + "wait 1\ndump\nkey return\nwait 1\ndump\n", true);
    ASSERT_EQ(won.size(), 2u);
    EXPECT_EQ(won[0]["frames"], nlohmann::json::array({"WinUI"}));
    EXPECT_EQ(won[0]["coins"], 150);
    EXPECT_EQ(won[0]["focus"], "ContinueButton");
    EXPECT_EQ(won[0]["cursor"], nullptr) << "the board hides its cursor under a frame";
    EXPECT_EQ(won[1]["level"], 2);
    EXPECT_EQ(won[1]["state"], "EnterLevel");
    EXPECT_EQ(won[1]["frames"], nlohmann::json::array());
    EXPECT_TRUE(won[1]["cursor"].is_array());
    EXPECT_EQ(won[1]["focus"], nullptr);
}

// The boosters' letters press their buttons as a tap would, so nothing happens while a frame
// covers them; P opens the pause dialog, where the focus lands on Resume.
TEST_F(PawpairKeys, TheLettersPressTheBoostersAndPPausesAsEscapeDoes) {
    const std::vector<nlohmann::json> seen = Play(
        "wait 1.5\nkey h\ndump\nkey s\nwait 2.5\ndump\nkey t\ndump\n"
        "key p\nwait 0.5\ndump\nkey h\nkey s\nkey u\nkey t\ndump\n"
        "key return\nwait 1\ndump\n"
        "tappair\nwait 0.5\ndump\nkey ctrl+z\nwait 0.2\ndump\n"
        "tappair\nwait 0.5\nkey u\nwait 0.2\ndump\n",
        true);
    ASSERT_EQ(seen.size(), 9u);
    const auto counts = [&](size_t at) {
        const nlohmann::json& boosters = seen[at]["boosters"];
        return std::vector<int>{boosters["hint"], boosters["shuffle"], boosters["undo"],
                                boosters["time"]};
    };
    EXPECT_EQ(counts(0), (std::vector<int>{4, 10, 5, 3}));
    EXPECT_TRUE(seen[0]["cursor"].is_array()) << "any key puts the keyboard in use";
    EXPECT_EQ(counts(1), (std::vector<int>{4, 9, 5, 3}));
    EXPECT_EQ(counts(2), (std::vector<int>{4, 9, 5, 2}));
    EXPECT_EQ(seen[3]["frames"], nlohmann::json::array({"PauseInGameUI"}));
    EXPECT_EQ(seen[3]["focus"], "ResumeButton");
    EXPECT_EQ(counts(4), counts(2)) << "the dialog covers the boosters";
    EXPECT_EQ(seen[5]["frames"], nlohmann::json::array());
    EXPECT_EQ(seen[6]["undoDepth"], 1);
    EXPECT_EQ(seen[7]["undoDepth"], 0);
    EXPECT_EQ(counts(7), (std::vector<int>{4, 9, 4, 2}));
    EXPECT_EQ(counts(8), (std::vector<int>{4, 9, 3, 2}));
}

// A new player meets the tutorial over the home screen: each staged board's two tiles, then "Got
// it", all pressed by Return; the first key lands the focus, and from then on it goes by itself to
// what takes the next press.
TEST_F(PawpairKeys, TheFirstRunTutorialIsPlayedByReturnAlone) {
    std::string script = "wait 2\ndump\nkey return\n";
    for (int stage = 0; stage < 3; ++stage) {
        script += "dump\nkey return\ndump\nkey return\nwait 5\n";
    }
    script += "dump\nkey return\nwait 2\ndump\n";
    const std::vector<nlohmann::json> seen = Play(script, false);
    ASSERT_EQ(seen.size(), 9u);
    EXPECT_EQ(seen[0]["frames"], nlohmann::json::array({"Tutorial2"}));
    EXPECT_EQ(seen[0]["focus"], nullptr) << "no key yet";
    for (int stage = 0; stage < 3; ++stage) {
        SCOPED_TRACE(stage);
        const nlohmann::json& shown = seen[static_cast<size_t>(1 + 2 * stage)];
        EXPECT_EQ(shown["tutorial"]["stage"], stage + 1);
        EXPECT_EQ(shown["focus"], "Tile1");
        EXPECT_EQ(seen[static_cast<size_t>(2 + 2 * stage)]["focus"], "Tile2");
    }
    EXPECT_EQ(seen[7]["focus"], "GotItButton");
    EXPECT_EQ(seen[7]["tutorial"]["gotit"], true);
    EXPECT_EQ(seen[8]["scene"], "TimeModeScene");
    EXPECT_EQ(seen[8]["difficulty"], "Normal");
    EXPECT_EQ(seen[8]["level"], 1);
    EXPECT_EQ(seen[8]["hasDemo"], true);
    EXPECT_TRUE(seen[8]["cursor"].is_array()) << "the keyboard still in use: the board's cursor";
}

}  // namespace
}  // namespace pawpair::app
