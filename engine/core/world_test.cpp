/*
 * Drives a world through a headless driver and checks how objects, scenes, frames and the clock
 * behave over time. Recorder components append their callbacks to a journal, so a test can compare
 * the exact order of events; clearing the journal after the setup leaves just the entries under
 * test. Destroy, and loads requested inside a frame or a callback, are deferred, so tests look at
 * the state both before and after the driver steps. Journals are declared ahead of the driver
 * because components still alive at teardown hold references to them.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <thread>

#include "engine/backend/headless/headless_driver.h"
#include "engine/core/build_info.h"
#include "engine/core/lifecycle_recorder_test_support.h"
#include "engine/core/log.h"
#include "engine/core/main_thread.h"
#include "engine/core/web_skip_test_support.h"
#include "engine/core/world.h"

namespace pawpair::engine {
namespace {

using ::testing::ElementsAre;
using testing::Recorder;

// Carries a number that tells instances apart, so a search result can be compared as a list of
// ids.
struct Marker : Component {
    explicit Marker(int value = 0) : id{value} {}
    int id;
};

TEST(WeakRef, ReadsEmptyOnceItsTargetIsFreedAtTheEndOfTheFrame) {
    HeadlessDriver driver;
    GameObject& parent = driver.world().CreateObject("parent");
    GameObject& child = parent.CreateChild("child");
    WeakRef<GameObject> parentRef = &parent;
    WeakRef<GameObject> childRef = &child;
    WeakRef<Marker> markerRef = &child.AddComponent<Marker>();
    // Converted from the typed reference rather than made from the object, to show that such a
    // reference empties together with its source.
    WeakRef<Component> asComponent = markerRef;
    // Taken once all three objects exist, so the last check is a difference and does not depend on
    // what else is alive.
    const size_t live = Object::LiveCount();

    Destroy(parent);
    // Called between frames, Destroy frees nothing until the next frame's Destruction phase, so
    // the references still resolve.
    EXPECT_TRUE(parentRef && childRef && markerRef);
    // The child was never passed to Destroy; it counts as destroying because its parent does.
    EXPECT_TRUE(child.isDestroying());
    EXPECT_FALSE(driver.world().CreateObject("other").isDestroying());
    driver.Step();
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(childRef);
    EXPECT_FALSE(markerRef);
    EXPECT_EQ(asComponent.Get(), nullptr);
    EXPECT_FALSE(WeakRef<Marker>{});
    // The parent, the child and the marker are gone; "other" came.
    EXPECT_EQ(Object::LiveCount(), live - 3 + 1);
}

TEST(Find, SearchesActiveObjectsOfBothScenesUnlessAskedForInactiveOnes) {
    HeadlessDriver driver;
    World& world = driver.world();
    GameObject& first = world.CreateObject("first");
    first.AddComponent<Marker>(1);
    GameObject& hidden = first.CreateChild("hidden");
    hidden.AddComponent<Marker>(2);
    // The component stays in place, so marker 2 drops out of the default searches and returns when
    // inactive objects are included.
    hidden.SetActive(false);
    GameObject& kept = world.CreateObject("kept");
    kept.AddComponent<Marker>(3);
    // Moves marker 3 out of the active scene. Searches visit the persistent scene second, so it
    // comes last in the lists below.
    DontDestroyOnLoad(kept);

    auto ids = [](const std::vector<Marker*>& markers) {
        std::vector<int> out;
        for (const Marker* marker : markers)
            out.push_back(marker->id);
        return out;
    };
    EXPECT_EQ(FindObjectOfType<Marker>()->id, 1);
    EXPECT_THAT(ids(FindObjectsOfType<Marker>()), ElementsAre(1, 3));
    EXPECT_THAT(ids(FindObjectsOfType<Marker>(true)), ElementsAre(1, 2, 3));
    EXPECT_EQ(first.GetComponentInChildren<Marker>()->id, 1);
    // Being the starting point of the search does not exempt an inactive object from the filter.
    EXPECT_EQ(hidden.GetComponentInChildren<Marker>(), nullptr);
    EXPECT_EQ(hidden.GetComponentInChildren<Marker>(true)->id, 2);
    EXPECT_EQ(FindObjectOfType<Recorder>(), nullptr);
}

TEST(Scenes, LoadingReplacesTheActiveSceneAndKeepsSurvivors) {
    std::vector<std::string> journal;  // outlives the driver
    HeadlessDriver driver;
    World& world = driver.world();
    world.CreateObject("old").AddComponent<Recorder>(journal, "old");
    GameObject& keeper = world.CreateObject("keeper");
    keeper.CreateChild("child").AddComponent<Recorder>(journal, "kept");
    DontDestroyOnLoad(keeper.GetChild(0));  // moves its whole tree
    journal.clear();

    auto next = std::make_unique<Scene>("Next");
    // The scene is in no world yet, so Awake is held back; the journal shows it only after the old
    // scene has been torn down.
    next->CreateRoot("Next").AddComponent<Recorder>(journal, "new");
    bool loaded = false;
    const uint64_t before = world.scenesLoaded();
    world.LoadScene(std::move(next), [&] { loaded = true; });
    // No step is needed: between frames and outside callbacks, LoadScene finishes, `onLoaded`
    // included, before it returns.
    EXPECT_TRUE(loaded);
    EXPECT_EQ(world.scenesLoaded(), before + 1);
    // No entry begins with "kept", since the load neither disables the survivor nor wakes it
    // again.
    EXPECT_THAT(journal,
                ElementsAre("old.OnDisable", "old.OnDestroy", "new.Awake", "new.OnEnable"));
    EXPECT_EQ(world.activeScene().name(), "Next");
    EXPECT_NE(world.activeScene().FindRoot("Next"), nullptr);
    EXPECT_EQ(world.persistentScene().FindRoot("keeper"), &keeper);
    EXPECT_TRUE(keeper.GetChild(0).activeInHierarchy());
}

// Marks its own object to survive loads as soon as it wakes, as the single-instance services do.
struct SurvivesLoads : Component {
    void Awake() override { DontDestroyOnLoad(gameObject()); }
};

TEST(Scenes, EveryRootWakesWhenAnEarlierOneMovesToThePersistentSceneInItsAwake) {
    std::vector<std::string> journal;  // outlives the driver
    HeadlessDriver driver;
    auto next = std::make_unique<Scene>("Next");
    // This root leaves the scene while the scene's roots are being woken. With roots [Service,
    // Next], its departure moves Next from index 0 + 1 to index 0, so a plain walk by index would
    // go on to index 1, find the end and never wake Next.
    next->CreateRoot("Service").AddComponent<SurvivesLoads>();
    next->CreateRoot("Next").AddComponent<Recorder>(journal, "root");
    driver.world().LoadScene(std::move(next));
    EXPECT_NE(driver.world().persistentScene().FindRoot("Service"), nullptr);
    EXPECT_THAT(journal, ElementsAre("root.Awake", "root.OnEnable"));
}

TEST(Scenes, LoadRequestedDuringAFrameWaitsForTheEndOfIt) {
    std::vector<std::string> journal;  // outlives the driver
    HeadlessDriver driver;
    World& world = driver.world();
    auto& requester = world.CreateObject("old").AddComponent<Recorder>(journal, "old");
    requester.onUpdate = [&] {
        auto next = std::make_unique<Scene>("Next");
        next->CreateRoot("Next");
        world.LoadScene(std::move(next));
        // The request is only queued while the component runs, so the old scene, which holds this
        // very component, is still active.
        EXPECT_EQ(world.activeScene().name(), "Untitled");
        requester.onUpdate = nullptr;
    };
    driver.Step();
    // The same step that took the request also applied it; no second frame was needed.
    EXPECT_EQ(world.activeScene().name(), "Next");
    EXPECT_EQ(journal.back(), "old.OnDestroy");
}

// Loads the next scene when the application is paused: outside any frame, but inside a walk.
struct PauseLoader : Component {
    void OnApplicationPause(bool) override {
        auto next = std::make_unique<Scene>("Paused");
        next->CreateRoot("Paused");
        World::Current().LoadScene(std::move(next));
    }
};

TEST(Scenes, LoadRequestedByACallbackBetweenFramesWaitsForTheCallbacksToEnd) {
    std::vector<std::string> journal;
    HeadlessDriver driver;
    World& world = driver.world();
    // Created ahead of "after", so the load is requested while that component is still waiting for
    // its own pause callback.
    world.CreateObject("loader").AddComponent<PauseLoader>();
    world.CreateObject("after").AddComponent<Recorder>(journal, "after");
    journal.clear();
    driver.Pause();
    // "after" hears the pause first and is torn down second. Applying the load at once would have
    // freed it in the middle of the walk.
    EXPECT_THAT(journal, ElementsAre("after.Pause", "after.OnDisable", "after.OnDestroy"));
    EXPECT_EQ(world.activeScene().name(), "Paused");
}

TEST(Hierarchy, ReparentingFollowsActivationAndRefusesCycles) {
    std::vector<std::string> journal;  // outlives the driver
    HeadlessDriver driver;
    World& world = driver.world();
    GameObject& off = world.CreateObject("off");
    off.SetActive(false);
    GameObject& mover = world.CreateObject("mover");
    mover.AddComponent<Recorder>(journal, "m");
    GameObject& grandchild = mover.CreateChild("child").CreateChild("grandchild");
    journal.clear();

    // The mover's own active flag is untouched, but below an inactive parent it is not active in
    // the hierarchy, and that is enough to disable its components.
    mover.SetParent(&off);
    EXPECT_THAT(journal, ElementsAre("m.OnDisable"));
    EXPECT_EQ(world.activeScene().rootCount(), 1u);
    mover.SetParent(nullptr);
    EXPECT_THAT(journal, ElementsAre("m.OnDisable", "m.OnEnable"));

    ScopedLogCapture capture;
    // The grandchild sits below the mover, so this would close a loop. The call is refused with
    // one logged line and the tree stays as it was.
    mover.SetParent(&grandchild);
    EXPECT_EQ(mover.parent(), nullptr);
    EXPECT_EQ(capture.Lines().size(), 1u);
    EXPECT_EQ(&grandchild.root(), &mover);
    EXPECT_EQ(grandchild.scene(), &world.activeScene());
}

TEST(Frame, PhasesRunInTheirOrderAroundComponentUpdates) {
    std::vector<std::string> journal;  // outlives the driver
    HeadlessDriver driver;
    World& world = driver.world();
    world.CreateObject("o").AddComponent<Recorder>(journal, "c");
    const char* names[] = {"Input",      "Update", "Routines",   "Tweens",     "LateUpdate",
                           "MainThread", "Render", "EndOfFrame", "Destruction"};
    // Systems are added from the last phase to the first, so the expected order cannot come from
    // the order of registration. The index is unsigned, hence the count from 9 down to 1 with 1
    // subtracted at each use.
    for (size_t phase = kFramePhaseCount; phase > 0; --phase) {
        world.AddSystem(static_cast<FramePhase>(phase - 1),
                        [&journal, name = names[phase - 1]] { journal.push_back(name); });
    }
    World::SystemId removed =
        world.AddSystem(FramePhase::Input, [&] { journal.push_back("gone"); });
    world.RemoveSystem(removed);
    MainThreadDispatcher::Enqueue([&] { journal.push_back("queued"); });
    journal.clear();
    driver.Step();
    // The world's own work in a phase comes before the added systems: c.Start and c.Update precede
    // "Update", and the queued action precedes "MainThread".
    EXPECT_THAT(journal, ElementsAre("Input", "c.Start", "c.Update", "Update", "Routines", "Tweens",
                                     "c.LateUpdate", "LateUpdate", "queued", "MainThread", "Render",
                                     "EndOfFrame", "Destruction"));
}

TEST(Frame, ClockCountsScaledAndUnscaledTime) {
    HeadlessDriver driver(0.02f);
    driver.RunFrames(2);
    Time::SetTimeScale(0.5f);
    // At 0.02 s a frame this is five frames, seven in all. Unscaled time is 7 * 0.02 = 0.14, and
    // scaled time is 2 * 0.02 + 5 * 0.01 = 0.09.
    driver.RunSeconds(0.1);
    EXPECT_EQ(Time::frameCount(), 7u);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 0.02f);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.01f);
    EXPECT_NEAR(Time::unscaledTime(), 0.14, 1e-6);
    EXPECT_NEAR(Time::time(), 0.09, 1e-6);
    // A negative scale becomes 0, so time can stop but not run backwards.
    Time::SetTimeScale(-1);
    EXPECT_EQ(Time::timeScale(), 0.0f);
}

TEST(Frame, NoGameTimePassesWhileTheApplicationIsPaused) {
    std::vector<std::string> journal;  // outlives the driver
    HeadlessDriver driver(0.02f);
    driver.world().CreateObject("o").AddComponent<Recorder>(journal, "c");
    Time::SetTimeScale(0.5f);
    driver.RunFrames(2);
    driver.Pause();
    journal.clear();
    driver.RunFrames(3);
    EXPECT_EQ(Time::deltaTime(), 0.0f);
    // Still the 2 * 0.01 from before the pause, while unscaled time has counted all five frames: 5
    // * 0.02 = 0.1.
    EXPECT_NEAR(Time::time(), 0.02, 1e-6);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 0.02f);
    EXPECT_NEAR(Time::unscaledTime(), 0.1, 1e-6);
    EXPECT_EQ(Time::timeScale(), 0.5f);
    // Pausing stops the clock, not the callbacks: Update ran in each of the three paused frames,
    // with a deltaTime of 0.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "c.Update"), 3);
    driver.Resume();
    driver.Step();
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.01f);
    EXPECT_NEAR(Time::time(), 0.03, 1e-6);
}

TEST(Application, CarriesVersionIdentifierAndFrameSettings) {
    HeadlessDriver driver;
    // One source for both: the build's settings.
    EXPECT_EQ(Application::version(), AppVersion());
    EXPECT_EQ(Application::identifier(), AppIdentifier());
    Application::SetTargetFrameRate(60);
    Application::SetVSyncCount(0);
    EXPECT_EQ(Application::targetFrameRate(), 60);
    EXPECT_EQ(Application::vSyncCount(), 0);
    EXPECT_FALSE(Application::isQuitRequested());
}

TEST(MainThreadDispatcher, ActionsQueuedFromOtherThreadsRunInTheNextFrameInOrder) {
    PAWPAIR_SKIP_ON_WEB("threads");
    HeadlessDriver driver;
    MainThreadHandle queue = driver.world().mainThread();
    std::vector<int> ran;  // touched by the main thread only
    std::thread::id mainThread = std::this_thread::get_id();
    bool allOnMain = true;
    std::vector<std::thread> workers;
    for (int worker = 0; worker < 4; ++worker) {
        // The worker number is copied because the loop changes it while the thread may still be
        // running.
        workers.emplace_back([&, worker] {
            for (int i = 0; i < 50; ++i) {
                // Packs worker and sequence into one number: worker 2 with i = 7 gives 207, which
                // splits back into 207 / 100 = 2 and 207 % 100 = 7. This holds as long as i stays
                // below 100.
                queue.Enqueue([&, value = worker * 100 + i] {
                    allOnMain = allOnMain && std::this_thread::get_id() == mainThread;
                    ran.push_back(value);
                });
            }
        });
    }
    for (auto& worker : workers)
        worker.join();
    // The workers have finished, yet nothing ran: enqueueing only stores the action, even with no
    // frame in progress.
    EXPECT_TRUE(ran.empty());
    driver.Step();
    ASSERT_EQ(ran.size(), 200u);
    EXPECT_TRUE(allOnMain);
    // Threads may interleave in any way, so order is checked within each worker's own values and
    // not across workers.
    for (int worker = 0; worker < 4; ++worker) {
        std::vector<int> own;
        for (int value : ran) {
            if (value / 100 == worker)
                own.push_back(value % 100);
        }
        EXPECT_TRUE(std::is_sorted(own.begin(), own.end()));
    }
}

}  // namespace
}  // namespace pawpair::engine
