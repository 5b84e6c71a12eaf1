/*
 * Drives a real button through a headless world: pointer events are injected at the canvas centre
 * and each takes effect when the driver steps. The fixture builds one button resting at scale 1,
 * and its listener and the installed click sound add to two counters that the tests compare. A
 * test that needs another resting scale calls MakeButton again before it presses.
 */
#include "game/framework/ui/ripple_button.h"

#include <gtest/gtest.h>

#include "engine/backend/headless/headless_driver.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/framework/ui/click_sound.h"

namespace pawpair::framework {
namespace {

using engine::PointerPhase;
using engine::Vector3;

// A button in the middle of a full-screen canvas, with a click sound that counts its plays.
class RippleButtonTest : public ::testing::Test {
  protected:
    RippleButtonTest() {
        driver.world().Service<ClickSound>().Install([this] { ++clickSounds; });
        canvas.AddComponent<engine::Canvas>();
        MakeButton(Vector3::One());
    }

    // Replaces the button with a new one resting at `scale`, and lets it start.
    void MakeButton(Vector3 scale) {
        if (button != nullptr) {
            engine::Destroy(button->gameObject());
        }
        engine::GameObject& object = canvas.CreateChild("Button");
        object.AddComponent<engine::RectTransform>().SetSizeDelta({300, 120});
        object.transform().SetLocalScale(scale);
        object.AddComponent<engine::Image>();
        button = &object.AddComponent<RippleButton>();
        listener = button->onClick.AddListener([this] { ++clicks; });
        // The step runs the button's Start, which records the resting scale; a press before it
        // would grow from the wrong base.
        driver.Step();
    }

    void Press() {
        input.InjectPointer(PointerPhase::Down, centre);
        driver.Step();
    }
    void Release() {
        input.InjectPointer(PointerPhase::Up, centre);
        driver.Step();
    }
    void Tap() {
        Press();
        Release();
    }
    float Scale() const { return button->transform().localScale().x; }

    engine::HeadlessDriver driver;
    // This and the canvas are initialised from `driver`, so they must stay declared after it.
    engine::Input& input = driver.world().Service<engine::Input>();
    engine::GameObject& canvas = driver.world().CreateObject("Canvas");
    engine::Vector2 centre{540, 960};
    RippleButton* button = nullptr;
    engine::ListenerRegistration listener;
    int clicks = 0;
    int clickSounds = 0;
};

TEST_F(RippleButtonTest, AOnceOnlyButtonFiresOncePerShowing) {
    button->invokeOnce = true;
    Tap();
    Tap();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(clickSounds, 1);
    EXPECT_TRUE(button->invoked());

    button->gameObject().SetActive(false);
    button->gameObject().SetActive(true);
    // Enabling the object again has cleared the invoked flag, so this tap counts although
    // invokeOnce is still set.
    Tap();
    EXPECT_EQ(clicks, 2);

    button->ResetInvokeState();
    button->playSoundClick = false;
    Tap();
    EXPECT_EQ(clicks, 3);
    EXPECT_EQ(clickSounds, 2);
}

TEST_F(RippleButtonTest, ARemovedListenerHearsNoMoreClicks) {
    int others = 0;
    // The returned registration is dropped, yet the listener goes on hearing clicks: removal takes
    // an explicit RemoveListener.
    button->onClick.AddListener([&] { ++others; });
    Tap();
    ASSERT_TRUE(button->onClick.RemoveListener(listener));
    Tap();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(others, 2);
    EXPECT_EQ(clickSounds, 2);
}

TEST_F(RippleButtonTest, APressGrowsFromTheRestingScaleOverZoomInTimeAndARelease) {
    MakeButton({2, 2, 2});
    ASSERT_EQ(button->baseScale(), (Vector3{2, 2, 2}));

    // Injected without Press, whose own step would use up the first frame of growth before the
    // loop could measure it.
    input.InjectPointer(PointerPhase::Down, centre);
    // Adding 0.5 rounds to the nearest frame, so a quotient just under a whole number does not
    // lose one.
    const int frames = static_cast<int>(RippleButton::ZoomInTime / driver.frameSeconds() + 0.5f);
    for (int frame = 1; frame <= frames + 2; ++frame) {
        driver.Step();
        float t = std::min(1.0f, static_cast<float>(frame) / static_cast<float>(frames));
        // The 0.2 is activeScale less 1: halfway the scale is 2.2, at the end 2.4, and the two
        // extra frames show that it stays there.
        EXPECT_NEAR(Scale(), 2 + 2 * 0.2f * t, 1e-4f) << "frame " << frame;
    }
    Release();
    EXPECT_EQ(button->transform().localScale(), (Vector3{2, 2, 2}));
    EXPECT_EQ(clicks, 1);
}

TEST_F(RippleButtonTest, ANonInteractableButtonNeitherGrowsNorFiresButStillSettlesOnRelease) {
    Press();
    driver.RunFrames(2);
    float pressed = Scale();
    EXPECT_GT(pressed, 1.0f);

    // Switched off in mid-press, so the release must restore the scale without counting as a
    // click.
    button->interactable = false;
    driver.Step();
    Release();
    EXPECT_EQ(Scale(), 1.0f);
    EXPECT_EQ(clicks, 0);

    Press();
    driver.RunFrames(6);
    EXPECT_EQ(Scale(), 1.0f);
    Release();
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(clickSounds, 0);
}

}  // namespace
}  // namespace pawpair::framework
