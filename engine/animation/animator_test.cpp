/*
 * Covers the choice of pose, the pose's clock, holds and the reporting of undeclared names. Tests
 * that only check the choice use a bare object, since declaring and setting select a pose without
 * a frame. Those that measure time create the pet in a HeadlessDriver's world, whose frames
 * advance it by 1/60 of a second each at normal time scale.
 */
#include "engine/animation/animator.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/backend/headless/headless_driver.h"
#include "engine/core/log.h"

namespace pawpair::engine {
namespace {

using Compare = AnimatorCompare;

TEST(Animator, ThePoseIsTheFirstWhoseConditionsAllHold) {
    auto object = GameObject::Create("pet");
    Animator& animator = object->AddComponent<Animator>();
    animator.AddInteger("speed");
    animator.AddInteger("held");
    animator.AddPose("Carried", {{"held", Compare::Equals, 1}});
    animator.AddPose("Run", {{"speed", Compare::Greater, 5}});
    animator.AddPose("Walk", {{"speed", Compare::Greater, 0}, {"held", Compare::NotEqual, 2}});
    animator.AddPose("Back", {{"speed", Compare::Less, 0}});
    animator.AddPose("Stand");
    struct Case {
        int32_t speed;
        int32_t held;
        const char* pose;
    };
    // The table's order decides {6, 1}: Carried and Run both hold, and Carried comes first. {3, 2}
    // fails Walk on its second condition and falls through to Stand. {5, 0} is Walk because
    // Greater is strict.
    for (const Case& c :
         {Case{0, 0, "Stand"}, Case{3, 0, "Walk"}, Case{6, 0, "Run"}, Case{6, 1, "Carried"},
          Case{3, 2, "Stand"}, Case{-1, 0, "Back"}, Case{5, 0, "Walk"}}) {
        // Between the two writes a mixed state may select another pose for a moment; no pose here
        // has a hold, so it cannot stick.
        animator.SetInteger("speed", c.speed);
        animator.SetInteger("held", c.held);
        EXPECT_EQ(animator.pose(), c.pose) << "speed " << c.speed << " held " << c.held;
        EXPECT_EQ(animator.GetInteger("speed"), c.speed);
    }
}

TEST(Animator, WithoutADefaultPoseAnUnmatchedValueShowsNone) {
    auto object = GameObject::Create("pet");
    Animator& animator = object->AddComponent<Animator>();
    animator.AddInteger("animation", 2);
    animator.AddPose("Idle", {{"animation", Compare::Equals, 0}});
    animator.AddPose("Walk", {{"animation", Compare::Equals, 2}});
    // The parameter started at 2, so Walk was entered as soon as it was added, without a
    // SetInteger.
    EXPECT_EQ(animator.pose(), "Walk");
    animator.SetInteger("animation", 1);
    EXPECT_EQ(animator.pose(), "");
    animator.SetInteger("animation", 0);
    EXPECT_EQ(animator.pose(), "Idle");
}

TEST(Animator, PoseTimeCountsGameTimeFromEnteringThePose) {
    HeadlessDriver driver;
    Animator& animator = driver.world().CreateObject("pet").AddComponent<Animator>();
    animator.AddInteger("animation");
    animator.AddPose("Walk", {{"animation", Compare::Equals, 2}});
    animator.AddPose("Idle");
    driver.RunFrames(30);
    // 30 frames of 1/60 second, counted from AddPose, which entered Idle.
    EXPECT_NEAR(animator.poseTime(), 0.5, 1e-4);
    animator.SetInteger("animation", 4);  // another value of the same pose: no new start
    driver.RunFrames(6);
    EXPECT_NEAR(animator.poseTime(), 0.6, 1e-4);
    animator.SetInteger("animation", 2);
    // Exactly 0, not nearly: entering a pose assigns the time, and no frame has run since.
    EXPECT_EQ(animator.poseTime(), 0);
    Time::SetTimeScale(0.5f);
    driver.RunFrames(12);
    // 12 frames at half speed: 12 / 60 x 0.5 = 0.1 seconds.
    EXPECT_NEAR(animator.poseTime(), 0.1, 1e-4);
}

// A walker writes walk or idle every frame; a jump set in between still plays its whole length.
TEST(Animator, AHeldPoseOutlastsOtherWritesForItsHold) {
    HeadlessDriver driver;
    Animator& animator = driver.world().CreateObject("pet").AddComponent<Animator>();
    animator.AddInteger("animation");
    animator.AddPose("Walk", {{"animation", Compare::Equals, 2}});
    animator.AddPose("Jump", {{"animation", Compare::Equals, 3}}, 0.5);
    animator.AddPose("Idle");
    // Writes before each step, so the value is already 2 when that step's Update may end the hold.
    auto walkFor = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            animator.SetInteger("animation", 2);
            driver.Step();
        }
    };
    animator.SetInteger("animation", 3);
    EXPECT_EQ(animator.pose(), "Jump");
    EXPECT_EQ(animator.poseHold(), 0.5);
    walkFor(10);
    animator.SetInteger("animation", 3);  // again while held: the jump goes on, not over
    // 10 + 19 = 29 frames, one short of the 30 that make up the 0.5 second hold. The pose time
    // checked below shows that the second write of 3 did not restart the jump.
    walkFor(19);
    EXPECT_EQ(animator.pose(), "Jump");
    EXPECT_NEAR(animator.poseTime(), 29 / 60.0, 1e-4);
    walkFor(1);
    EXPECT_EQ(animator.pose(), "Walk") << "the table is read again as the hold ends";
    EXPECT_EQ(animator.poseHold(), 0);

