/*
 * Steps a simulated engine world frame by frame and checks which game the home screen launches,
 * with which options, and what it leaves in the stored settings. The fixture registers game scenes
 * whose controllers append their options to one process-wide list, and templates for the dialogs
 * that the home screen opens. A test brings the screen up directly or through the scene switcher,
 * acts on it, steps the world until the switch has delivered, and then reads the list. Start-up
 * acts on what is stored, so tests of it fill the store before the screen is loaded. List and
 * store both outlive a scene load, so table-driven tests empty them between cases.
 */
#include "game/meta/home/home_scene.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/resources/resources.h"
#include "engine/routine/routines.h"
#include "engine/scene/scenes.h"
#include "engine/sdk/analytics/analytics_sdk.h"
#include "game/audio/audio_test_support.h"
#include "game/audio/sound_manager.h"
#include "game/common/prefs_store.h"
#include "game/flow/settings.h"
#include "game/framework/scene/i_scene.h"
#include "game/framework/scene/scene_manager.h"
#include "game/framework/ui/stack_ui.h"
#include "game/meta/pets/pet_ui.h"
#include "game/meta/tutorial/tutorial2.h"
#include "game/presentation/dialogs/pause_ui.h"

namespace pawpair {
namespace {

using ::testing::ElementsAre;

// One start of a game scene, as its controller saw it. The scene field holds the name of the
// controller's root object, which the tests compare with the registered scene name.
struct Launch {
    std::string scene;
    GeneralOptions options;
};
// A function-local static, because the controllers are created by scene builders that have no
// reference to the fixture. It keeps its contents from test to test until someone clears it.
std::vector<Launch>& Launches() {
    static std::vector<Launch> launches;
    return launches;
}

// Stands for a game scene's controller: notes the options it was started with.
struct RecordingController : engine::Component, framework::IScene {
    // Records before its first wait, so the launch is on the list from the routine's first step.
    // The co_await also makes the function a coroutine; without one the body would have to return
    // a Routine itself.
    engine::Routine Initialize(GeneralOptions options) override {
        Launches().push_back({gameObject().name(), std::move(options)});
        co_await engine::NextFrame();
    }
};

// Keeps event names in the order logged and drops their parameters, so a test can check both the
// sequence and that nothing else was logged.
struct RecordingAnalytics final : engine::AnalyticsService {
    void CustomEvent(const std::string& name, const engine::EventParameters&) override {
        events.push_back(name);
    }
    std::vector<std::string> events;
};

// A run with the scene switcher, a fresh store and game scenes that record their launch. The home
// scene is loaded by Enter, after a test has prepared the store.
class HomeSceneTest : public ::testing::Test {
  protected:
    HomeSceneTest() {
        // Launches recorded by an earlier test in the same process would otherwise end
        // FinishSwitch at once and spoil the counts.
        Launches().clear();
        if (const SoundManager* sounds = SoundManager::Instance()) {
            testing::RegisterCatalogueClips(*sounds);
        }
        // Only these two game scenes exist in the tests, the targets of the Time and Leisure
        // modes. The root passed to the builder receives the recording controller in place of a
        // real game.
        for (const char* scene : {"TimeModeScene", "LeisureModeScene"}) {
            engine::Scenes::Register(
                scene, [](engine::GameObject& root) { root.AddComponent<RecordingController>(); });
        }
        // Builds the least the home screen needs: itself, the Continue button it shows or hides,
        // and a stack to open frames on. The button is held weakly by the screen and belongs to
        // the root as its child.
        engine::Scenes::Register(kHomeScene, [](engine::GameObject& root) {
            auto& home = root.AddComponent<HomeScene>();
            home.playButton = root.CreateChild("PlayButton");
            root.CreateChild("StackUI").AddComponent<framework::StackUI>();
        });
        // The dialogs are built in code under the resource paths they are loaded by, so opening a
        // frame needs no asset. Each template returns a fresh object for its caller to own.
        engine::Resources::RegisterTemplate("PauseUI/PauseUI", [] {
            auto frame = engine::GameObject::Create("PauseUI");
            frame->AddComponent<PauseUI>();
            return frame;
        });
        engine::Resources::RegisterTemplate("PetUI/PetUI", [] {
            auto frame = engine::GameObject::Create("PetUI");
            frame->AddComponent<PetUI>();
            return frame;
        });
        engine::Resources::RegisterTemplate("Tutorial2/Tutorial2", [] {
            auto frame = engine::GameObject::Create("Tutorial2");
            frame->AddComponent<Tutorial2>();
            return frame;
        });
        services.world()
            .activeScene()
            .CreateRoot("SceneManager")
            .AddComponent<framework::SceneManager>();
        // Runs a frame with the switcher in place before a test loads its first scene.
        services.driver.RunFrames(1);
    }

