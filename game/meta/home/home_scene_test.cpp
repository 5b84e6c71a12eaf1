#include "game/meta/home/home_scene.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/resources/resources.h"
#include "engine/routine/routines.h"
#include "engine/scene/scenes.h"
#include "engine/sdk/analytics/analytics_sdk.h"
#include "game/audio/audio_test_support.h"
#include "game/audio/sound_manager.h"
#include "game/flow/settings.h"
#include "game/framework/scene/i_scene.h"
#include "game/framework/scene/scene_manager.h"
#include "game/framework/ui/stack_ui.h"
#include "game/meta/tutorial/tutorial2.h"

namespace pawpair {
namespace {

using ::testing::ElementsAre;

struct Launch {
    std::string scene;
    GeneralOptions options;
};
std::vector<Launch>& Launches() {
    static std::vector<Launch> launches;
    return launches;
}

// Stands for a game scene's controller: notes the options it was started with.
struct RecordingController : engine::Component, framework::IScene {
    engine::Routine Initialize(GeneralOptions options) override {
        Launches().push_back({gameObject().name(), std::move(options)});
        co_await engine::NextFrame();
    }
};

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
        Launches().clear();
        if (const SoundManager* sounds = SoundManager::Instance()) {
            testing::RegisterCatalogueClips(*sounds);
        }
        for (const char* scene : {"TimeModeScene", "LeisureModeScene"}) {
            engine::Scenes::Register(
                scene, [](engine::GameObject& root) { root.AddComponent<RecordingController>(); });
        }
        engine::Scenes::Register(HomeScene::kSceneName, [](engine::GameObject& root) {
            root.AddComponent<HomeScene>();
            root.CreateChild("StackUI").AddComponent<framework::StackUI>();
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
        services.driver.RunFrames(1);
    }

    HomeScene* Enter() {
        engine::Scenes::Load(HomeScene::kSceneName);
        services.driver.RunFrames(1);
        return engine::FindObjectOfType<HomeScene>();
    }

    // Steps until the running switch has handed its options over; at most a second.
    void FinishSwitch() {
        for (int frame = 0; frame < 60 && Launches().empty(); ++frame) {
            services.driver.RunFrames(1);
        }
    }

    testing::AudioWorld audio;
    testing::TestGameServices& services = audio.services;
    RecordingAnalytics& analytics =
        services.runServices().Install(std::make_unique<RecordingAnalytics>());
};

TEST_F(HomeSceneTest, StartingWithAChosenWayOfPlayingGoesStraightBackIntoItsGame) {
    struct Case {
        const char* name;
        int32_t saveMode;
        std::optional<int32_t> hasSave;  // none: never stored
        DifficultLevel difficulty;
        bool resumes;
    };
    const Case cases[] = {
        {"Hard with a save resumes it", 1, 1, DifficultLevel::Hard, true},
        {"Normal without a flag starts anew", 0, std::nullopt, DifficultLevel::Normal, false},
        {"a flag other than 1 is no save", 0, 2, DifficultLevel::Normal, false},
        {"an unknown mode plays Hard", 2, std::nullopt, DifficultLevel::Hard, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Launches().clear();
        services.store->DeleteAll();
        Settings::SetSaveMode(c.saveMode);
        if (c.hasSave) {
            Settings::SetHasSave(*c.hasSave);
        }
        Enter();
        EXPECT_EQ(Settings::HasSave(), 1) << "raised while the game loads";
        FinishSwitch();
        ASSERT_EQ(Launches().size(), 1u);
        const Launch& launch = Launches().front();
        EXPECT_EQ(launch.scene, "TimeModeScene");
        EXPECT_EQ(launch.options.Get<DifficultLevel>("difficultLevel"), c.difficulty);
        EXPECT_EQ(launch.options.Get<GameMode>("gameMode"), GameMode::Time);
        EXPECT_EQ(launch.options.Get<bool>("isSavedGame"), c.resumes);
        EXPECT_TRUE(services.store->HasKey("HAS_SAVE" + std::to_string(c.saveMode)));
    }
}

// The frames open on the home screen, bottom first.
std::vector<std::string> OpenFrames() {
    std::vector<std::string> names;
    if (const framework::StackUI* stack = framework::StackUI::Instance()) {
        for (const auto& frame : stack->GetFrames()) {
            names.push_back(frame ? frame->name() : "(gone)");
        }
    }
    return names;
}

TEST_F(HomeSceneTest, AFirstStartShowsTheTutorialLaunchesNothingPlaysTheMusicAndWaits) {
    HomeScene* home = Enter();
    ASSERT_NE(home, nullptr);
    services.driver.RunSeconds(1);
    EXPECT_THAT(OpenFrames(), ElementsAre("Tutorial2"));
    EXPECT_TRUE(Launches().empty());
    EXPECT_EQ(Settings::SaveMode(), -1);
    EXPECT_EQ(engine::Scenes::activeSceneName(), HomeScene::kSceneName);
    ASSERT_TRUE(audio.controller->music);
    ASSERT_NE(audio.controller->music->clip(), nullptr);
    EXPECT_EQ(audio.controller->music->clip()->name(), SoundManager::Instance()->backgroundMusic);
}

TEST_F(HomeSceneTest, APlayerWhoHasSeenTheTutorialGetsItOnlyFromTheTutorialOffer) {
    Settings::SetHasDemo(true);
    HomeScene* home = Enter();
    ASSERT_NE(home, nullptr);
    services.driver.RunSeconds(1);
    EXPECT_TRUE(OpenFrames().empty());
    home->ShowDemo();
    EXPECT_THAT(OpenFrames(), ElementsAre("Tutorial2"));
}

TEST_F(HomeSceneTest, OnlyTheFirstChoiceOfAVisitActs) {
    HomeScene* home = Enter();
    ASSERT_NE(home, nullptr);
    home->OnDynamic();
    home->OnClassic();
    EXPECT_EQ(Settings::SaveMode(), 0);
    EXPECT_EQ(Settings::HasSave(), 1);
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
    Settings::SetSaveMode(1);
    Settings::SetHasSave(1);
    Settings::SetSaveMode(-1);
    home->OnClassic();
    EXPECT_EQ(Settings::SaveMode(), 1);
    EXPECT_THAT(analytics.events, ElementsAre("ClassicGame"));
    EXPECT_EQ(home->difficultLevel, DifficultLevel::Normal);
    EXPECT_EQ(home->gameMode, GameMode::Leisure);
    FinishSwitch();
    ASSERT_EQ(Launches().size(), 1u);
    EXPECT_EQ(Launches().front().options.Get<DifficultLevel>("difficultLevel"),
              DifficultLevel::Hard);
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
    EXPECT_EQ(launch.options.Count(), 4u) << "the three and the switcher's previousScene";
    EXPECT_EQ(launch.options.Get<DifficultLevel>("difficultLevel"), DifficultLevel::Normal);
    EXPECT_EQ(launch.options.Get<GameMode>("gameMode"), GameMode::Leisure);
    EXPECT_EQ(launch.options.Get<bool>("isSavedGame"), false);
}

TEST_F(HomeSceneTest, AnUnknownModeOrAMissingSaveLoadsNothing) {
    HomeScene* home = Enter();
    ASSERT_NE(home, nullptr);
    home->LoadGame(static_cast<GameMode>(7), DifficultLevel::Normal, false);
    home->LoadSavedGame();
    services.driver.RunSeconds(1);
    EXPECT_TRUE(Launches().empty());
}

TEST_F(HomeSceneTest, LoadingTheSavedGameLowersItsFlagAndResumesIt) {
    HomeScene* home = Enter();
    ASSERT_NE(home, nullptr);
    Settings::SetSaveMode(1);
    Settings::SetHasSave(1);
    Settings::SetGameMode(static_cast<int32_t>(GameMode::Time));
    Settings::SetDifficultLevel(static_cast<int32_t>(DifficultLevel::Hard));
    home->LoadSavedGame();
    EXPECT_EQ(Settings::HasSave(), 0);
    FinishSwitch();
    ASSERT_EQ(Launches().size(), 1u);
    EXPECT_EQ(Launches().front().scene, "TimeModeScene");
    EXPECT_EQ(Launches().front().options.Get<DifficultLevel>("difficultLevel"),
              DifficultLevel::Hard);
    EXPECT_EQ(Launches().front().options.Get<bool>("isSavedGame"), true);
}

TEST_F(HomeSceneTest, TheBackKeyQuits) {
    ASSERT_NE(Enter(), nullptr);
    engine::Input::Current().InjectKey(engine::Key::Escape, true);
    services.driver.RunFrames(2);
    EXPECT_TRUE(services.driver.hasQuit());
}

}  // namespace
}  // namespace pawpair
