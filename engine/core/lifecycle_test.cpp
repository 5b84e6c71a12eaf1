/*
 * Checks the order of component callbacks by comparing whole journals, so a missing, extra or
 * misplaced call fails a test. Recorders append each hook they receive to a shared list; the tests
 * change the scene, call Step on a headless driver to run a frame, and read the journal after each
 * stage. Calls that come at once are checked before a Step, deferred ones after it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/backend/headless/headless_driver.h"
#include "engine/core/lifecycle_recorder_test_support.h"
#include "engine/core/world.h"

namespace pawpair::engine {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testing::Recorder;
using Lines = std::vector<std::string>;

// A parent "P" with recorders a and b, and a child "C" with recorder c, built detached so that
// nothing is called before the tree enters the scene.
struct Family {
    GameObject* parent;
    GameObject* child;
};

Family AddFamily(World& world, Lines& journal) {
    auto parent = GameObject::Create("P");
    parent->AddComponent<Recorder>(journal, "a");
    parent->AddComponent<Recorder>(journal, "b");
    GameObject& child = parent->CreateChild("C");
    child.AddComponent<Recorder>(journal, "c");
    // Adding components to a detached tree must call nothing; AddRoot below is what wakes a, b and
    // c.
    EXPECT_THAT(journal, IsEmpty());
    GameObject& added = world.activeScene().AddRoot(std::move(parent));
    return {&added, &child};
}

Lines Take(Lines& journal) {
    // Leaves the journal empty, so the next expectation sees only the calls made since this Take.
    return std::exchange(journal, {});
}

TEST(Lifecycle, OrderThroughActivationFramesDeactivationAndDestruction) {
    Lines journal;  // outlives the driver, whose teardown still writes to it
    HeadlessDriver driver;
    Family family = AddFamily(driver.world(), journal);
    // Each component is awoken and enabled before the next one is touched, unlike Start below,
    // which finishes for all three before the first Update.
    EXPECT_THAT(Take(journal), ElementsAre("a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable",
                                           "c.Awake", "c.OnEnable"));

    driver.Step();
    EXPECT_THAT(Take(journal),
                ElementsAre("a.Start", "b.Start", "c.Start", "a.Update", "b.Update", "c.Update",
                            "a.LateUpdate", "b.LateUpdate", "c.LateUpdate"));

    family.parent->SetActive(false);
    // No Step is needed: SetActive delivers OnDisable before it returns.
    EXPECT_THAT(Take(journal), ElementsAre("c.OnDisable", "b.OnDisable", "a.OnDisable"));
    EXPECT_FALSE(family.child->activeInHierarchy());
    EXPECT_TRUE(family.child->activeSelf());
    driver.Step();
    EXPECT_THAT(Take(journal), IsEmpty());

    family.parent->SetActive(true);
    // awoken_ and started_ outlive the deactivation, so neither Awake nor Start comes back.
    EXPECT_THAT(Take(journal), ElementsAre("a.OnEnable", "b.OnEnable", "c.OnEnable"));

    Destroy(*family.parent);
    driver.Step();
    // Destroy only queues, so the tree still gets a full Update and LateUpdate; then all three
    // OnDisable calls precede the first OnDestroy.
    EXPECT_THAT(Take(journal),
                ElementsAre("a.Update", "b.Update", "c.Update", "a.LateUpdate", "b.LateUpdate",
                            "c.LateUpdate", "c.OnDisable", "b.OnDisable", "a.OnDisable",
                            "c.OnDestroy", "b.OnDestroy", "a.OnDestroy"));
    EXPECT_EQ(driver.world().activeScene().rootCount(), 0u);
}

TEST(Lifecycle, InactiveChildStaysAsleepUntilItIsActivated) {
    Lines journal;  // outlives the driver, whose teardown still writes to it
    HeadlessDriver driver;
    auto parent = GameObject::Create("P");
    GameObject& child = parent->CreateChild("C");
    // Switched off while detached, so adding the root finds C inactive and c gets no Awake.
    child.SetActive(false);
    child.AddComponent<Recorder>(journal, "c");
    driver.world().activeScene().AddRoot(std::move(parent));
    driver.Step();
    EXPECT_THAT(Take(journal), IsEmpty());

    child.SetActive(true);
    EXPECT_THAT(Take(journal), ElementsAre("c.Awake", "c.OnEnable"));
    driver.Step();
    EXPECT_THAT(Take(journal), ElementsAre("c.Start", "c.Update", "c.LateUpdate"));
}

TEST(Lifecycle, ComponentAddedToInactiveObjectWakesOnFirstActivation) {
    Lines journal;  // outlives the driver, whose teardown still writes to it
    HeadlessDriver driver;
    GameObject& object = driver.world().CreateObject("O");
    object.SetActive(false);
    auto& recorder = object.AddComponent<Recorder>(journal, "r");
    driver.Step();
    EXPECT_THAT(journal, IsEmpty());
    EXPECT_FALSE(recorder.isActiveAndEnabled());

    object.SetActive(true);
    EXPECT_THAT(Take(journal), ElementsAre("r.Awake", "r.OnEnable"));
    driver.Step();
    EXPECT_THAT(Take(journal), ElementsAre("r.Start", "r.Update", "r.LateUpdate"));
}

TEST(Lifecycle, DisabledComponentAwakesButStartsOnlyOnceEnabled) {
    Lines journal;  // outlives the driver, whose teardown still writes to it
    HeadlessDriver driver;
    auto object = GameObject::Create("O");
    // The object is active, so Awake runs on entering the scene, but with the component disabled
    // Enable is not reached and no Start is queued.
    object->AddComponent<Recorder>(journal, "r").SetEnabled(false);
    auto& recorder = *object->GetComponent<Recorder>();
    driver.world().activeScene().AddRoot(std::move(object));
    driver.Step();
    EXPECT_THAT(Take(journal), ElementsAre("r.Awake"));

    recorder.SetEnabled(true);
    driver.Step();
    recorder.SetEnabled(false);
    recorder.SetEnabled(true);
    driver.Step();
    EXPECT_THAT(Take(journal),
                ElementsAre("r.OnEnable", "r.Start", "r.Update", "r.LateUpdate", "r.OnDisable",
                            "r.OnEnable", "r.Update", "r.LateUpdate"));
}

TEST(Lifecycle, ObjectsAddedDuringTheWalkStartNextFrameAndDestroyedOnesFinishTheFrame) {
    Lines journal;  // outlives the driver, whose teardown still writes to it
    HeadlessDriver driver;
    World& world = driver.world();
    auto& spawner = world.CreateObject("S").AddComponent<Recorder>(journal, "s");
    auto& victim = world.CreateObject("V").AddComponent<Recorder>(journal, "v");
    driver.Step();
    Take(journal);

    spawner.onUpdate = [&] {
        // n joins live_ past the count this walk fixed at its start, and it has not started, so
        // its first Update and LateUpdate come next frame.
        world.CreateObject("N").AddComponent<Recorder>(journal, "n");
        // V is queued before the spawner component, which is why v goes first in the teardown
        // although s was enabled first.
        Destroy(victim.gameObject());
        Destroy(spawner);
        spawner.onUpdate = nullptr;
    };
    WeakRef<Recorder> watched = &victim;
    driver.Step();
    EXPECT_THAT(Take(journal), ElementsAre("s.Update", "n.Awake", "n.OnEnable", "v.Update",
                                           "s.LateUpdate", "v.LateUpdate", "v.OnDisable",
                                           "v.OnDestroy", "s.OnDisable", "s.OnDestroy"));
    // The queue and the graveyard are both emptied within the step, so the weak reference is
    // already null.
    EXPECT_FALSE(watched);

    driver.Step();
    EXPECT_THAT(Take(journal), ElementsAre("n.Start", "n.Update", "n.LateUpdate"));
    EXPECT_EQ(world.activeScene().rootCount(), 2u);  // S lost only its component
}

TEST(Lifecycle, DeactivationInsideACallbackIsDeliveredOnce) {
    Lines journal;  // outlives the driver, whose teardown still writes to it
    HeadlessDriver driver;
    Family family = AddFamily(driver.world(), journal);
    Take(journal);
    // c is last in the walk, so a and b have had their Update; the second SetActive finds nothing
    // to change, and LateUpdate finds nothing live.
    family.child->GetComponent<Recorder>()->onUpdate = [&] {
        family.parent->SetActive(false);
        family.parent->SetActive(false);
    };
    driver.Step();
    EXPECT_THAT(Take(journal),
                ElementsAre("a.Start", "b.Start", "c.Start", "a.Update", "b.Update", "c.Update",
                            "c.OnDisable", "b.OnDisable", "a.OnDisable"));
    EXPECT_EQ(driver.world().liveComponentCount(), 0u);
}

TEST(Lifecycle, ApplicationPauseResumeAndQuitReachLiveComponents) {
    Lines journal;  // outlives the driver, whose teardown still writes to it
    HeadlessDriver driver;
    driver.world().CreateObject("A").AddComponent<Recorder>(journal, "a");
    GameObject& asleep = driver.world().CreateObject("B");
    asleep.AddComponent<Recorder>(journal, "b");
    asleep.SetActive(false);
    Take(journal);

    // No frame has run yet, so a is live but not started; Pause and Resume still reach it because
    // ForEachLive does not check started_.
    driver.Pause();
    EXPECT_TRUE(Application::isPaused());
    driver.Resume();
    // The request is honoured at the end of the next frame: a still gets Start, Update and
    // LateUpdate before its Quit line, and RunFrames then runs nothing.
    Application::Quit();
    driver.Step();
    EXPECT_TRUE(driver.hasQuit());
    EXPECT_EQ(driver.RunFrames(5), 0);
    EXPECT_THAT(Take(journal), ElementsAre("a.Pause", "a.Resume", "a.Start", "a.Update",
                                           "a.LateUpdate", "a.Quit"));
}

TEST(Lifecycle, TeardownOfTheWorldDisablesAndDestroysEverything) {
    Lines journal;
    {
        // The block ends the driver before the journal is read. No frame ran, so a, b and c never
        // started, yet they get OnDisable and OnDestroy, which depend on live_ and awoken_
        // instead.
        HeadlessDriver driver;
        AddFamily(driver.world(), journal);
        Take(journal);
    }
    EXPECT_THAT(journal, ElementsAre("c.OnDisable", "b.OnDisable", "a.OnDisable", "c.OnDestroy",
                                     "b.OnDestroy", "a.OnDestroy"));
}

}  // namespace
}  // namespace pawpair::engine