    // Loads home without the switcher, so no switch is in progress and a press acts at once. With
    // a way of playing already stored, the pass-through has been claimed by the time this returns,
    // but the game scene may still be frames away. Null if no home screen exists, which callers
    // assert against.
    HomeScene* Enter() {
        engine::Scenes::Load(kHomeScene);
        services.driver.RunFrames(1);
        return engine::FindObjectOfType<HomeScene>();
    }

    // Home entered through the scene switcher from the scene `from`, as leaving a game does.
    HomeScene* EnterFrom(const char* from) {
        // A registered name brings its recording controller along. Any other name, such as
        // "Untitled", becomes an empty scene that has nothing but its name for the switcher to
        // report.
        if (engine::Scenes::IsRegistered(from)) {
            engine::Scenes::Load(from);
        } else {
            services.world().LoadScene(std::make_unique<engine::Scene>(from));
        }
        services.driver.RunFrames(1);
        // Drops whatever the scene being left may have recorded, so that from here on the list
        // holds only launches made by home. Callers therefore need no clear of their own.
        Launches().clear();
        // Run on the global runner because the switch replaces the active scene and must not end
        // with it.
        engine::Routines::StartGlobal(
            framework::SceneManager::Instance()->LoadSceneAsync(kHomeScene));
        for (int frame = 0; frame < 60 && !engine::FindObjectOfType<HomeScene>(); ++frame) {
            services.driver.RunFrames(1);
        }
        // The screen can be found before the switch into it is over, and presses made that early
        // are dropped. These frames carry it past that stage.
        services.driver.RunFrames(2);
        return engine::FindObjectOfType<HomeScene>();
    }

    // Steps until the running switch has handed its options over; at most a second.
    void FinishSwitch() {
        // Returns at once if a launch is already listed, so the list must be empty when the
        // awaited launch is asked for. When none is coming, all 60 frames run and the list stays
        // empty, which lets a test assert that nothing was launched.
        for (int frame = 0; frame < 60 && Launches().empty(); ++frame) {
            services.driver.RunFrames(1);
        }
    }

