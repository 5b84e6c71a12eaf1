/*
 * Drives the scene switcher through whole scene loads on a headless world. The fixture registers
 * three small scenes whose controllers record their Initialize calls in a shared list, and the
 * tests start switches, step frames and compare that list with the switcher's state. Further tests
 * cover the loading bar, and a separate one uses a real store file to see when its contents reach
 * the disk.
 */
#include "game/framework/scene/scene_manager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "engine/backend/headless/headless_driver.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/routine/routines.h"
#include "engine/services/run_services.h"
#include "engine/store/key_value_store.h"
#include "game/common/difficult_level.h"
#include "game/common/prefs_store.h"
#include "game/framework/scene/i_scene.h"
#include "game/framework/scene/loading_bar.h"

namespace pawpair::framework {
namespace {

using engine::Routines;
using engine::Scenes;
using ::testing::ElementsAre;

// Every Initialize call of a scene controller, by scene, in order.
struct Initialization {
    std::string scene;
    GeneralOptions options;
};
// The engine creates the controllers, so they reach the list through this function instead of a
// reference from the test. Being static it outlives each test, and the fixture has to clear it.
std::vector<Initialization>& Initializations() {
    static std::vector<Initialization> calls;
    return calls;
}

struct Controller : engine::Component, IScene {
    engine::Routine Initialize(GeneralOptions options) override {
        // Recorded before the first wait, so the entry is there as soon as the routine has begun.
        Initializations().push_back({gameObject().name(), std::move(options)});
        co_await engine::NextFrame();
    }
};

class SceneManagerTest : public ::testing::Test {
  protected:
    SceneManagerTest() {
        Initializations().clear();
        // The switcher's root comes last: a root that moves to the survivors in its Awake during a
        // load keeps the engine from activating the root after it.
        Scenes::Register("Home", [](engine::GameObject& root) {
            root.AddComponent<Controller>();
            // Each load of Home creates another switcher; the first one stays and the later ones
            // remove themselves.
            root.scene()->CreateRoot("SceneManager").AddComponent<SceneManager>();
        });
        Scenes::Register("TimeModeScene",
                         [](engine::GameObject& root) { root.AddComponent<Controller>(); });
        // No controller, so reaching this scene adds nothing to the list.
        Scenes::Register("Tutorial", [](engine::GameObject&) {});
        // Loaded directly, not through the switcher, so Home's controller gets no Initialize call
        // and the list is still empty when a test begins.
        Scenes::Load("Home");
        manager = SceneManager::Instance();
    }

    // Steps until the scene switcher is back to Normal; false if it never is.
    bool FinishSwitch() {
        // The limit makes a switch that hangs fail the test instead of looping forever. A step
        // comes before each look at the state, so at least one frame passes.
        for (int frame = 0; frame < 60; ++frame) {
            driver.Step();
            if (manager->state() == SceneManagerState::Normal) {
                return true;
            }
        }
        return false;
    }

