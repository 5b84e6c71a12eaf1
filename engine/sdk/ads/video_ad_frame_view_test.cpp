/*
 * Runs a VideoAdFrameView in a headless world against a scripted frame in place of the SDK. A test
 * writes the frame's state, steps the driver so that the view's Update reads it, and then checks
 * the overlay, the clicks or the pause calls. Input goes the same way: it is injected first and
 * takes effect in the step that follows. Small components play the game behind the video and
 * record what reaches them.
 */
#include "engine/sdk/ads/video_ad_frame_view.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/backend/headless/headless_driver.h"
#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace pawpair::engine {
namespace {

// Tests write `state` directly, and the view notices at the next step. By default a close is only
// counted and the video stays up, so a test can go on tapping after it.
struct ScriptedFrame final : VideoAdFrame {
    VideoAdFrameState state;
    int closes = 0;
    // As the local SDK does: a close ends the showing at once.
    bool closeEndsShowing = false;
    VideoAdFrameState FrameState() const override { return state; }
    void PressClose() override {
        ++closes;
        if (closeEndsShowing) {
            state = {};
        }
    }
};

// Counts the presses of the back key that the game would take: those while it is not paused.
struct BackKeyLog final : Component {
    int unpausedPresses = 0;
    void Update() override {
        // Adds 1 in a frame where the key goes down unpaused, otherwise 0. The pause is read in
        // the very frame of the press, so a view that let go of it too early would show up here as
        // a count.
        unpausedPresses += Input::Current().KeyWentDown(Key::Escape) && !Application::isPaused();
    }
};

struct Clicks final : Component, PointerClickHandler {
    int count = 0;
    void OnPointerClick(const PointerEventData&) override { ++count; }
};

struct PauseLog final : Component {
    std::vector<bool> calls;
    void OnApplicationPause(bool paused) override { calls.push_back(paused); }
};

struct VideoAdOverlay : ::testing::Test {
    HeadlessDriver driver;  // a 1080 x 1920 screen
    ScriptedFrame frame;
    // Created through `driver`, so it must stay declared after it.
    GameObject& root = driver.world().CreateObject("Ads");

    // The first step runs with nothing showing, so each test starts with the overlay built but
    // hidden.
    VideoAdOverlay() {
        root.AddComponent<VideoAdFrameView>(frame);
        driver.Step();
    }

    // Dereferences the lookup unchecked, so the view must have built the overlay already. A hidden
    // overlay is found too.
    GameObject& Overlay() { return *root.FindChild("VideoAdOverlay"); }
    std::string Countdown() {
        return Overlay().FindChild("Countdown")->GetComponent<Text>()->text();
    }
    // Press and release go into separate frames, so one tap costs two steps, and the click has
    // been handled when this returns.
    void Tap(Vector2 at) {
        Input& input = driver.world().Service<Input>();
        input.InjectPointer(PointerPhase::Down, at);
        driver.Step();
        input.InjectPointer(PointerPhase::Up, at);
        driver.Step();
    }

    // A game button over the whole screen, on a canvas of its own.
    Clicks& GameButtonEverywhere() {
        GameObject& canvas = driver.world().CreateObject("Game");
        canvas.AddComponent<RectTransform>();
        canvas.AddComponent<CanvasScaler>().SetReferenceResolution({1080, 1920});
        canvas.AddComponent<Canvas>();
        GameObject& button = canvas.CreateChild("Button");
        auto& layout = button.AddComponent<RectTransform>();
        // Anchors at opposite corners with a zero size delta stretch the button over its whole
        // parent.
        layout.SetAnchors({0, 0}, {1, 1});
        layout.SetSizeDelta({0, 0});
        button.AddComponent<Image>();
        return button.AddComponent<Clicks>();
    }