    // Declared first because members are initialised in declaration order: services refers into
    // it, and analytics is installed through services.
    testing::AudioWorld audio;
    testing::TestGameServices& services = audio.services;
    // The run's services take ownership of the recorder; the fixture only keeps a reference for
    // reading it.
    RecordingAnalytics& analytics =
        services.runServices().Install(std::make_unique<RecordingAnalytics>());
};

// Every stored way of playing and resume flag, at the run's first scene and entered from a game.
struct StartCase {
    // The way of playing put in the store before home is entered.
    int32_t saveMode;
    std::optional<int32_t> hasSave;  // none: never stored
    DifficultLevel difficulty;
    // Expected twice over: as the isSavedGame option of the launch, and as the visibility of
    // Continue when home is entered from a game.
    bool resumes;
};
// Three modes by three flag states. Difficulty follows the mode alone, Normal for 0 and Hard
// otherwise, and resuming needs a flag of exactly 1. So {1, 2} launches a Hard game from the
// beginning at a first scene, and shows no Continue after a game.
constexpr StartCase kStartCases[] = {
    {0, std::nullopt, DifficultLevel::Normal, false},
    {0, 1, DifficultLevel::Normal, true},
    {0, 2, DifficultLevel::Normal, false},  // a flag other than 1 is no save
    {1, std::nullopt, DifficultLevel::Hard, false},
    {1, 1, DifficultLevel::Hard, true},
    {1, 2, DifficultLevel::Hard, false},
    // A mode this screen never writes plays Hard, with the save set of its own digit.
    {2, std::nullopt, DifficultLevel::Hard, false},
    {2, 1, DifficultLevel::Hard, true},
    {2, 2, DifficultLevel::Hard, false},
};

// Labels a case in failure output; the first row reads "SAVE_MODE 0, HAS_SAVE absent".
std::string NameOf(const StartCase& c) {
    return "SAVE_MODE " + std::to_string(c.saveMode) + ", HAS_SAVE " +
           (c.hasSave ? std::to_string(*c.hasSave) : std::string{"absent"});
}

// Nine rows entered in two ways give 18 cases in one world, each needing its own clean list and
// store.
TEST_F(HomeSceneTest, StartingWithAChosenWayOfPlayingGoesStraightBackIntoItsGame) {
    // Loaded at once, and through the switcher from the engine's unnamed first scene as the
    // program starts: both are the run's first scene.
    for (const bool throughTheSwitcher : {false, true}) {
        for (const StartCase& c : kStartCases) {
            SCOPED_TRACE(NameOf(c) + (throughTheSwitcher ? ", switched" : ", loaded"));
            Launches().clear();
            services.store->DeleteAll();
            // Marks the tutorial as seen, leaving start-up only the stored way of playing to act
            // on.
            Settings::SetHasDemo(true);
            // Must come before the flag: save flags are kept per way of playing, under HAS_SAVE0,
            // HAS_SAVE1 and so on, and SetHasSave writes to the set of the current mode. In the
            // other order the flag would land in another set.
            Settings::SetSaveMode(c.saveMode);
            if (c.hasSave) {
                Settings::SetHasSave(*c.hasSave);
            }
            HomeScene* home = throughTheSwitcher ? EnterFrom("Untitled") : Enter();
            ASSERT_NE(home, nullptr);
            // Neither a direct load nor a switch from "Untitled" counts as coming from a game.
            EXPECT_FALSE(home->enteredFromGame());
            EXPECT_TRUE(home->clicked()) << "a press cannot choose again under the launch";
            EXPECT_EQ(Settings::HasSave(), c.hasSave.value_or(0))
                << "the game raises it with what it resumes";
            FinishSwitch();
            // Asserted rather than expected, since front() on an empty vector is undefined.
            ASSERT_EQ(Launches().size(), 1u);
            const Launch& launch = Launches().front();
            EXPECT_EQ(launch.scene, "TimeModeScene");
            EXPECT_EQ(launch.options.Get<DifficultLevel>("difficultLevel"), c.difficulty);
            EXPECT_EQ(launch.options.Get<GameMode>("gameMode"), GameMode::Time);
            EXPECT_EQ(launch.options.Get<bool>("isSavedGame"), c.resumes);
            // Added by the switcher and not by the launch options; it names the scene being left,
            // here home.
            EXPECT_EQ(launch.options.Get<std::string>("previousScene"), kHomeScene);
        }
    }
}

// The same table as at a first scene, but here the stored choice must wait for a press. Rows
// without a save also check that calling the Continue handler directly does nothing, even though
// its button is hidden.
TEST_F(HomeSceneTest, EnteredFromAGameHomeStaysAndContinueResumesAsTheFirstSceneWould) {
    for (const StartCase& c : kStartCases) {
        SCOPED_TRACE(NameOf(c));
        services.store->DeleteAll();
        Settings::SetHasDemo(true);
        Settings::SetSaveMode(c.saveMode);
        if (c.hasSave) {
            Settings::SetHasSave(*c.hasSave);
        }
        HomeScene* home = EnterFrom("TimeModeScene");
        ASSERT_NE(home, nullptr);
        EXPECT_TRUE(home->enteredFromGame());
        // A full second, so that a late pass-through would show up and not only an immediate one.
        services.driver.RunSeconds(1);
        EXPECT_TRUE(Launches().empty());
        EXPECT_EQ(engine::Scenes::activeSceneName(), kHomeScene);
        EXPECT_EQ(Settings::HasSave(), c.hasSave.value_or(0)) << "untouched";
        EXPECT_FALSE(home->clicked());
        // The button is a weak reference, so it is checked before the next line goes through it.
        ASSERT_TRUE(home->playButton);
        EXPECT_EQ(home->playButton->activeSelf(), c.resumes) << "Continue only with a save";

        home->OnContinueClick();
        if (!c.resumes) {
            services.driver.RunSeconds(1);
            EXPECT_TRUE(Launches().empty());
            continue;
        }
        // Continue leaves the flag raised, unlike LoadSavedGame, which lowers it.
        EXPECT_EQ(Settings::HasSave(), 1);
        FinishSwitch();
        ASSERT_EQ(Launches().size(), 1u);
        EXPECT_EQ(Launches().front().options.Get<DifficultLevel>("difficultLevel"), c.difficulty);
        EXPECT_EQ(Launches().front().options.Get<GameMode>("gameMode"), GameMode::Time);
        EXPECT_EQ(Launches().front().options.Get<bool>("isSavedGame"), true);
    }
}

// Hard is stored without a save, so the pass-through starts at once. Normal and Continue are then
// pressed in every frame until home is gone; a press that got through would write 0 over the
// stored 1, log an event or add a second launch.
TEST_F(HomeSceneTest, APressInAnyFrameOfAHardPassThroughLeavesItsChoice) {
    Settings::SetHasDemo(true);
    Settings::SetSaveMode(1);
    HomeScene* home = Enter();
    ASSERT_NE(home, nullptr);
    int frames = 0;
    for (; frames < 120 && engine::Scenes::activeSceneName() == kHomeScene; ++frames) {
        // Looked up again each frame because the switch destroys the screen, and the pointer from
        // Enter would then dangle.
        if (HomeScene* live = engine::FindObjectOfType<HomeScene>()) {
            live->OnDynamic();
            live->OnContinueClick();
            EXPECT_EQ(Settings::SaveMode(), 1) << "frame " << frames;
        }
        services.driver.RunFrames(1);
    }
    // At least two rounds must have run, or the loop would have proved little about later frames.
    EXPECT_GT(frames, 1);
    EXPECT_EQ(Settings::SaveMode(), 1);
    // A Normal choice that took effect would have logged "MiniGame" here.
    EXPECT_TRUE(analytics.events.empty());
    FinishSwitch();
    ASSERT_EQ(Launches().size(), 1u);
    EXPECT_EQ(Launches().front().options.Get<DifficultLevel>("difficultLevel"),
              DifficultLevel::Hard);
}

// The switch into Home is still finishing in the screen's first frames, and the switcher drops a
// launch asked for then: a way-of-playing press in those frames chooses nothing, and the first
// press after them (or the pass-through into the stored way of playing) still acts.
TEST_F(HomeSceneTest, APressWhileTheSwitchIntoHomeFinishesIsNoChoice) {
    struct Case {
        const char* what;
        const char* from;  // the scene the switch leaves
        int32_t saveMode;  // stored before the switch; -1 none
        int32_t hasSave;
        // A pointer to member lets one loop press either button.
        void (HomeScene::*press)();
        DifficultLevel launched;  // by the press after the switch, or by the pass-through
        bool resumes;
    };
    // In the first row Hard is pressed over a stored Normal save: the early presses change
    // nothing, and the one after the switch starts Hard anew. In the second, Normal is pressed
    // over a stored Hard save at a cold start: the presses are dropped and the pass-through
    // resumes Hard.
    const Case cases[] = {
        {"back from a game, Hard pressed", "TimeModeScene", 0, 1, &HomeScene::OnClassic,
         DifficultLevel::Hard, false},
        {"a cold start with a Hard save, Normal pressed", "Untitled", 1, 1, &HomeScene::OnDynamic,
         DifficultLevel::Hard, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        services.store->DeleteAll();
        analytics.events.clear();
        Settings::SetHasDemo(true);
        Settings::SetSaveMode(c.saveMode);
        Settings::SetHasSave(c.hasSave);
        // Repeats the steps of EnterFrom instead of calling it, because that helper runs past the
        // very frames in which these presses must land.
        if (engine::Scenes::IsRegistered(c.from)) {
            engine::Scenes::Load(c.from);
        } else {
            services.world().LoadScene(std::make_unique<engine::Scene>(c.from));
        }
        services.driver.RunFrames(1);
        Launches().clear();
        engine::Routines::StartGlobal(
            framework::SceneManager::Instance()->LoadSceneAsync(kHomeScene));
        int pressed = 0;
        // The condition is tested before each round, so presses are made only while the switcher
        // reports a running switch. The bound of 60 keeps a stuck switch from hanging the test.
        for (int frame = 0; frame < 60 && framework::SceneManager::Switching(); ++frame) {
            if (HomeScene* home = engine::FindObjectOfType<HomeScene>()) {
                (home->*c.press)();
                home->OnContinueClick();
                ++pressed;
                // A dropped press must not use up the visit's one choice. At the cold start this
                // also shows that the pass-through claims the visit only after the switch.
                EXPECT_FALSE(home->clicked());
            }
            services.driver.RunFrames(1);
        }
        // Without a press inside the loop, the checks that nothing changed would pass without
        // testing anything.
        ASSERT_GT(pressed, 0) << "the screen was never there during the switch";
        EXPECT_EQ(Settings::SaveMode(), c.saveMode) << "nothing written";
        EXPECT_EQ(Settings::HasSave(), c.hasSave);
        EXPECT_TRUE(analytics.events.empty()) << "nothing logged";

        HomeScene* home = engine::FindObjectOfType<HomeScene>();
        ASSERT_NE(home, nullptr);
        // Only a screen entered from a game waits for a press; at the cold start it launches by
        // itself.
        if (home->enteredFromGame()) {
            (home->*c.press)();
        }
        FinishSwitch();
        ASSERT_EQ(Launches().size(), 1u);
        EXPECT_EQ(Launches().front().options.Get<DifficultLevel>("difficultLevel"), c.launched);
        EXPECT_EQ(Launches().front().options.Get<bool>("isSavedGame"), c.resumes);
    }
}

// The frames open on the home screen, bottom first.
std::vector<std::string> OpenFrames() {
    // Empty both when no frame is open and when there is no stack at all. A destroyed frame is
    // listed as "(gone)", so it fails a comparison of names and is never dereferenced.
    std::vector<std::string> names;
    if (const framework::StackUI* stack = framework::StackUI::Instance()) {
        for (const auto& frame : stack->GetFrames()) {
            names.push_back(frame ? frame->name() : "(gone)");
        }
    }
    return names;
}

// The store is empty, so the tutorial counts as unseen and the way of playing reads as -1, no
// choice. The music is checked while Tutorial2 is still open: start-up does not wait for the
// tutorial to close.
TEST_F(HomeSceneTest, AFirstStartShowsTheTutorialLaunchesNothingPlaysTheMusicAndWaits) {
    HomeScene* home = Enter();
    ASSERT_NE(home, nullptr);
    services.driver.RunSeconds(1);
    EXPECT_THAT(OpenFrames(), ElementsAre("Tutorial2"));
    EXPECT_TRUE(Launches().empty());
    EXPECT_EQ(Settings::SaveMode(), -1);
    EXPECT_EQ(engine::Scenes::activeSceneName(), kHomeScene);
    ASSERT_TRUE(audio.controller->music);
    ASSERT_NE(audio.controller->music->clip(), nullptr);
    EXPECT_EQ(audio.controller->music->clip()->name(), SoundManager::Instance()->backgroundMusic);
}

TEST_F(HomeSceneTest, APlayerWhoHasSeenTheTutorialGetsItOnlyFromTheTutorialOffer) {
    Settings::SetHasDemo(true);
    HomeScene* home = Enter();
    ASSERT_NE(home, nullptr);
    // Gives start-up time to run, so the empty stack shows that the tutorial was withheld and not
    // merely late.
    services.driver.RunSeconds(1);
    EXPECT_TRUE(OpenFrames().empty());
    // Called directly, this opens the tutorial whatever the stored flag says; only start-up looks
    // at the flag.
    home->ShowDemo();
    EXPECT_THAT(OpenFrames(), ElementsAre("Tutorial2"));
}

// Both buttons are pressed with no frame in between. The first press writes 0 and logs "MiniGame";
// the second finds the visit taken and neither writes 1 nor logs "ClassicGame".
TEST_F(HomeSceneTest, OnlyTheFirstChoiceOfAVisitActs) {
    HomeScene* home = Enter();
    ASSERT_NE(home, nullptr);
    home->OnDynamic();
    home->OnClassic();
    EXPECT_EQ(Settings::SaveMode(), 0);
    EXPECT_EQ(Settings::HasSave(), 0) << "the new game raises it as it stores itself";
    EXPECT_EQ(home->difficultLevel, DifficultLevel::Normal);
    EXPECT_EQ(home->gameMode, GameMode::Time);
    EXPECT_THAT(analytics.events, ElementsAre("MiniGame"));
    FinishSwitch();
    ASSERT_EQ(Launches().size(), 1u);
    EXPECT_EQ(Launches().front().options.Get<DifficultLevel>("difficultLevel"),
              DifficultLevel::Normal);
    EXPECT_EQ(Launches().front().options.Get<bool>("isSavedGame"), false);
}

TEST_F(HomeSceneTest, ChoosingAGameThatHasASaveStartsItAnewAndLeavesTheFieldsAlone) {
    HomeScene* home = Enter();
    ASSERT_NE(home, nullptr);
    // Raises the flag in the Hard set and then goes back to no choice. The mode has to be 1 while
    // the flag is written, and no frame runs in between, so the screen does not act on the passing
    // value.
    Settings::SetSaveMode(1);
    Settings::SetHasSave(1);
    Settings::SetSaveMode(-1);
    home->OnClassic();
    EXPECT_EQ(Settings::SaveMode(), 1);
    EXPECT_THAT(analytics.events, ElementsAre("ClassicGame"));
    // Both still hold their defaults: the Hard button launches Time without writing it to
    // gameMode, while the Normal button does write it.
    EXPECT_EQ(home->difficultLevel, DifficultLevel::Normal);
    EXPECT_EQ(home->gameMode, GameMode::Leisure);
    FinishSwitch();
    ASSERT_EQ(Launches().size(), 1u);
    EXPECT_EQ(Launches().front().options.Get<DifficultLevel>("difficultLevel"),
              DifficultLevel::Hard);
    // The Hard set's flag is 1 at this point, yet a way-of-playing button starts anew; only
    // Continue and LoadSavedGame resume.
    EXPECT_EQ(Launches().front().options.Get<bool>("isSavedGame"), false);
}

TEST_F(HomeSceneTest, ALaunchCarriesExactlyTheThreeOptionsToTheModesScene) {
    HomeScene* home = Enter();
    ASSERT_NE(home, nullptr);
    home->LoadGame(GameMode::Leisure, DifficultLevel::Normal, false);
    FinishSwitch();
    ASSERT_EQ(Launches().size(), 1u);
    const Launch& launch = Launches().front();
    EXPECT_EQ(launch.scene, "LeisureModeScene");
    // The count catches a surplus option, which the lookups by key below would not notice.
    EXPECT_EQ(launch.options.Count(), 4u) << "the three and the switcher's previousScene";
    EXPECT_EQ(launch.options.Get<DifficultLevel>("difficultLevel"), DifficultLevel::Normal);
    EXPECT_EQ(launch.options.Get<GameMode>("gameMode"), GameMode::Leisure);
    EXPECT_EQ(launch.options.Get<bool>("isSavedGame"), false);
}

TEST_F(HomeSceneTest, AnUnknownModeOrAMissingSaveLoadsNothing) {
    HomeScene* home = Enter();
    ASSERT_NE(home, nullptr);
    // 7 lies outside the four modes, so SceneOf has no scene to give and the call ends there.
    home->LoadGame(static_cast<GameMode>(7), DifficultLevel::Normal, false);
    // Nothing has been stored, so there is no save to resume.
    home->LoadSavedGame();
    services.driver.RunSeconds(1);
    EXPECT_TRUE(Launches().empty());
}

TEST_F(HomeSceneTest, LoadingTheSavedGameLowersItsFlagAndResumesIt) {
    HomeScene* home = Enter();
    ASSERT_NE(home, nullptr);
    // Written after Enter, when start-up has already found no choice. The mode goes first because
    // the flag, game mode and difficulty below are stored under its digit.
    Settings::SetSaveMode(1);
    Settings::SetHasSave(1);
    Settings::SetGameMode(static_cast<int32_t>(GameMode::Time));
    Settings::SetDifficultLevel(static_cast<int32_t>(DifficultLevel::Hard));
    home->LoadSavedGame();
    // Checked before any frame runs: the flag falls within the call itself, while the launch that
    // follows still carries isSavedGame as true.
    EXPECT_EQ(Settings::HasSave(), 0);
    FinishSwitch();
    ASSERT_EQ(Launches().size(), 1u);
    EXPECT_EQ(Launches().front().scene, "TimeModeScene");
    EXPECT_EQ(Launches().front().options.Get<DifficultLevel>("difficultLevel"),
              DifficultLevel::Hard);
    EXPECT_EQ(Launches().front().options.Get<bool>("isSavedGame"), true);
}

TEST_F(HomeSceneTest, ThePetShopOpensAfterItsEventIsLogged) {
    Settings::SetHasDemo(true);
    HomeScene* home = Enter();
    ASSERT_NE(home, nullptr);
    // Forgets anything logged on the way in, so that the check below sees the shop's event alone.
    analytics.events.clear();
    home->OpenPet();
    EXPECT_THAT(analytics.events, ElementsAre("Open_Shop_Pet"));
    const framework::StackUI* stack = framework::StackUI::Instance();
    ASSERT_NE(stack, nullptr);
    ASSERT_EQ(stack->FrameCount(), 1u);
    // The cast gives null for any other kind of frame, so this checks the type as well as the
    // presence.
    EXPECT_NE(dynamic_cast<PetUI*>(stack->Current()), nullptr);
}

TEST_F(HomeSceneTest, SettingsRateAndShareOfferTheDialogAndTheStorePage) {
    // A player past the first-run tutorial, so that only the settings open.
    Settings::SetHasDemo(true);
    HomeScene* home = Enter();
    ASSERT_NE(home, nullptr);
    home->OpenSetting();
    const framework::StackUI* stack = framework::StackUI::Instance();
    ASSERT_NE(stack, nullptr);
    ASSERT_EQ(stack->FrameCount(), 1u);
    EXPECT_NE(dynamic_cast<PauseUI*>(stack->Current()), nullptr);

    home->rate();
    // The test platform notes the address instead of opening it; comparing whole vectors also
    // shows that it was opened exactly once.
    EXPECT_EQ(services.platform.openedUrls, std::vector<std::string>{Settings::StorePageUrl()});
    home->ShareIntent();
    ASSERT_EQ(services.platform.shares.size(), 1u);
    const engine::ShareRequest& shared = services.platform.shares.front();
    EXPECT_EQ(shared.text, Settings::StorePageUrl());
    EXPECT_EQ(shared.subject, "");
    EXPECT_EQ(shared.mimeType, "text/html");
    EXPECT_EQ(shared.chooserTitle, "Select sharing app");
}

// Values this game never stores: each starts the nearest sound game, or none, and never a scene
// that does not exist.
TEST_F(HomeSceneTest, BadStoredValuesStartASoundGameOrNone) {
    struct Case {
        const char* name;
        // Writes raw keys, which allows types and values outside the usual range. The digit ending
        // a key is the way of playing it belongs to: HAS_SAVE0 is the Normal set's flag.
        std::function<void()> store;             // through PrefsStore, which keeps SAVE_MODE
        bool loadSaved;                          // through LoadSavedGame rather than the start-up
        std::optional<DifficultLevel> launched;  // none: nothing is launched
        bool resumes;
    };
    // A bad value falls back on its own, without discarding the good ones beside it. With mode 1
    // and a difficulty of 9, the difficulty comes from the mode, giving Hard, and the save is
    // still resumed. A stored game mode of 7 has no scene, so the Time scene is used.
    const Case cases[] = {
        {"SAVE_MODE as text is no choice yet", [] { PrefsStore::SetString("SAVE_MODE", "hard"); },
         false, std::nullopt, false},
        {"SAVE_MODE -5 is no choice yet", [] { PrefsStore::SetInt("SAVE_MODE", -5); }, false,
         std::nullopt, false},
        {"SAVE_MODE 2 plays Hard", [] { PrefsStore::SetInt("SAVE_MODE", 2); }, false,
         DifficultLevel::Hard, false},
        {"HAS_SAVE 2 starts anew",
         [] {
             PrefsStore::SetInt("SAVE_MODE", 0);
             PrefsStore::SetInt("HAS_SAVE0", 2);
         },
         false, DifficultLevel::Normal, false},
        {"DIFFICULT_LEVER 9 resumes what SaveMode plays",
         [] {
             PrefsStore::SetInt("SAVE_MODE", 1);
             PrefsStore::SetInt("HAS_SAVE1", 1);
             PrefsStore::SetInt("GAME_MODE1", 1);
             PrefsStore::SetInt("DIFFICULT_LEVER1", 9);
         },
         true, DifficultLevel::Hard, true},
        {"GAME_MODE 7 resumes a time game",
         [] {
             PrefsStore::SetInt("SAVE_MODE", 0);
             PrefsStore::SetInt("HAS_SAVE0", 1);
             PrefsStore::SetInt("GAME_MODE0", 7);
             PrefsStore::SetInt("DIFFICULT_LEVER0", 0);
         },
         true, DifficultLevel::Normal, true},
        {"DEMO_KEY 2 is a tutorial not yet seen", [] { PrefsStore::SetInt("DEMO_KEY", 2); }, false,
         std::nullopt, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Launches().clear();
        // This also removes the tutorial flag, so the rows that launch show that a stored way of
        // playing is entered even when the tutorial counts as unseen.
        PrefsStore::DeleteAll();
        c.store();
        // Rows for LoadSavedGame come in from a game, since at a first scene start-up would launch
        // the stored game before the call.
        HomeScene* home = c.loadSaved ? EnterFrom("TimeModeScene") : Enter();
        ASSERT_NE(home, nullptr);
        if (c.loadSaved) {
            home->LoadSavedGame();
        }
        FinishSwitch();
        services.driver.RunFrames(1);
        if (!c.launched) {
            EXPECT_TRUE(Launches().empty());
            EXPECT_EQ(engine::Scenes::activeSceneName(), kHomeScene);
            // The first two rows never write the tutorial key and the last stores 2, which does
            // not count as seen.
            EXPECT_FALSE(Settings::HasDemo());
            continue;
        }
        ASSERT_EQ(Launches().size(), 1u);
        EXPECT_EQ(Launches().front().scene, "TimeModeScene");
        EXPECT_EQ(Launches().front().options.Get<DifficultLevel>("difficultLevel"), *c.launched);
        EXPECT_EQ(Launches().front().options.Get<GameMode>("gameMode"), GameMode::Time);
        EXPECT_EQ(Launches().front().options.Get<bool>("isSavedGame"), c.resumes);
    }
}

// No way of playing is stored, so home stays up and the back key has a screen to act on.
TEST_F(HomeSceneTest, TheBackKeyClosesTheTopFrameAndQuitsWithNoneOpen) {
    Settings::SetHasDemo(true);
    HomeScene* home = Enter();
    ASSERT_NE(home, nullptr);
    services.driver.RunFrames(2);
    home->OpenSetting();
    // Press and release each get a frame, so that a second call is a new press and not a key still
    // held.
    const auto back = [&] {
        engine::Input::Current().InjectKey(engine::Key::Escape, true);
        services.driver.RunFrames(1);
        engine::Input::Current().InjectKey(engine::Key::Escape, false);
        services.driver.RunFrames(1);
    };
    back();
    EXPECT_TRUE(OpenFrames().empty());
    EXPECT_FALSE(services.driver.hasQuit());
    // The same key with an empty stack now reaches the quit.
    back();
    EXPECT_TRUE(services.driver.hasQuit());
}

}  // namespace
}  // namespace pawpair
