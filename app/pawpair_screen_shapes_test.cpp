// The game screen at every screen shape a player may have: what `dump` reports of the layout.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/pawpair_run_test_support.h"
#include "app/screen_layout_test_support.h"
#include "engine/store/key_value_store.h"

namespace pawpair::app {
namespace {

using testing::LayoutFaults;
namespace fs = std::filesystem;

TEST(LayoutFaults, FindsControlsOffTheScreenOverTheBoardAndOverEachOther) {
    struct Case {
        const char* what;
        nlohmann::json dump;
        std::vector<std::string> faults;
    };
    const nlohmann::json board = {10, 10, 80, 80};
    const Case cases[] = {
        {"apart, edges touching",
         {{"controls", {"A", "B"}},
          {"rects", {{0, 0, 10, 10}, {10, 0, 10, 10}}},
          {"boardRect", board}},
         {}},
        {"off the right edge",
         {{"controls", {"A"}}, {"rects", {{95, 92, 10, 8}}}, {"boardRect", nullptr}},
         {"A leaves the screen"}},
        {"over the ring",
         {{"controls", {"A"}}, {"rects", {{0, 85, 12, 10}}}, {"boardRect", board}},
         {"A overlaps the board"}},
        {"over each other",
         {{"controls", {"A", "B"}},
          {"rects", {{0, 90, 10, 10}, {9, 90, 10, 10}}},
          {"boardRect", board}},
         {"A overlaps B"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LayoutFaults(c.dump, 100, 100), c.faults) << c.what;
    }
}

constexpr std::pair<int, int> kShapes[] = {{540, 960}, {1080, 2340}, {1080, 1920}, {1536, 2048},
                                           {360, 640}, {960, 540},   {1280, 720}};

class PawpairScreenShapes : public testing::PawpairRun {
  protected:
    // The one dump of a fresh profile holding `stored`, played with `options` at `shape` until
    // the screen has settled, after the presses of `first`.
    nlohmann::json DumpAt(const std::vector<std::pair<std::string, int>>& stored,
                          std::vector<std::string> options, const std::string& shape,
                          const std::string& first = "") {
        fs::remove_all(dataDir());
        fs::create_directories(dataDir());
        {
            auto store = engine::KeyValueStore::Open(dataDir() / "prefs.sqlite");
            EXPECT_NE(store, nullptr);
            for (const auto& [key, value] : stored) {
                store->SetInt(key, value);
            }
            EXPECT_TRUE(store->Save());
        }
        std::vector<std::string> args{
            "--headless", "--data-dir", dataDir().string(),
            "--seed",     "3",          "--size",
            shape,        "--script",   Script("wait 1.5\n" + first + "dump\nquit\n").string()};
        args.insert(args.end(), options.begin(), options.end());
        const testing::Outcome run = testing::RunApp(args);
        EXPECT_EQ(run.code, kExitOk) << run.err;
        const std::vector<nlohmann::json> dumps = testing::DumpLines(run.out);
        return dumps.size() == 1 ? dumps[0] : nlohmann::json{};
    }
};

TEST_F(PawpairScreenShapes, EveryControlStaysOnTheScreenClearOfTheBoardAndOfTheOthers) {
    struct Game {
        const char* play;
        int level;  // where new games of that way of playing start
    };
    // Normal grows to its largest board, 11 x 8, at level 5; Hard is 15 x 10 throughout.
    const Game games[] = {{"normal", 1}, {"normal", 5}, {"hard", 1}};
    for (const Game& game : games) {
        for (const auto& [width, height] : kShapes) {
            const std::string shape = std::to_string(width) + "x" + std::to_string(height);
            SCOPED_TRACE(std::string{game.play} + " level " + std::to_string(game.level) + " at " +
                         shape);
            const std::string levelKey =
                game.play == std::string{"hard"} ? "LEVEL_SAVE1" : "LEVEL_SAVE0";
            const nlohmann::json dump =
                DumpAt({{levelKey, game.level}}, {"--play", game.play}, shape);
            ASSERT_FALSE(dump.is_null());
            EXPECT_EQ(dump["level"], game.level);
            ASSERT_FALSE(dump["boardRect"].is_null());
            EXPECT_EQ(dump["controls"].size(), 6u) << dump["controls"];
            EXPECT_EQ(LayoutFaults(dump, width, height), std::vector<std::string>{});
        }
    }
}

// The home screen of a player who has seen the tutorial and not yet chosen a way of playing, and
// the frames its buttons open over it (the pet shop's cards hold their buy buttons, so it has a
// check of its own).
TEST_F(PawpairScreenShapes, TheHomeScreenAndItsFramesKeepEveryControlOnTheScreenAndClear) {
    struct Opened {
        const char* button;
        const char* frame;
        std::vector<std::string> controls;
    };
    const Opened frames[] = {
        {"WheelButton", "WheelUI", {"SpinButton", "CloseButton"}},
        {"SettingButton", "PauseUI", {"RateButton", "ShareButton", "CloseButton"}},
        {"TutorialButton", "Demo", {"PlayTutorialButton", "CloseButton"}}};
    for (const auto& [width, height] : kShapes) {
        const std::string shape = std::to_string(width) + "x" + std::to_string(height);
        SCOPED_TRACE("Home at " + shape);
        const nlohmann::json dump = DumpAt({{"DEMO_KEY", 1}}, {}, shape);
        ASSERT_FALSE(dump.is_null());
        EXPECT_EQ(dump["scene"], "Home");
        EXPECT_GE(dump["controls"].size(), 6u) << dump["controls"];
        EXPECT_EQ(LayoutFaults(dump, width, height), std::vector<std::string>{});

        for (const Opened& opened : frames) {
            SCOPED_TRACE(opened.frame);
            const nlohmann::json over =
                DumpAt({{"DEMO_KEY", 1}}, {}, shape,
                       std::string{"press "} + opened.button + "\nwait 0.5\n");
            ASSERT_FALSE(over.is_null());
            EXPECT_EQ(over["frames"], nlohmann::json::array({opened.frame}));
            EXPECT_EQ(over["controls"], nlohmann::json(opened.controls));
            EXPECT_EQ(LayoutFaults(over, width, height), std::vector<std::string>{});
        }
    }
}

}  // namespace
}  // namespace pawpair::app
