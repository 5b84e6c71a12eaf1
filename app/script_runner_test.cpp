/*
 * Runs script text through ParseScript and ScriptRunner on a headless driver and compares what the
 * game side saw: clicks, pointer and key events, frame counts, dump lines and error messages. The
 * fixture lays out a canvas whose pixel positions are known, so expected values can be worked out
 * by hand. Its Run builds a new runner from the current `probe` each time, so a test changes the
 * probe first and runs after. Clicks and output pile up over the runs of one test unless the test
 * clears them.
 */
#include "app/script_runner.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "engine/camera/screen.h"
#include "engine/core/object.h"
#include "engine/input/input.h"
#include "engine/resources/resources.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/common/game_services_test_support.h"
#include "game/flow/settings.h"
#include "game/framework/ui/ripple_button.h"
#include "game/framework/ui/stack_ui.h"

namespace pawpair::app {
namespace {

// Adds nothing to its base; the fixture's template puts it on the root object, and the dump lists
// it under "frames".
class ShopFrame final : public framework::MonoFrame {};

// What a pointer does to the control it sits on, and its x in every frame it is held after the
// press, as game code reads it from Input.
struct PointerTrail final : engine::Component,
                            engine::PointerDownHandler,
                            engine::PointerUpHandler {
    // Handlers and Update write to the same list, so it also shows their order.
    std::vector<std::string> events;

    // The casts cut off fractions: x 46.67 is recorded as 46.
    static std::string At(engine::Vector2 point) {
        return std::to_string(static_cast<int>(point.x)) + "," +
               std::to_string(static_cast<int>(point.y));
    }
    void OnPointerDown(const engine::PointerEventData& event) override {
        events.push_back("down " + At(event.position));
    }
    void OnPointerUp(const engine::PointerEventData& event) override {
        events.push_back("up " + At(event.position));
    }
    void Update() override {
        const engine::Input& input = engine::Input::Current();
        // Leaves out the frame of the press, which OnPointerDown has recorded already.
        if (input.pointerHeld() && !input.pointerWentDown()) {
            events.push_back("held " + At(input.pointerPosition()));
        }
    }
};

// A 540 x 960 screen with a frame stack and three buttons on a full-screen canvas: "Play" 200 x 100
// around the screenshot pixel (100, 150), a "Play" drawn over "Home" around (400, 800), and a
// switched-off "Locked". Clicks are recorded by name.
class ScriptRunnerTest : public ::testing::Test {
  protected:
    ScriptRunnerTest() {
        services.world().Service<engine::Screen>().SetSize(540, 960);
        // A 400 x 300 panel in the middle of the screen, titled "Shop" on its ribbon.
        engine::Resources::RegisterTemplate("ShopFrame/ShopFrame", [] {
            auto frame = engine::GameObject::Create("ShopFrame");
            frame->AddComponent<ShopFrame>();
            // Anchors from corner to corner stretch the frame over its whole parent.
            frame->AddComponent<engine::RectTransform>().SetAnchors({0, 0}, {1, 1});
            engine::GameObject& panel = frame->CreateChild("Panel");
            // Centred on 540 x 960, the panel starts at pixel (70, 330): (540 - 400) / 2 and (960
            // - 300) / 2. The dump test expects these numbers.
            panel.AddComponent<engine::RectTransform>().SetSizeDelta({400, 300});
            panel.AddComponent<engine::Image>();
            engine::GameObject& ribbon = panel.CreateChild("Ribbon");
            auto& band = ribbon.AddComponent<engine::RectTransform>();
            band.SetSizeDelta({300, 60});
            // Raises the ribbon's centre by half the panel's height, onto its top edge at pixel
            // row 330; 60 high, it starts at row 300.
            band.SetAnchoredPosition({0, 150});
            ribbon.AddComponent<engine::Image>();
            engine::GameObject& words = ribbon.CreateChild("Title");
            words.AddComponent<engine::RectTransform>().SetSizeDelta({300, 60});
            auto& title = words.AddComponent<engine::Text>();
            title.SetText("Shop");
            title.SetFontSize(40);
            title.SetAlignment(engine::TextAlignment::MiddleCenter);
            return frame;
        });
        canvas.AddComponent<engine::Canvas>();
        // Under every frame, top left: "Coins" at the size of 20 in a 200 x 50 label.
        engine::GameObject& coins = canvas.CreateChild("Coins");
        auto& place = coins.AddComponent<engine::RectTransform>();
        place.SetSizeDelta({200, 50});
        // Offsets run from the screen's centre (270, 480) with y up, so the label's centre is
        // pixel (100, 25) and its corner (0, 0).
        place.SetAnchoredPosition({-170, 455});
        auto& label = coins.AddComponent<engine::Text>();
        label.SetText("Coins");
        label.SetFontSize(20);
        stack = &canvas.CreateChild("Frames").AddComponent<framework::StackUI>();
        AddButton("Play", 100, 150, "play");
        AddButton("Home", 400, 800, "home");
        // Added after "Home" at the same place, so it is drawn over it and takes its taps.
        AddButton("Play", 400, 800, "play over home");
        AddButton("Locked", 400, 500, "locked").interactable = false;
        // One frame runs before the test's own body, so tests that count frames subtract a reading
        // taken at their start.
        driver.Step();
    }

