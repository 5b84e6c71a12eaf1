/*
 * Drives the keyboard focus through a headless engine: each test injects keys or pointer events,
 * steps the driver and compares the focused name, the recorded clicks or what a target heard. The
 * fixture builds the screen, the canvas and the focus with its ring; tests add buttons and targets
 * and step once before asking anything, so that the new objects have been through a frame.
 */
#include "game/framework/ui/keyboard_focus.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/backend/headless/headless_driver.h"
#include "engine/camera/screen.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/framework/ui/ripple_button.h"

namespace pawpair::framework {
namespace {

using engine::Key;

// A part of the screen the focus reaches besides the buttons: it records what the keyboard hands it
// and, while `steering`, keeps the arrows.
struct Field final : KeyTarget {
    engine::Rect rect;
    bool isDefault = false;
    bool steering = false;
    // Every call in order, so that tests can check both what came and what did not.
    std::vector<std::string> heard;

    std::string focusName() const override { return "field"; }
    std::optional<engine::Rect> FocusRect() const override { return rect; }
    bool isDefaultFocus() const override { return isDefault; }
    void OnFocus(bool focused) override { heard.push_back(focused ? "focus" : "blur"); }
    void OnSubmit() override { heard.push_back("submit"); }
    bool OnArrow(FocusMove) override {
        // An arrow is recorded only when it is kept; one that is handed back moves the focus and
        // leaves no trace here.
        if (steering) {
            heard.push_back("arrow");
        }
        return steering;
    }
};

// A 540 x 960 screen with an overlay canvas of buttons, named as their clicks are recorded, and
// the focus with its ring on a canvas of its own.
class KeyboardFocusTest : public ::testing::Test {
  protected:
    KeyboardFocusTest() {
        driver.world().Service<engine::Screen>().SetSize(540, 960);
        canvas.AddComponent<engine::Canvas>();
        engine::GameObject& keyboard = driver.world().CreateObject("Keyboard");
        // Above the default canvas and above the frame that a test opens at order 5.
        keyboard.AddComponent<engine::Canvas>().SetSortingOrder(10);
        focus = &keyboard.AddComponent<KeyboardFocus>();
        focus->ring = keyboard.CreateChild("Ring").AddComponent<engine::RectTransform>();
        focus->ringMargin = 4;
        focus->closeNames = {"Close"};
    }

    // A 100 x 60 button centred on the screenshot pixel (x, y) of `parent`, a full-screen canvas.
    framework::RippleButton& AddButton(engine::GameObject& parent, const std::string& name, float x,
                                       float y) {
        engine::GameObject& object = parent.CreateChild(name);
        auto& layout = object.AddComponent<engine::RectTransform>();
        layout.SetSizeDelta({100, 60});
        // Turns a screenshot position (y down from the top left) into an offset from the canvas'
        // middle with y up: (480, 60) becomes (210, 420).
        layout.SetAnchoredPosition({x - 270, 480 - y});
        object.AddComponent<engine::Image>();
        auto& button = object.AddComponent<framework::RippleButton>();
        button.playSoundClick = false;
        // Clicks are recorded by name through the button's own event, so a test sees a press only
        // if it really went through the interface.
        listeners.push_back(button.onClick.AddListener([this, name] { clicks.push_back(name); }));
        return button;
    }

    void Key(engine::Key key) {
        // Down and up arrive within one step: the key still counts as having gone down, but is no
        // longer held, so an arrow tapped this way doesn't repeat.
        input.InjectKey(key, true);
        input.InjectKey(key, false);
        driver.Step();
    }
    // "none" stands for a hidden focus, a focus on nothing, and one on a target without a name
    // alike.
    std::string Focus() const { return focus->focusName().value_or("none"); }
    // The focus after each key.
    std::vector<std::string> Walk(const std::vector<engine::Key>& keys) {
        std::vector<std::string> seen;
        for (const engine::Key key : keys) {
            Key(key);
            seen.push_back(Focus());
        }
        return seen;
    }
    const engine::RectTransform& Ring() const { return *focus->ring; }