    // 110 px from the right edge (1080 - 970) and 110 px from the top (1920 - 1810), as y grows
    // upwards.
    static constexpr Vector2 kCloseButton{970, 1810};  // top-right corner, 40 px in
};

TEST_F(VideoAdOverlay, ShowsOnlyWhileAVideoIsShownAndCountsDownInWholeSeconds) {
    EXPECT_FALSE(Overlay().activeSelf());
    Tap(kCloseButton);
    EXPECT_EQ(frame.closes, 0);

    frame.state = {.showing = true, .secondsLeft = 3.2f};
    driver.Step();
    EXPECT_TRUE(Overlay().activeInHierarchy());
    // Part seconds round up: 3.2 s left reads as 4, where truncating would give 3.
    EXPECT_EQ(Countdown(), "Reward in 4");

    // The time has run out but `showing` is still true, so the overlay stays up and only its text
    // changes.
    frame.state = {.showing = true, .secondsLeft = 0, .rewardEarned = true};
    driver.Step();
    EXPECT_EQ(Countdown(), "Reward earned - close to continue");

    frame.state = {};
    driver.Step();
    EXPECT_FALSE(Overlay().activeSelf());
}

TEST_F(VideoAdOverlay, TakesEveryTapSoThatOnlyItsCloseButtonReacts) {
    Clicks& game = GameButtonEverywhere();
    // A control tap: it proves that the game's button can be hit at this very point, without which
    // the unchanged count at the end would mean nothing.
    Tap(kCloseButton);
    ASSERT_EQ(game.count, 1) << "with no video the game's button takes the tap";

    frame.state = {.showing = true, .secondsLeft = 5};
    driver.Step();
    // The centre and two points 5 px from a screen edge, all clear of the close button.
    for (Vector2 at : {Vector2{540, 960}, Vector2{5, 5}, Vector2{1075, 1000}}) {
        Tap(at);
        EXPECT_TRUE(EventSystem::Current().IsPointerOverGameObject());
    }
    EXPECT_EQ(frame.closes, 0);
    Tap(kCloseButton);
    EXPECT_EQ(frame.closes, 1);
    // Still the 1 from the control tap, so neither the overlay nor its close button let a tap
    // through.
    EXPECT_EQ(game.count, 1);
}

TEST_F(VideoAdOverlay, PausesTheApplicationFromTheVideoOpeningToItsClosing) {
    PauseLog& game = driver.world().CreateObject("Game").AddComponent<PauseLog>();
    driver.RunFrames(3);
    EXPECT_TRUE(game.calls.empty());

    frame.state = {.showing = true, .secondsLeft = 5};
    driver.Step();
    EXPECT_EQ(game.calls, std::vector<bool>{true});
    EXPECT_TRUE(driver.world().application().paused);

    // Earning the reward does not end the pause; only the end of the showing does.
    frame.state = {.showing = true, .secondsLeft = 0, .rewardEarned = true};
    driver.RunFrames(3);
    EXPECT_EQ(game.calls, std::vector<bool>{true}) << "paused once for the whole video";

    frame.state = {};
    driver.Step();
    EXPECT_EQ(game.calls, (std::vector<bool>{true, false}));
    EXPECT_FALSE(driver.world().application().paused);
}

TEST_F(VideoAdOverlay, TheGameStaysPausedUntilBothTheVideoAndThePlatformLetGo) {
    PauseLog& game = driver.world().CreateObject("Game").AddComponent<PauseLog>();
    frame.state = {.showing = true, .secondsLeft = 5};
    driver.Step();
    // The platform's pause starts and ends inside the video's. Resume gives up only the platform's
    // hold, so the game must stay paused.
    driver.Pause();  // the window loses its focus behind the video
    driver.Resume();
    driver.Step();
    EXPECT_TRUE(driver.world().application().paused) << "the video still holds the game";
    frame.state = {};
    driver.Step();
    EXPECT_FALSE(driver.world().application().paused);

    // Now the other order: the video ends first, and the platform's hold alone keeps the game
    // paused until Resume.
    frame.state = {.showing = true, .secondsLeft = 5};
    driver.Step();
    driver.Pause();
    frame.state = {};
    driver.Step();
    EXPECT_TRUE(driver.world().application().paused) << "the window is still out of focus";
    driver.Resume();
    // Two showings give two pairs of calls. The overlapping holds add none: the second `true`
    // comes from the video opening, and the last `false` only from Resume.
    EXPECT_EQ(game.calls, (std::vector<bool>{true, false, true, false}));

    frame.state = {.showing = true, .secondsLeft = 5};
    driver.Step();
    // The frame still reports a video here, so the pause can end only through the view being torn
    // down, not through its Update.
    Destroy(root);
    driver.Step();
    EXPECT_FALSE(driver.world().application().paused) << "a view gone mid-video lets go";
}

TEST_F(VideoAdOverlay, TheBackKeyClosesAShownVideoWithoutReachingTheGameBehindIt) {
    BackKeyLog& game = driver.world().CreateObject("Game").AddComponent<BackKeyLog>();
    Input& input = driver.world().Service<Input>();
    // The first step handles the press, the second runs after the release. By then the view has
    // had an Update in which to see that the video is gone.
    const auto pressBack = [&] {
        input.InjectKey(Key::Escape, true);
        driver.Step();
        input.InjectKey(Key::Escape, false);
        driver.Step();
    };
    pressBack();
    EXPECT_EQ(frame.closes, 0);
    EXPECT_EQ(game.unpausedPresses, 1) << "with no video the key is the game's";

    // With this set the frame's state is already clear within the frame of the press. Letting go
    // of the pause right then could hand the same press to the game.
    frame.closeEndsShowing = true;
    frame.state = {.showing = true, .secondsLeft = 5};
    driver.Step();
    pressBack();
    EXPECT_EQ(frame.closes, 1);
    EXPECT_EQ(game.unpausedPresses, 1);
    EXPECT_FALSE(Overlay().activeSelf());
    EXPECT_FALSE(driver.world().application().paused);
}

}  // namespace
}  // namespace pawpair::engine