    // A button centred on the screenshot pixel (x, y).
    framework::RippleButton& AddButton(const std::string& name, float x, float y,
                                       std::string click) {
        engine::GameObject& object = canvas.CreateChild(name);
        auto& layout = object.AddComponent<engine::RectTransform>();
        layout.SetSizeDelta({200, 100});
        // Turns a pixel into an offset from the screen's centre, with y flipped: (100, 150)
        // becomes (-170, 330).
        layout.SetAnchoredPosition({x - 270, 480 - y});
        object.AddComponent<engine::Image>();
        auto& button = object.AddComponent<framework::RippleButton>();
        button.playSoundClick = false;
        // `click` is captured by value because the parameter is gone once this method returns. The
        // registration is kept in `listeners` for as long as the fixture lives.
        listeners.push_back(button.onClick.AddListener([this, click] { clicks.push_back(click); }));
        return button;
    }

    ScriptOutcome Run(std::string_view text) {
        const ParsedScript parsed = ParseScript(text);
        // The streamed text is evaluated only when the check fails, so the error is read only when
        // there is one.
        EXPECT_FALSE(parsed.error) << parsed.error->ToString();
        // No clock is passed, so a `clock` command run this way is refused.
        return ScriptRunner{driver, probe, out}.Run(parsed.lines);
    }

    // Parses all that `out` holds so far, one JSON value a line; a line that is not JSON throws
    // and fails the test.
    std::vector<nlohmann::json> Dumps() const {
        std::vector<nlohmann::json> lines;
        std::istringstream in{out.str()};
        for (std::string line; std::getline(in, line);) {
            lines.push_back(nlohmann::json::parse(line));
        }
        return lines;
    }