    // The driver comes first because `input` and `canvas` are initialized from its world, and
    // members are initialized in the order they are declared.
    engine::HeadlessDriver driver;
    engine::Input& input = driver.world().Service<engine::Input>();
    engine::GameObject& canvas = driver.world().CreateObject("Canvas");
    KeyboardFocus* focus = nullptr;
    std::vector<engine::ListenerRegistration> listeners;
    std::vector<std::string> clicks;
};

// A dialog: the close button at the top right, a question's help under it, its two answers.
class DialogFocus : public KeyboardFocusTest {
  protected:
    // Added out of reading order on purpose of the tests: Tab's order has to come from the
    // positions, not from the order of creation.
    DialogFocus() {
        AddButton(canvas, "Close", 480, 60);
        AddButton(canvas, "No", 390, 500);
        AddButton(canvas, "Yes", 150, 500);
        AddButton(canvas, "Help", 270, 300);
        driver.Step();
    }
};

TEST_F(DialogFocus, TabLandsOnTheFirstInReadingOrderWalksOnWithTheCloseButtonLastAndWraps) {
    EXPECT_EQ(Focus(), "none");
    EXPECT_FALSE(Ring().gameObject().activeSelf());
    // Close lies highest and would come first by position alone; as a close button it comes after
    // No, and the fifth Tab wraps to Help.
    EXPECT_EQ(Walk({Key::Tab, Key::Tab, Key::Tab, Key::Tab, Key::Tab}),
              (std::vector<std::string>{"Help", "Yes", "No", "Close", "Help"}));
    // The ring lies round Help with the margin to spare, in the ring canvas' units (pixels here).
    ASSERT_TRUE(Ring().gameObject().activeSelf());
    // Help's middle is 300 pixels below the top, so 660 above the bottom; half its size and the
    // margin lead to the corner (216, 626).
    EXPECT_EQ(Ring().anchoredPosition(), (engine::Vector2{270 - 50 - 4, 660 - 30 - 4}));
    EXPECT_EQ(Ring().sizeDelta(), (engine::Vector2{108, 68}));
    EXPECT_TRUE(clicks.empty());
}

// Down from Help, Yes and No are equally near: each lies 200 along and 120 aside, so 200 + 2 * 120
// = 440. Yes wins as the earlier in Tab's order. Up from No, Help costs the same 440 and beats
// Close, at 440 + 2 * 90 = 620.
TEST_F(DialogFocus, ArrowsGoTheirWayStopAtTheEdgesAndReturnOrSpacePressesAsATapWould) {
    // The first key only shows the focus where it lands.
    EXPECT_EQ(Walk({Key::Down, Key::Down, Key::Right, Key::Right, Key::Up, Key::Up, Key::Right}),
              (std::vector<std::string>{"Help", "Yes", "No", "No", "Help", "Close", "Close"}));
    Key(Key::Return);
    // From Close, Left reaches Help (210 along, 240 aside), since No lies too far off the line;
    // Down then ties again and goes to Yes, which Space presses.
    Walk({Key::Left, Key::Down, Key::Space});
    EXPECT_EQ(clicks, (std::vector<std::string>{"Close", "Yes"}));
}

TEST_F(DialogFocus, AFrameOverTheFocusTakesItAndAPointerMoveHidesIt) {
    Walk({Key::Tab, Key::Tab});
    ASSERT_EQ(Focus(), "Yes");
    // A frame over everything: its backdrop takes the pointer, so only its own button is pressable.
    engine::GameObject& frame = driver.world().CreateObject("Frame");
    frame.AddComponent<engine::Canvas>().SetSortingOrder(5);
    frame.CreateChild("Backdrop").AddComponent<engine::RectTransform>().SetSizeDelta({540, 960});
    frame.GetChild(0).AddComponent<engine::Image>();
    AddButton(frame, "Ok", 270, 700);
    // No key is pressed here: the focus leaves the covered button by itself during the step.
    driver.Step();
    EXPECT_EQ(Focus(), "Ok");
    Key(Key::Return);
    engine::Destroy(frame);
    // Destruction takes effect at the end of a frame, so a second step lets the focus look again
    // once the frame has gone.
    driver.Step();
    driver.Step();
    EXPECT_EQ(Focus(), "Help") << "back where it lands by itself";
    EXPECT_EQ(clicks, (std::vector<std::string>{"Ok"}));

    input.InjectPointer(engine::PointerPhase::Moved, {10, 10});
    driver.Step();
    EXPECT_EQ(Focus(), "none");
    EXPECT_FALSE(Ring().gameObject().activeSelf());
    Key(Key::Return);
    EXPECT_EQ(Focus(), "Help") << "a key after the mouse shows the focus again, pressing nothing";
    EXPECT_EQ(clicks, (std::vector<std::string>{"Ok"}));
    input.InjectPointer(engine::PointerPhase::Down, {20, 20});
    driver.Step();
    EXPECT_EQ(Focus(), "none");
    // P is none of the focus' own keys, so it only brings the focus into view.
    Key(Key::P);
    EXPECT_EQ(Focus(), "Help") << "any key of the game shows it";
}

TEST_F(KeyboardFocusTest, ALoneCloseButtonIsReachedByTabOnly) {
    AddButton(canvas, "Close", 270, 480);
    driver.Step();
    // Return and Down find nowhere to land, so the focus stays on nothing and Close is not
    // pressed.
    EXPECT_EQ(Walk({Key::Return, Key::Down, Key::Return}),
              (std::vector<std::string>{"none", "none", "none"}));
    // Tab may land on Close; once there the focus stays, and the Return after it does press.
    EXPECT_EQ(Walk({Key::Tab, Key::Return}), (std::vector<std::string>{"Close", "Close"}));
    EXPECT_EQ(clicks, (std::vector<std::string>{"Close"}));
}

TEST_F(KeyboardFocusTest, ADefaultTargetTakesTheFocusFirstAndKeepsTheArrowsWhileItSteers) {
    AddButton(canvas, "Pause", 480, 60);
    Field& field = driver.world().CreateObject("Field").AddComponent<Field>();
    field.rect = {20, 200, 500, 500};
    field.isDefault = true;
    driver.Step();
    // Left only lands the focus on the field, which hears "focus" but no arrow; Return is then its
    // first submit.
    EXPECT_EQ(Walk({Key::Left, Key::Return}), (std::vector<std::string>{"field", "field"}));
    field.steering = true;
    Walk({Key::Left, Key::Up});
    field.steering = false;
    // No longer steering, the field lets Up through to Pause and hears "blur"; Tab wraps from
    // Pause, first in order, back to the field.
    EXPECT_EQ(Walk({Key::Up, Key::Tab}), (std::vector<std::string>{"Pause", "field"}));
    input.InjectPointer(engine::PointerPhase::Down, {10, 10});
    driver.Step();
    EXPECT_EQ(field.heard, (std::vector<std::string>{"focus", "submit", "arrow", "arrow", "blur",
                                                     "focus", "blur"}));
    EXPECT_TRUE(clicks.empty());
}

TEST_F(KeyboardFocusTest, AHeldArrowRepeatsAfterItsDelayAndStopsWithItsRelease) {
    Field& field = driver.world().CreateObject("Field").AddComponent<Field>();
    field.rect = {20, 200, 500, 500};
    field.isDefault = true;
    field.steering = true;
    driver.Step();
    Key(Key::Tab);
    // Held without a release, unlike in Key(), so that the repeat can run; the step below delivers
    // the first arrow at once.
    input.InjectKey(Key::Down, true);
    driver.Step();
    driver.RunSeconds(1);
    // At 0.4 s and every 0.08 s after: 0.4, 0.48, ..., 0.96.
    EXPECT_EQ(field.heard.size(), 1u + 1u + 8u);
    input.InjectKey(Key::Down, false);
    driver.RunSeconds(1);
    // Still the ten from before: one focus, the first arrow and eight repeats.
    EXPECT_EQ(field.heard.size(), 10u);
}

}  // namespace
}  // namespace pawpair::framework