    // Still selected after its hold, it stays without starting over; left, it can start again.
    animator.SetInteger("animation", 3);
    // The hold ends at frame 30, but the table still yields Jump, so the clock runs on to 40
    // frames. The next write of 3 does not reset it either.
    driver.RunFrames(40);
    animator.SetInteger("animation", 3);
    EXPECT_EQ(animator.pose(), "Jump");
    EXPECT_NEAR(animator.poseTime(), 40 / 60.0, 1e-4);
    // The hold is already spent, so this write leaves Jump at once and the next one enters it
    // afresh.
    animator.SetInteger("animation", 0);
    EXPECT_EQ(animator.pose(), "Idle");
    animator.SetInteger("animation", 3);
    EXPECT_EQ(animator.poseTime(), 0);
}

TEST(Animator, UndeclaredParametersAreReportedAndChangeNothing) {
    auto object = GameObject::Create("pet");
    Animator& animator = object->AddComponent<Animator>();
    animator.AddInteger("animation", 3);
    animator.AddPose("Happy", {{"animation", Compare::Equals, 3}});
    // Capturing starts after the valid declarations, so the log must hold just the four reports
    // below, in the order of the calls.
    ScopedLogCapture log;
    // Were the second declaration to overwrite the first, the value would drop to 0 and Happy
    // would be lost.
    animator.AddInteger("animation", 0);
    // The condition's value would match, but "animaton" is not the declared name, so the whole
    // pose is refused.
    animator.AddPose("Walk", {{"animaton", Compare::Equals, 3}});
    animator.SetInteger("animaton", 2);
    EXPECT_EQ(animator.GetInteger("animaton"), 0);
    EXPECT_EQ(animator.GetInteger("animation"), 3);
    EXPECT_EQ(animator.pose(), "Happy");
    EXPECT_EQ(log.Lines(),
              (std::vector<LogLine>{
                  {LogLevel::Warning, "Animator::AddInteger : \"animation\" already added on pet"},
                  {LogLevel::Error,
                   "Animator::AddPose : pose \"Walk\" needs the undeclared parameter \"animaton\" "
                   "on pet"},
                  {LogLevel::Warning, "Animator::SetInteger : no parameter \"animaton\" on pet"},
                  {LogLevel::Warning, "Animator::GetInteger : no parameter \"animaton\" on pet"}}));
}

}  // namespace
}  // namespace pawpair::engine