    // Must stay the first member: `driver` and `canvas` below are initialized from it, in the
    // order of declaration.
    pawpair::testing::TestGameServices services;
    engine::HeadlessDriver& driver = services.driver;
    engine::GameObject& canvas = services.world().CreateObject("Canvas");
    framework::StackUI* stack = nullptr;
    std::vector<engine::ListenerRegistration> listeners;
    std::vector<std::string> clicks;
    // Starts with no functions set, which the runner takes as no board on screen.
    GameProbe probe;
    std::ostringstream out;
};

TEST_F(ScriptRunnerTest, TapsLandOnScreenshotPixelsFromTheTopLeft) {
    const uint64_t before = driver.world().clock().frameCount;
    // Four taps, two of them on empty screen; each takes one frame whether or not it hits a
    // button.
    const ScriptOutcome outcome = Run("tap 100 150\ntap 100 810\ntap 10 10\ntap 400 800");
    EXPECT_FALSE(outcome.error);
    EXPECT_FALSE(outcome.quit);
    // (100, 810) is where "Play" would be with the origin at the bottom.
    EXPECT_EQ(clicks, (std::vector<std::string>{"play", "play over home"}));
    EXPECT_EQ(driver.world().clock().frameCount - before, 4u);

    // Pixel (539, 959) is the last one on the screen and passes; x 540 is the first outside. The
    // third line is not reached, so the clicks stay at two.
    const ScriptOutcome outside = Run("tap 539 959\ntap 540 10\ntap 100 150");
    ASSERT_TRUE(outside.error);
    EXPECT_EQ(outside.error->ToString(), "script line 2: 540 10 is outside the 540x960 screen");
    EXPECT_EQ(clicks.size(), 2u);
}

TEST_F(ScriptRunnerTest, ADragPressesMovesAlongTheLineAndReleasesAtItsEnd) {
    // The events below show that this is the first "Play", which covers x 0 to 200 and pixel rows
    // 100 to 200, so the whole drag stays on it.
    auto& trail = canvas.FindChild("Play")->AddComponent<PointerTrail>();
    const uint64_t before = driver.world().clock().frameCount;
    // The line is 160 pixels long in x and 30 in y, so each of the six moves adds 26.67 and 5:
    // 46.67, 73.33, 100 and on to 180.
    EXPECT_FALSE(Run("drag 20 150 180 120 0.1").error);
    // Six frames of 1/60 s after the press, the last on the end point; screen y is 960 - 150.
    EXPECT_EQ(trail.events, (std::vector<std::string>{
                                "down 20,810", "held 46,815", "held 73,820", "held 100,825",
                                "held 126,830", "held 153,835", "held 180,840", "up 180,840"}));
    // One frame for the press, six for the moves and one for the release.
    EXPECT_EQ(driver.world().clock().frameCount - before, 8u);
    EXPECT_EQ(clicks, (std::vector<std::string>{"play"})) << "released over the pressed button";

    trail.events.clear();
    EXPECT_FALSE(Run("drag 100 150 100 150 0").error);
    EXPECT_EQ(trail.events,
              (std::vector<std::string>{"down 100,810", "held 100,810", "up 100,810"}))
        << "a drag of no time still moves in one frame";

    trail.events.clear();
    // The start is good and only the end is off the screen; the empty trail shows that nothing was
    // pressed before the check.
    const ScriptOutcome outside = Run("drag 100 150 100 960");
    ASSERT_TRUE(outside.error);
    EXPECT_EQ(outside.error->ToString(), "script line 1: 100 960 is outside the 540x960 screen");
    EXPECT_TRUE(trail.events.empty());
}

TEST_F(ScriptRunnerTest, PressTapsTheTopMostInteractableControlOfThatName) {
    // Two controls bear this name; the one added last gets the tap.
    EXPECT_FALSE(Run("press Play").error);
    EXPECT_EQ(clicks, (std::vector<std::string>{"play over home"}));

    // "Home" lies under the second "Play", as a game's controls lie under an open dialog: no
    // press reaches it.
    clicks.clear();
    // Each script has a good second line, so the empty click list also shows that the run stopped
    // at the first. The message names both "Play" buttons and neither "Locked" nor "Home".
    for (const char* hidden : {"Locked", "Home"}) {
        const ScriptOutcome outcome = Run(std::string{"press "} + hidden + "\npress Play");
        ASSERT_TRUE(outcome.error);
        EXPECT_EQ(outcome.error->ToString(),
                  std::string{"script line 1: no active control named '"} + hidden +
                      "'; on screen: 'Play' 'Play'");
    }
    EXPECT_TRUE(clicks.empty());

    // With the canvas off there are no controls left, which gives the "none" ending of the
    // message.
    canvas.SetActive(false);
    EXPECT_EQ(Run("press Play").error->ToString(),
              "script line 1: no active control named 'Play'; on screen: none");
}

TEST_F(ScriptRunnerTest, WaitRunsWholeFramesOfTheFixedFrameTime) {
    struct Case {
        const char* script;
        uint64_t frames;
    };
    // A wait of 0.001 s still needs a whole frame, while 0 needs none. The two waits of 1 s show
    // that a wait counts from where the last one ended and adds no extra frame.
    for (const Case& c : {Case{"wait 0", 0}, Case{"wait 0.05", 3}, Case{"wait 0.5", 30},
                          Case{"wait 1\nwait 1", 120}, Case{"wait 0.001", 1}}) {
        const uint64_t before = driver.world().clock().frameCount;
        EXPECT_FALSE(Run(c.script).error);
        EXPECT_EQ(driver.world().clock().frameCount - before, c.frames) << c.script;
    }
}

TEST_F(ScriptRunnerTest, TapCellGoesThroughTheBoardOnScreen) {
    // The probe has no cell function yet; the wait before it shows that the error carries the
    // number of the failing line.
    EXPECT_EQ(Run("wait 0.1\ntapcell 1 1").error->ToString(), "script line 2: no board on screen");

    std::vector<std::string> asked;
    probe.cellScreenPoint = [&](engine::World&, Cell cell) -> std::optional<engine::Vector2> {
        asked.push_back(cell.ToString());
        if (cell.row == 2 && cell.col == 3) {
            // An engine point, y up: the middle of the first "Play", so a tap on cell (2,3) can be
            // seen as a click.
            return engine::Vector2{100, 960 - 150};
        }
        return std::nullopt;
    };
    const ScriptOutcome outcome = Run("tapcell 2 3\ntapcell 0 0\ntapcell 2 3");
    ASSERT_TRUE(outcome.error);
    EXPECT_EQ(outcome.error->ToString(), "script line 2: no tile of cell (0,0) on screen");
    // The third line asked for nothing: the run ended at the cell without a tile.
    EXPECT_EQ(asked, (std::vector<std::string>{"(2,3)", "(0,0)"}));
    EXPECT_EQ(clicks, (std::vector<std::string>{"play"}));
}

TEST_F(ScriptRunnerTest, DumpPrintsOneLineOfWhatIsOnScreen) {
    // These values come back in the dump: 250 as "coins", and 7, 0 and 2 as the "hint", "shuffle"
    // and "undo" boosters.
    Settings::SetSaveMode(1);
    Settings::SetCoin(250);
    Settings::SetSearchNum(7);
    Settings::SetShuffeNum(0);
    Settings::SetRevertNum(2);
    stack->Show<ShopFrame>();
    EXPECT_FALSE(Run("wait 0.1\ndump").error);
    ASSERT_EQ(Dumps().size(), 1u);
    nlohmann::json shop = Dumps()[0];
    // The count of live objects is no fixed number, so it is compared with the current one and
    // then taken out before the full comparison.
    EXPECT_EQ(shop["objects"], engine::Object::LiveCount()) << "nothing was made or freed since";
    shop.erase("objects");
    // This comparison ignores the order of keys, which is why the order has a check of its own
    // below. Rectangles are left, top, width and height in screenshot pixels: "Play" around (100,
    // 150) is [0, 100, 200, 100]. The fields of a running game are null because the probe fills in
    // nothing.
    EXPECT_EQ(shop, nlohmann::json::parse(R"({
        "scene": "Untitled", "state": null, "difficulty": null, "level": null, "score": null,
        "remainTime": null, "matchTime": null, "coins": 250, "saveMode": 1, "hasSave": 0,
        "hasDemo": false, "boosters": {"hint": 7, "shuffle": 0, "undo": 2, "time": null},
        "sound": {"music": true, "effects": true, "vibrate": true}, "video": "none",
        "frames": ["ShopFrame"], "controls": ["Play", "Play"],
        "rects": [[0, 100, 200, 100], [300, 750, 200, 100]], "focus": null,
        "texts": [{"text": "Coins", "rect": [0, 0, 55, 24], "turn": 0, "frame": null},
                  {"text": "Shop", "rect": [226, 306, 88, 48], "turn": 0, "frame": "ShopFrame"}],
        "panel": [70, 330, 400, 300], "ribbon": [120, 300, 300, 60], "boardRect": null,
        "selected": null, "cursor": null, "undoDepth": null, "board": null,
        "tutorial": null, "steps": null, "tooltip": null, "banner": null, "wheel": null,
        "keptPrize": null,
        "clock": "2026-12-24T18:00:00.0000000+01:00",
        "pets": {"owned": [], "used": []}, "walkers": []})"));
    // The fields keep their order, so that lines compare as text.
    EXPECT_TRUE(
        out.str().starts_with(R"({"scene":"Untitled","state":null,"difficulty":null,"level":)"));

    // Overwrites some of the fields that were null before; the hint count, which it leaves alone,
    // must still be 7 afterwards.
    probe.fillGame = [](engine::World&, nlohmann::ordered_json& dump) {
        dump["state"] = "EnterLevel";
        dump["level"] = 4;
        dump["boosters"]["time"] = 3;
    };
    // Empties the output, so that the first line read below is the new dump.
    out.str("");
    stack->Pop();
    EXPECT_FALSE(Run("wait 0.1\ndump").error);
    const nlohmann::json game = Dumps().at(0);
    EXPECT_EQ(game["state"], "EnterLevel");
    EXPECT_EQ(game["level"], 4);
    EXPECT_EQ(game["boosters"]["time"], 3);
    EXPECT_EQ(game["boosters"]["hint"], 7);
    EXPECT_EQ(game["frames"], nlohmann::json::array());
}

// The keys game code sees in each frame: a key's press, with "ctrl+" while Control is held.
struct KeyTrail final : engine::Component {
    // One entry a frame, empty when no known key went down in it.
    std::vector<std::string> frames;
    void Update() override {
        const engine::Input& input = engine::Input::Current();
        std::string seen;
        for (const KeyName& known : kKeyNames) {
            if (input.KeyWentDown(known.key)) {
                // The name of the Control entry is "ctrl+z" already, so plain "z" is put in its
                // place and the prefix comes only from the real state of Control. A chord without
                // Control held would show as "z".
                seen += std::string{input.KeyHeld(engine::Key::Control) ? "ctrl+" : ""} +
                        (known.control ? "z" : known.name);
            }
        }
        frames.push_back(seen);
    }
};

TEST_F(ScriptRunnerTest, AKeyIsPressedAndReleasedInOneFrameAndCtrlZHoldsControlOverItsFrame) {
    auto& trail = canvas.AddComponent<KeyTrail>();
    // Four commands but five frames, since the chord uses a second one to let Control go; that
    // frame is the empty entry.
    EXPECT_FALSE(Run("key left\nkey ctrl+z\nkey t\nkey return").error);
    // Control goes up in the frame after the chord's.
    EXPECT_EQ(trail.frames, (std::vector<std::string>{"left", "ctrl+z", "", "t", "return"}));
    EXPECT_FALSE(engine::Input::Current().KeyHeld(engine::Key::Control));
}

TEST_F(ScriptRunnerTest, QuitEndsTheRunThere) {
    // The tap after `quit` would add a second click if the run went on.
    const ScriptOutcome quit = Run("tap 100 150\nquit\ntap 100 150");
    EXPECT_TRUE(quit.quit);
    EXPECT_FALSE(quit.error);
    EXPECT_TRUE(driver.hasQuit());
    EXPECT_EQ(clicks, (std::vector<std::string>{"play"}));
}

TEST_F(ScriptRunnerTest, AScreenshotWithoutPixelsIsAnErrorNotASilentSuccess) {
    // The first dump is written and the second is not, so one line of output shows that the run
    // stopped at the screenshot.
    const ScriptOutcome outcome = Run("dump\nscreenshot shot.png\ndump");
    ASSERT_TRUE(outcome.error);
    EXPECT_EQ(outcome.error->ToString(),
              "script line 2: no screenshot: this backend draws nothing");
    EXPECT_EQ(Dumps().size(), 1u);
}

TEST_F(ScriptRunnerTest, ClockJumpsSetsBackAndSetsTheRunsWallClock) {
    // Parsed here and not through the fixture's Run, because the runner below needs a clock.
    const ParsedScript parsed = ParseScript(
        "clock +600\ndump\nclock -3600\ndump\nclock 2026-12-24T12:00:00.0000000-05:00\ndump");
    ASSERT_FALSE(parsed.error);
    // The function given to the clock returns a constant, so the readings below change only by
    // what the script does.
    engine::AdjustableClock clock{*engine::ParseRoundTrip("2026-12-24T18:00:00.0000000+01:00"),
                                  [] { return 0.0; }};
    std::vector<std::string> read;
    // Called during each dump, so it serves as a hook to read the clock between the script's
    // moves.
    probe.fillGame = [&clock, &read](engine::World&, nlohmann::ordered_json&) {
        read.push_back(engine::FormatRoundTrip(clock.Now()));
    };
    EXPECT_FALSE(ScriptRunner(driver, probe, out, &clock).Run(parsed.lines).error);
    // The second move starts from the moved time: 18:00 and 600 s make 18:10, and 3600 s back from
    // there is 17:10. Setting an instant brings its own offset along, here -05:00.
    EXPECT_EQ(read, (std::vector<std::string>{"2026-12-24T18:10:00.0000000+01:00",
                                              "2026-12-24T17:10:00.0000000+01:00",
                                              "2026-12-24T12:00:00.0000000-05:00"}));

    const ScriptOutcome without = Run("clock +1");
    ASSERT_TRUE(without.error);
    EXPECT_EQ(without.error->ToString(),
              "script line 1: no clock to move: this run reads the system clock");
}

}  // namespace
}  // namespace pawpair::app
