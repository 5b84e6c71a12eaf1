/*
 * Runs tweens frame by frame in a headless world and compares what they write with the value
 * expected at that frame. The frame counts rest on 60 frames per second: 0.2 s is 12 frames, and
 * after frame n of them the linear progress is n / 12. Besides motion, the tests cover how a tween
 * ends: by its last loop, by Kill with or without completion, or with its target. The last test
 * leaves the fixture out and steps two worlds by hand, to show that a tween belongs to the world
 * of its target.
 */
#include <gtest/gtest.h>

#include "engine/backend/headless/headless_driver.h"
#include "engine/core/random_streams.h"
#include "engine/routine/routines.h"
#include "engine/tween/tweens.h"
#include "engine/tween/wait_for_tween.h"

namespace pawpair::engine {
namespace {

// The members are initialized in this order, and the order matters: the tile comes from the
// driver's world and the transform from the tile. Each test gets a fresh set.
struct TweenTest : ::testing::Test {
    HeadlessDriver driver;
    GameObject& tile = driver.world().CreateObject("tile");
    Transform& transform = tile.transform();
};

TEST_F(TweenTest, LocalAxisMoveFollowsItsEaseFrameByFrameAndCompletesOnce) {
    transform.SetLocalPosition({1, 2, 0});
    int completions = 0;
    Tweens::LocalMoveZ(transform, 4, 0.2f).SetEase(Ease::InBack).OnComplete([&] { ++completions; });
    struct Frame {
        int frame;
        float progress;
    };
    int ran = 0;
    // RunFrames takes a number of further frames, so the frames already run are subtracted: 1,
    // then 5, then 5, which stops one frame short of the end.
    for (Frame at : {Frame{1, 1 / 12.0f}, Frame{6, 0.5f}, Frame{11, 11 / 12.0f}}) {
        ran += driver.RunFrames(at.frame - ran);
        EXPECT_NEAR(transform.localPosition().z, 4 * Evaluate(Ease::InBack, at.progress), 1e-4f)
            << "frame " << at.frame;
        EXPECT_EQ(completions, 0);
    }
    transform.SetLocalPosition({7, 2, transform.localPosition().z});  // other axes stay free
    driver.Step();
    EXPECT_EQ(transform.localPosition(), (Vector3{7, 2, 4}));
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(Tweens::activeCount(), 0u);
    EXPECT_LT(Evaluate(Ease::InBack, 0.2f), 0);  // it first pulls the other way
}

TEST_F(TweenTest, YoyoRotationRocksForEverTheShortWayRound) {
    transform.SetLocalEulerAngles({0, 0, -20});
    // From -20, or 340 if the angle is read back that way, the shortest turn to 20 is +40, through
    // 0. The far way round would pass through 180.
    Tween rock = Tweens::LocalRotate(transform, {0, 0, 20}, 1.0f)
                     .SetEase(Ease::InOutQuad)
                     .SetLoops(-1, LoopType::Yoyo);
    // Maps angles above 180 to negative ones, so 340 compares as -20.
    auto z = [&] {
        float angle = transform.localEulerAngles().z;
        return angle > 180 ? angle - 360 : angle;
    };
    driver.RunFrames(30);
    EXPECT_NEAR(z(), 0, 1e-3f);
    driver.RunFrames(30);
    EXPECT_NEAR(z(), 20, 1e-3f);
    // A loop is 60 frames. Frame 105 is three quarters through the second one, which runs back
    // from 20.
    driver.RunFrames(45);
    EXPECT_NEAR(z(), 20 - 40 * Evaluate(Ease::InOutQuad, 0.75f), 1e-3f);
    driver.RunFrames(15);
    EXPECT_NEAR(z(), -20, 1e-3f);
    EXPECT_TRUE(rock.IsActive());

    bool completed = false;
    rock.OnComplete([&] { completed = true; });
    // Frame 135 is in the third loop, which runs forward again, so completing it lands on 20 and
    // not on -20.
    driver.RunFrames(15);
    EXPECT_EQ(Tweens::Kill(transform, true), 1);
    EXPECT_NEAR(z(), 20, 1e-3f);  // the end of the loop it was in
    EXPECT_TRUE(completed);
    EXPECT_FALSE(rock.IsActive());
}

TEST_F(TweenTest, RestartLoopsBeyondAFullTurnCompleteAfterTheirLastLoop) {
    bool completed = false;
    // With the shortest way a turn of 360 would come to 0 and nothing would move.
    Tweens::LocalRotate(transform, {0, 0, 360}, 0.2f, RotateMode::Beyond360)
        .SetEase(Ease::Linear)
        .SetLoops(3)
        .OnComplete([&] { completed = true; });
    driver.RunFrames(3);
    EXPECT_NEAR(transform.localEulerAngles().z, 90, 1e-3f);
    // Frame 15 is frame 3 of the second loop, so the angle is again a quarter turn. Three loops of
    // 12 frames end at frame 36, one after the 35 run below.
    driver.RunFrames(12);
    EXPECT_NEAR(transform.localEulerAngles().z, 90, 1e-3f);
    driver.RunFrames(20);
    EXPECT_FALSE(completed);
    driver.Step();
    EXPECT_TRUE(completed);
}

TEST_F(TweenTest, ScaleShakeStaysWithinItsStrengthFadesAndEndsAtRest) {
    // Must come before ShakeScale, which draws its whole path when it is called.
    driver.world().Service<RandomStreams>().Seed(5);
    transform.SetLocalScale(Vector3::One() * 0.63f);
    bool completed = false;
    // 10 shakes a second for 0.2 s make two segments: out to one offset and back. Fading halves
    // that offset, so it peaks at frame 6 with at most 0.1 on an axis, and frames 7 to 11 only
    // shrink.
    Tweens::ShakeScale(transform, 0.2f, Vector3::One() * 0.2f, 10, 90, true).OnComplete([&] {
        completed = true;
    });
    float largest = 0;
    float largestLate = 0;
    for (int frame = 1; frame < 12; ++frame) {
        driver.Step();
        Vector3 offset = transform.localScale() - Vector3::One() * 0.63f;
        float reach = std::max({std::abs(offset.x), std::abs(offset.y), std::abs(offset.z)});
        EXPECT_LE(reach, 0.2f + 1e-5f);
        (frame <= 6 ? largest : largestLate) = std::max(frame <= 6 ? largest : largestLate, reach);
    }
    EXPECT_GT(largest, 0.01f);
    EXPECT_LT(largestLate, largest);
    driver.Step();
    EXPECT_TRUE(completed);
    EXPECT_TRUE(Near(transform.localScale(), Vector3::One() * 0.63f, 1e-6f));
}

TEST_F(TweenTest, UnscaledFreeTweenRunsWhileGameTimeStandsStill) {
    float t = 0;
    Tweens::To([&] { return t; }, [&](float value) { t = value; }, 1, 5)
        .SetEase(Ease::OutQuint)
        .SetIgnoreTimeScale();
    float frozen = 0;
    Tweens::To([&] { return frozen; }, [&](float value) { frozen = value; }, 1, 5);
    // Set after both tweens were made, and it still holds back the one that follows game time.
    Time::SetTimeScale(0);
    driver.RunFrames(150);
    EXPECT_NEAR(t, Evaluate(Ease::OutQuint, 0.5f), 1e-4f);
    driver.RunFrames(150);
    EXPECT_EQ(t, 1.0f);
    EXPECT_EQ(frozen, 0.0f);
}

TEST_F(TweenTest, WhileTheApplicationIsPausedOnlyUnscaledTweensMove) {
    Tweens::LocalMoveX(transform, 1, 1).SetEase(Ease::Linear);
    float unscaled = 0;
    Tweens::To([&] { return unscaled; }, [&](float value) { unscaled = value; }, 1, 1)
        .SetEase(Ease::Linear)
        .SetIgnoreTimeScale();
    driver.Pause();
    driver.RunFrames(30);
    EXPECT_EQ(transform.localPosition().x, 0.0f);
    EXPECT_NEAR(unscaled, 0.5f, 1e-4f);
    driver.Resume();
    // The scaled tween goes on from where it stood, without catching up on the 30 paused frames.
    driver.RunFrames(30);
    EXPECT_NEAR(transform.localPosition().x, 0.5f, 1e-4f);
    EXPECT_EQ(unscaled, 1.0f);
}

// Gives Fade the pair of accessors it needs: alpha() to read the start value and SetAlpha() to
// write.
struct Panel : Component {
    float value = 1;
    float alpha() const { return value; }
    void SetAlpha(float alpha) { value = alpha; }
};

TEST_F(TweenTest, FadeMovesAlphaAndTweensOfADestroyedTargetEndUntouched) {
    Panel& panel = tile.AddComponent<Panel>();
    Tweens::Fade(panel, 0, 0.5f).SetEase(Ease::Linear);
    driver.RunFrames(15);
    EXPECT_NEAR(panel.value, 0.5f, 1e-4f);

    int touched = 0;
    GameObject& doomed = driver.world().CreateObject("doomed");
    Tweens::Scale(doomed.transform(), 2, 1).OnComplete([&] { ++touched; });
    Tweens::To([] { return 0.0f; }, [&](float) { ++touched; }, 1, 1).SetTarget(doomed);
    Destroy(doomed);
    driver.Step();
    // Read only after the frame that follows Destroy, so what is written up to then does not
    // count. The 60 frames after it would be enough for either tween to finish if it were still
    // running.
    int before = touched;
    driver.RunFrames(60);
    EXPECT_EQ(touched, before);
    EXPECT_EQ(Tweens::activeCount(), 0u);
    EXPECT_EQ(panel.value, 0.0f);

    Tween fade = Tweens::Fade(panel, 1, 1);
    bool called = false;
    fade.OnComplete([&] { called = true; });
    driver.Step();
    float stoppedAt = panel.value;
    // Without completion the value stays where the last frame left it and the callback is dropped.
    fade.Kill();
    driver.RunFrames(10);
    EXPECT_EQ(panel.value, stoppedAt);
    EXPECT_FALSE(called);
}

// The handle is taken by value, so the coroutine keeps its own copy while suspended.
// `resumedAtFrame` is only a pointer and must outlive the routine.
Routine WaitThenMark(Tween tween, int* resumedAtFrame) {
    co_await WaitForTween(tween);
    *resumedAtFrame = static_cast<int>(Time::frameCount());
}

// Run under the asan preset this also guards the g++ 12 double destruction of capturing lambdas
// in co_await expressions, which WaitForTween exists to avoid.
TEST_F(TweenTest, ARoutineWaitingForATweenGoesOnInTheFrameAfterItEnds) {
    int resumed = -1;
    Tween grow = Tweens::Scale(transform, 2, 0.1f);  // ends in the 6th frame
    Routines::StartGlobal(WaitThenMark(grow, &resumed));
    driver.RunFrames(6);
    EXPECT_FALSE(grow.IsActive());
    // The tween ended in this frame, but the routine sees that only in the next one.
    EXPECT_EQ(resumed, -1);
    driver.Step();
    EXPECT_EQ(resumed, 7);

    int afterKill = -1;
    Tween endless = Tweens::Scale(transform, 3, 1.0f).SetLoops(-1);
    Routines::StartGlobal(WaitThenMark(endless, &afterKill));
    // These are frames 8 and 9. The kill comes between frames, so the routine goes on in frame 10,
    // although the endless tween would never have ended by itself.
    driver.RunFrames(2);
    endless.Kill();
    driver.Step();
    EXPECT_EQ(afterKill, 10);
}

TEST(Tween, ATweenOnAnOlderWorldsObjectMovesAndDiesWithThatWorld) {
    World older;
    Transform& moved = older.CreateObject("tile").transform();
    World newer;  // current from here on
    Tweens::LocalMoveX(moved, 1, 1).SetEase(Ease::Linear);
    // Stepping the current world must not move the tween. Only the older world, which owns the
    // transform, advances it: 0.5 s of 1 s gives 0.5.
    newer.Step(0.5f);
    EXPECT_EQ(moved.localPosition().x, 0.0f);
    older.Step(0.5f);
    EXPECT_NEAR(moved.localPosition().x, 0.5f, 1e-6f);
    EXPECT_EQ(Tweens::Kill(moved), 1);
}

}  // namespace
}  // namespace pawpair::engine
