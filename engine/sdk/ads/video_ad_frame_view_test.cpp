#include "engine/sdk/ads/video_ad_frame_view.h"

#include <gtest/gtest.h>

#include "engine/backend/headless/headless_driver.h"
#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/ui/event_system.h"
#include "engine/ui/text.h"

namespace pawpair::engine {
namespace {

struct ScriptedFrame final : VideoAdFrame {
    VideoAdFrameState state;
    int closes = 0;
    VideoAdFrameState FrameState() const override { return state; }
    void PressClose() override { ++closes; }
};

struct VideoAdOverlay : ::testing::Test {
    HeadlessDriver driver;  // a 1080 x 1920 screen
    ScriptedFrame frame;
    GameObject& root = driver.world().CreateObject("Ads");

    VideoAdOverlay() {
        root.AddComponent<VideoAdFrameView>(frame);
        driver.Step();
    }

    GameObject& Overlay() { return *root.FindChild("VideoAdOverlay"); }
    std::string Countdown() {
        return Overlay().FindChild("Countdown")->GetComponent<Text>()->text();
    }
    void Tap(Vector2 at) {
        Input& input = driver.world().Service<Input>();
        input.InjectPointer(PointerPhase::Down, at);
        driver.Step();
        input.InjectPointer(PointerPhase::Up, at);
        driver.Step();
    }

    static constexpr Vector2 kCloseButton{970, 1810};  // top-right corner, 40 px in
};

TEST_F(VideoAdOverlay, ShowsOnlyWhileAVideoIsShownAndCountsDownInWholeSeconds) {
    EXPECT_FALSE(Overlay().activeSelf());
    Tap(kCloseButton);
    EXPECT_EQ(frame.closes, 0);

    frame.state = {.showing = true, .secondsLeft = 3.2f};
    driver.Step();
    EXPECT_TRUE(Overlay().activeInHierarchy());
    EXPECT_EQ(Countdown(), "Reward in 4");

    frame.state = {.showing = true, .secondsLeft = 0, .rewardEarned = true};
    driver.Step();
    EXPECT_EQ(Countdown(), "Reward earned - close to continue");

    frame.state = {};
    driver.Step();
    EXPECT_FALSE(Overlay().activeSelf());
}

TEST_F(VideoAdOverlay, TheCloseButtonClosesAndTheBackdropSwallowsOtherTaps) {
    frame.state = {.showing = true, .secondsLeft = 5};
    driver.Step();

    Tap({540, 960});
    EXPECT_EQ(frame.closes, 0);
    EXPECT_TRUE(EventSystem::Current().IsPointerOverGameObject());

    Tap(kCloseButton);
    EXPECT_EQ(frame.closes, 1);
}

}  // namespace
}  // namespace pawpair::engine