    engine::HeadlessDriver driver;
    SceneManager* manager = nullptr;
};

TEST_F(SceneManagerTest, AManagedSwitchHandsTheBagWithThePreviousSceneToTheNewController) {
    ASSERT_NE(manager, nullptr);
    // The bag already holds a "previousScene"; the switcher has to overwrite it with "Home", which
    // is why the count below stays at 2.
    auto options = GeneralOptions::Create(
        {"difficultLevel", DifficultLevel::Hard, "previousScene", std::string{"Elsewhere"}});
    engine::RoutineHandle switching =
        Routines::StartGlobal(manager->LoadSceneAsync("TimeModeScene", options));

    // No frame has been stepped yet: the routine runs up to its first wait inside StartGlobal, and
    // the state is set before that.
    EXPECT_EQ(manager->state(), SceneManagerState::InTransition);
    EXPECT_EQ(manager->nextScene(), "TimeModeScene");
    ASSERT_TRUE(FinishSwitch());
    EXPECT_EQ(Scenes::activeSceneName(), "TimeModeScene");
    EXPECT_EQ(manager->mCurScene(), "TimeModeScene");
    EXPECT_EQ(manager->nextScene(), "");
    EXPECT_FALSE(manager->sceneOptions().has_value());

    ASSERT_EQ(Initializations().size(), 1u);
    const Initialization& init = Initializations().front();
    EXPECT_EQ(init.scene, "TimeModeScene");
    EXPECT_EQ(init.options.Count(), 2u);
    EXPECT_EQ(init.options.Get<DifficultLevel>("difficultLevel"), DifficultLevel::Hard);
    EXPECT_EQ(init.options.Get<std::string>("previousScene"), "Home");

    // Update completes the switch, while the routine looks at the load only every 0.5 s and may
    // still be asleep. One more interval lets it see the finished load and end.
    driver.RunSeconds(SceneManager::kLoadPollSeconds);
    EXPECT_FALSE(switching.IsRunning());
}

TEST_F(SceneManagerTest, ASwitchWithoutOptionsDeliversOnlyThePreviousScene) {
    Routines::StartGlobal(manager->LoadSceneAsync("TimeModeScene"));
    ASSERT_TRUE(FinishSwitch());
    ASSERT_EQ(Initializations().size(), 1u);
    EXPECT_EQ(Initializations().front().options.Count(), 1u);
    EXPECT_EQ(Initializations().front().options.Get<std::string>("previousScene"), "Home");
}

TEST_F(SceneManagerTest, ARequestDuringASwitchIsDroppedAndTheFirstSwitchCompletes) {
    Routines::StartGlobal(manager->LoadSceneAsync("TimeModeScene"));
    driver.Step();
    engine::RoutineHandle dropped = Routines::StartGlobal(manager->LoadSceneAsync("Tutorial"));
    // A dropped request returns before its first wait, so its routine is over at once.
    EXPECT_FALSE(dropped.IsRunning());
    EXPECT_EQ(manager->nextScene(), "TimeModeScene");

    ASSERT_TRUE(FinishSwitch());
    // Extra frames give a request that had been queued instead of dropped the time to show itself.
    driver.RunFrames(10);
    EXPECT_EQ(Scenes::activeSceneName(), "TimeModeScene");
    EXPECT_EQ(Initializations().size(), 1u);

    // Once back to Normal the switcher takes requests again; a scene without a controller on its
    // root is simply reached.
    Routines::StartGlobal(manager->LoadSceneAsync("Tutorial"));
    ASSERT_TRUE(FinishSwitch());
    EXPECT_EQ(manager->mCurScene(), "Tutorial");
    EXPECT_EQ(Initializations().size(), 1u);
}

// Asks for the home screen as soon as it is started, as a game that cannot deal its board does.
struct LeavingController : engine::Component, IScene {
    engine::Routine Initialize(GeneralOptions) override {
        // Works from inside Initialize because the switcher has returned to Normal and cleared its
        // fields before it starts the controller; otherwise this request would be dropped.
        Routines::StartGlobal(SceneManager::Instance()->LoadSceneAsync("Home"));
        co_await engine::NextFrame();
    }
};

TEST_F(SceneManagerTest, AControllerThatSwitchesOnAtOnceIsTakenThere) {
    // Takes the place of the fixture's Tutorial, which has no controller.
    Scenes::Register("Tutorial",
                     [](engine::GameObject& root) { root.AddComponent<LeavingController>(); });
    Routines::StartGlobal(manager->LoadSceneAsync("Tutorial"));
    // Once in the tutorial the switcher goes straight on to the home screen.
    for (int frame = 0; frame < 120 && Scenes::activeSceneName() != "Home"; ++frame) {
        driver.Step();
    }
    // The second switch begins in the same Update that completes the first, so no step ends on
    // Normal in between and this waits for both.
    ASSERT_TRUE(FinishSwitch());
    EXPECT_EQ(Scenes::activeSceneName(), "Home");
    // Only Home's controller records its call; LeavingController does not.
    ASSERT_EQ(Initializations().size(), 1u);
    EXPECT_EQ(Initializations().front().options.Get<std::string>("previousScene"), "Tutorial");
}

TEST_F(SceneManagerTest, TheLoadingBarFollowsTheLoadAndNeverMovesBack) {
    auto bar = engine::GameObject::Create("LoadingBar");
    // The child is made before the LoadingBar component, whose Awake looks for it.
    engine::Image& fill =
        bar->CreateChild(LoadingBar::kProgressChild).AddComponent<engine::Image>();
    // The bar only raises the fill, so an image that began fuller would hide the early steps.
    fill.SetFillAmount(0);
    auto& loadingBar = bar->AddComponent<LoadingBar>();
    // Placed among the persistent objects so that the scene load does not take the bar away.
    driver.world().persistentScene().AddRoot(std::move(bar));
    ASSERT_EQ(loadingBar.progressImg(), &fill);

    Routines::StartGlobal(
        manager->LoadSceneAsync("TimeModeScene", std::nullopt, LoadSceneMode::Single, loadingBar));
    std::vector<float> fills;
    // At most ten samples, so a switch that never ends cannot keep the loop going.
    while (manager->state() == SceneManagerState::InTransition && fills.size() < 10) {
        driver.Step();
        fills.push_back(fill.fillAmount());
    }
    // One sample per step. The last is 1 because Update fills the bar before it checks whether the
    // load is done, so the completing frame still counts.
    EXPECT_THAT(fills, ElementsAre(0.0f, 0.25f, 0.5f, 0.75f, 1.0f));

    loadingBar.FillAmount(0.5f);
    EXPECT_EQ(fill.fillAmount(), 1.0f);
}

TEST_F(SceneManagerTest, AnUnknownSceneIsReportedAndDoesNotBlockLaterSwitches) {
    engine::ScopedLogCapture log;
    Routines::StartGlobal(manager->LoadSceneAsync("Nowhere"));
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error, "Scenes : no scene named Nowhere is registered"));
    // LoadSceneAsync returns on an unknown name before it touches any field, so neither the state
    // nor the options have changed.
    EXPECT_EQ(manager->state(), SceneManagerState::Normal);
    EXPECT_FALSE(manager->sceneOptions().has_value());

