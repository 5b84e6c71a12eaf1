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

using testing::FrameFaults;
using testing::LayoutFaults;
namespace fs = std::filesystem;

// Feeds FrameFaults hand-made dumps and compares the complete list of faults, so their order and
// exact wording count too. Rects are x, y, width, height. The title spans y 2 to 18 and so sticks
// out above the panel's top at 10, yet it is no fault because it lies wholly on the ribbon.
TEST(FrameFaults, FindsTextsAndControlsOutsideThePanelUnderTheRibbonAndTextsOverEachOther) {
    struct Case {
        const char* what;
        nlohmann::json texts;
        // Left as `{}` in a case, this is a JSON null, whose size is 0, so the loop below makes no
        // controls for it.
        nlohmann::json rects;  // of controls A, B, ...
        std::vector<std::string> faults;
    };
    // The default frame "F" is the one the dump lists as open; a null frame marks a text of the
    // screen behind. Taking turns as degrees, "Up" and "Near" run parallel with centres 30 apart,
    // about 21 across their direction, which is far more than their height of 6. Their upright
    // bounds still overlap, from x 70.8 to 73.3, so a check on bounds alone would report a false
    // fault.
    const auto text = [](const char* string, nlohmann::json rect, nlohmann::json frame = "F",
                         double turn = 0) {
        return nlohmann::json{{"text", string}, {"rect", rect}, {"turn", turn}, {"frame", frame}};
    };
    // The panel [0, 10] to [100, 110], its ribbon across [20, 0] to [80, 20].
    const Case cases[] = {
        {"the title on the ribbon, a text and a control below it",
         {text("Title", {30, 2, 40, 16}), text("Body", {10, 30, 80, 20})},
         nlohmann::json::array({nlohmann::json::array({40, 80, 20, 20})}),
         {}},
        {"a text under the ribbon, one leaving the panel",
         {text("Body", {10, 15, 80, 20}), text("Wide", {-5, 60, 50, 10})},
         {},
         {"\"Body\" lies under the ribbon", "\"Wide\" leaves the panel"}},
        {"two texts over each other; one of the screen behind is not the frame's",
         {text("One", {10, 30, 50, 20}), text("Two", {40, 40, 50, 20}),
          text("Behind", {-50, 0, 500, 500}, nullptr)},
         {},
         {"\"One\" overlaps \"Two\""}},
        {"turned texts: two crossing, and one beside whose upright bounds overlap theirs",
         {text("Up", {20, 47, 60, 6}, "F", 45), text("Down", {20, 47, 60, 6}, "F", -45),
          text("Near", {70, 47, 20, 6}, "F", 45)},
         {},
         {"\"Up\" overlaps \"Down\""}},
        {"a control at the corner, and one over the ribbon",
         {},
         nlohmann::json::array(
             {nlohmann::json::array({95, 5, 10, 10}), nlohmann::json::array({70, 15, 10, 10})}),
         {"A leaves the panel", "B lies under the ribbon"}},
    };
    for (const Case& c : cases) {
        nlohmann::json controls = nlohmann::json::array();
        for (size_t i = 0; i < c.rects.size(); ++i) {
            // Control i belongs to rect i, and the faults call it by this name: index 0 is "A",
            // index 1 is "B".
            controls.push_back(std::string(1, static_cast<char>('A' + i)));
        }
        const nlohmann::json dump = {
            {"frames", {"F"}},  {"texts", c.texts},           {"controls", controls},
            {"rects", c.rects}, {"panel", {0, 10, 100, 100}}, {"ribbon", {20, 0, 60, 20}}};
        EXPECT_EQ(FrameFaults(dump), c.faults) << c.what;
    }
}

// The screen is 100 by 100 here, and shared edges count as apart: the second control of the first
// case touches both its neighbour at x 10 and the board at y 10. In the second case 95 + 10 = 105
// passes the right edge while 92 + 8 = 100 just meets the bottom, and the null boardRect stands
// for a screen with no board.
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

// Width, then height. The same pair becomes the `--size` option and the bounds that LayoutFaults
// checks against, so the two can't drift apart. The last two shapes are landscape.
constexpr std::pair<int, int> kShapes[] = {{540, 960}, {1080, 2340}, {1080, 1920}, {1536, 2048},
                                           {360, 640}, {960, 540},   {1280, 720}};
// And the tallest phones.
constexpr std::pair<int, int> kTallShapes[] = {
    {1080, 2160}, {1080, 2400}, {1170, 2532}, {1440, 3200}};