    Routines::StartGlobal(manager->LoadSceneAsync("TimeModeScene"));
    ASSERT_TRUE(FinishSwitch());
    EXPECT_EQ(Scenes::activeSceneName(), "TimeModeScene");
}

TEST_F(SceneManagerTest, TheFirstSwitcherSurvivesLoadsAndLaterOnesDestroyThemselves) {
    // A weak reference, so the check below can tell whether the first switcher was destroyed.
    engine::WeakRef<SceneManager> first = manager;
    Routines::StartGlobal(manager->LoadSceneAsync("TimeModeScene"));
    ASSERT_TRUE(FinishSwitch());
    // Coming back to Home creates a second switcher, which has to give way to the first.
    Routines::StartGlobal(manager->LoadSceneAsync("Home"));
    ASSERT_TRUE(FinishSwitch());
    driver.Step();

    EXPECT_TRUE(first);
    EXPECT_EQ(SceneManager::Instance(), first.Get());
    EXPECT_EQ(engine::FindObjectsOfType<SceneManager>().size(), 1u);
    // One call for TimeModeScene and one for the return to Home.
    EXPECT_EQ(Initializations().size(), 2u);
}

// Whether `key` is in the store's database file itself, as a copy of the file without its
// write-ahead log shows: only a flush puts it there.
bool IsOnDisk(const std::filesystem::path& storeFile, const char* key) {
    std::filesystem::path copyFolder = storeFile.parent_path() / "copy";
    // copy_file fails when its target exists, so the copy from the previous check has to go first.
    std::filesystem::remove_all(copyFolder);
    std::filesystem::create_directories(copyFolder);
    std::filesystem::copy_file(storeFile, copyFolder / storeFile.filename());
    return engine::KeyValueStore::Open(copyFolder / storeFile.filename())->HasKey(key);
}

TEST(SceneManagerStore, PausingResumingAndQuittingFlushTheStoreToDisk) {
    // The process id keeps test runs that overlap out of each other's folder.
    std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                   ("pawpair-scene-flush-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::path storeFile = folder / "prefs.sqlite";
    {
        // The inner block ends the driver's life before the folder is removed.
        engine::HeadlessDriver driver;
        auto store = engine::KeyValueStore::Open(storeFile);
        ASSERT_NE(store, nullptr);
        // The store moves into the world's services, where the writes through PrefsStore below
        // reach it.
        driver.world().Service<engine::RunServices>().Install(std::move(store));
        driver.world().CreateObject("SceneManager").AddComponent<SceneManager>();
        struct Case {
            const char* key;
            void (engine::HeadlessDriver::*notify)();
        };
        // Each notification gets a key of its own, because a key flushed by an earlier one would
        // already be on disk. Every key is checked twice: absent from the file after the write,
        // present after the notification.
        for (Case c : {Case{"WRITTEN_BEFORE_PAUSE", &engine::HeadlessDriver::Pause},
                       Case{"WRITTEN_BEFORE_RESUME", &engine::HeadlessDriver::Resume},
                       Case{"WRITTEN_BEFORE_QUIT", &engine::HeadlessDriver::Quit}}) {
            PrefsStore::SetInt(c.key, 1);
            EXPECT_FALSE(IsOnDisk(storeFile, c.key)) << c.key;
            (driver.*c.notify)();
            EXPECT_TRUE(IsOnDisk(storeFile, c.key)) << c.key;
        }
    }
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace pawpair::framework