class PawpairScreenShapes : public testing::PawpairRun {
  protected:
    // The one dump of a fresh profile holding `stored`, played with `options` at `shape` until
    // the screen has settled, after the presses of `first`.
    nlohmann::json DumpAt(const std::vector<std::pair<std::string, int32_t>>& stored,
                          std::vector<std::string> options, const std::string& shape,
                          const std::string& first = "") {
        // `first` is pasted in front of "dump", so it has to be empty or end with a line break;
        // otherwise its last command and the dump would run together.
        const std::vector<nlohmann::json> dumps =
            DumpsOf(stored, options, shape, "wait 1.5\n" + first + "dump\n");
        // Any other number of dumps gives a null value, which callers must rule out before they
        // look up a field.
        return dumps.size() == 1 ? dumps[0] : nlohmann::json{};
    }

    // The dumps of `script` played at `shape` on a fresh profile holding `stored`.
    std::vector<nlohmann::json> DumpsOf(const std::vector<std::pair<std::string, int32_t>>& stored,
                                        std::vector<std::string> options, const std::string& shape,
                                        const std::string& script) {
        // One test plays many runs in the same folder, so whatever the previous run saved has to
        // go before the new values are stored; otherwise its progress would carry over into this
        // run.
        fs::remove_all(dataDir());
        StoreInts(stored);
        // The script gets its "quit" here, so callers leave it out. The fixed seed is the same for
        // each shape, which matters to scripts that count on a set number of pairs.
        std::vector<std::string> args{
            "--headless", "--data-dir", dataDir().string(),
            "--seed",     "3",          "--size",
            shape,        "--script",   Script(script + "quit\n").string()};
        args.insert(args.end(), options.begin(), options.end());
        const testing::Outcome run = testing::RunApp(args);
        // An ASSERT can't be used in a function that returns a value, so a failed run is recorded
        // here and its output is still parsed. Callers notice lost dumps by their count.
        EXPECT_EQ(run.code, kExitOk) << run.err;
        return testing::DumpLines(run.out);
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
            // Each way of playing keeps its level under its own key. Making one side a std::string
            // compares the characters; two plain `const char*` would compare addresses.
            const std::string levelKey =
                game.play == std::string{"hard"} ? "LEVEL_SAVE1" : "LEVEL_SAVE0";
            const nlohmann::json dump =
                DumpAt({{levelKey, game.level}}, {"--play", game.play}, shape);
            // Stops the test before the lookups below, which would throw on a null value.
            ASSERT_FALSE(dump.is_null());
            EXPECT_EQ(dump["level"], game.level);
            // Without a board rect there would be nothing for the controls to overlap, and the
            // layout check could pass without having tested the board. The count of six guards in
            // the same way against controls that are missing from the dump.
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
    const Opened frames[] = {{"WheelButton", "WheelUI", {"SpinButton", "CloseButton"}},
                             {"SettingButton",
                              "PauseUI",
                              {"SoundButton", "MusicButton", "VibrateButton", "RateButton",
                               "ShareButton", "CloseButton"}},
                             {"TutorialButton", "Demo", {"PlayTutorialButton", "CloseButton"}}};
    for (const auto& [width, height] : kShapes) {
        const std::string shape = std::to_string(width) + "x" + std::to_string(height);
        SCOPED_TRACE("Home at " + shape);
        // The stored DEMO_KEY is what brings up the home screen: the visit further down that
        // stores nothing finds the tutorial on top instead.
        const nlohmann::json dump = DumpAt({{"DEMO_KEY", 1}}, {}, shape);
        ASSERT_FALSE(dump.is_null());
        EXPECT_EQ(dump["scene"], "Home");
        EXPECT_GE(dump["controls"].size(), 6u) << dump["controls"];
        EXPECT_EQ(LayoutFaults(dump, width, height), std::vector<std::string>{});

        // Each frame is opened in a fresh run, so none has to be closed first and one can't
        // disturb the next. With the plain home screen that makes four runs per shape.
        for (const Opened& opened : frames) {
            SCOPED_TRACE(opened.frame);
            const nlohmann::json over =
                DumpAt({{"DEMO_KEY", 1}}, {}, shape,
                       std::string{"press "} + opened.button + "\nwait 0.5\n");
            ASSERT_FALSE(over.is_null());
            // Exactly one frame may be open, and the dump must list that frame's controls alone,
            // in this order; the home screen's own buttons behind it must not appear.
            EXPECT_EQ(over["frames"], nlohmann::json::array({opened.frame}));
            EXPECT_EQ(over["controls"], nlohmann::json(opened.controls));
            EXPECT_EQ(LayoutFaults(over, width, height), std::vector<std::string>{});
        }
    }
}

// `line` has to bring its own line break, since the copies are joined with nothing between them.
// Zero times gives an empty string.
std::string Repeated(const std::string& line, int times) {
    std::string lines;
    for (int i = 0; i < times; ++i) {
        lines += line;
    }
    return lines;
}

// Every frame the home screen opens and every dialog of the game, at every screen shape: the top
// frame's texts and controls inside its panel and clear of its ribbon, no two texts over each
// other.
TEST_F(PawpairScreenShapes, EveryFrameKeepsItsTextsAndControlsInsideItsPanel) {
    struct Visit {
        const char* what;
        std::vector<std::pair<std::string, int32_t>> stored;
        std::vector<std::string> options;
        std::string script;  // dumps with the frames named in `tops` on top
        // One entry for each "dump" in the script, in the order they are played. Adding or
        // removing a dump means changing this list too.
        std::vector<std::string> tops;
    };
    const std::string close = "press CloseButton\nwait 0.6\n";
    // One stage of the tutorial: two tile presses, then a long wait before the next stage's
    // presses. Played three times, it leads from the first dump to the one after the last stage.
    const std::string stage = "press Tile1\nwait 0.4\npress Tile2\nwait 6\n";
    // The numbers of "tappair" have to clear the board exactly. At level 5 the board is 11 x 8
    // with its border ring, so 9 x 6 = 54 tiles lie inside, which is 27 pairs. The reward visit
    // then dumps three times: once before any press, and once after each of two presses of
    // RewardButton, the second of which brings up the rating prompt.
    const Visit visits[] = {
        {"the home screen's frames",
         {{"DEMO_KEY", 1}},
         {},
         "wait 1.5\npress SettingButton\nwait 0.6\ndump\n" + close +
             "press PetButton\nwait 0.6\ndump\n" + close + "press WheelButton\nwait 0.6\ndump\n" +
             close + "press TutorialButton\nwait 0.6\ndump\n",
         {"PauseUI", "PetUI", "WheelUI", "Demo"}},
        {"the first-run tutorial, at its first stage and after its last",
         {},
         {},
         "wait 1.5\ndump\n" + Repeated(stage, 3) + "dump\n",
         {"Tutorial2", "Tutorial2"}},
        {"the game's pause, exit question, booster offer and win",
         {{"SEARCH_NUM0", 0}},
         {"--play", "normal"},
         "wait 1.5\npress PauseButton\nwait 0.6\ndump\npress ResumeButton\nwait 0.6\n"
         "press ExitButton\nwait 0.3\ndump\npress NoButton\nwait 0.3\n"
         "press HintButton\nwait 0.3\ndump\npress NoButton\nwait 0.3\n" +
             Repeated("tappair\n", 15) + "wait 1.5\ndump\n",
         {"PauseInGameUI", "YesNoPopup", "YesNoPopup", "WinUI"}},
        {"the fifth level's reward, drawn, and the rating prompt",
         {{"LEVEL_SAVE0", 5}},
         {"--play", "normal"},
         "wait 1.5\n" + Repeated("tappair\n", 27) + "wait 1.5\ndump\n" +
             Repeated("press RewardButton\nwait 0.6\ndump\n", 2),
         {"RewardPopup", "RewardPopup", "RateMePopup"}},
        {"the lose dialog", {}, {"--play", "normal"}, "wait 1.5\nwait 241\ndump\n", {"LoseUI"}},
        {"the guided game's win",
         {{"DEMO_KEY", 1}},
         {},
         "wait 1.5\npress TutorialButton\nwait 0.6\npress PlayTutorialButton\nwait 2\n" +
             Repeated("tappair\n", 10) + "wait 1.5\ndump\n",
         {"TutorialWinUI"}},
    };
    // The tall shapes are added for this test only; 7 + 4 = 11 shapes times 6 visits make 66 runs
    // of the app.
    std::vector<std::pair<int, int>> shapes(std::begin(kShapes), std::end(kShapes));
    shapes.insert(shapes.end(), std::begin(kTallShapes), std::end(kTallShapes));
    for (const Visit& visit : visits) {
        for (const auto& [width, height] : shapes) {
            const std::string shape = std::to_string(width) + "x" + std::to_string(height);
            SCOPED_TRACE(std::string{visit.what} + " at " + shape);
            const std::vector<nlohmann::json> dumps =
                DumpsOf(visit.stored, visit.options, shape, visit.script);
            // Has to stop the test on a mismatch, because the loop uses the same index for `dumps`
            // and `tops`.
            ASSERT_EQ(dumps.size(), visit.tops.size());
            for (size_t i = 0; i < dumps.size(); ++i) {
                SCOPED_TRACE(visit.tops[i]);
                // Calling back() on an empty array is undefined, so this check has to come first.
                // The last frame in the list is the top one, the one FrameFaults is meant to
                // judge.
                ASSERT_FALSE(dumps[i]["frames"].empty());
                EXPECT_EQ(dumps[i]["frames"].back(), visit.tops[i]);
                EXPECT_EQ(FrameFaults(dumps[i]), std::vector<std::string>{});
            }
        }
    }
}

}  // namespace
}  // namespace pawpair::app
