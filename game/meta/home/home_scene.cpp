#include "game/meta/home/home_scene.h"

#include <utility>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/routine/routines.h"
#include "game/audio/sound_manager.h"
#include "game/flow/game_manager.h"
#include "game/flow/settings.h"
#include "game/framework/scene/scene_manager.h"
#include "game/services/analytics.h"

namespace pawpair {

namespace {

constexpr int32_t kNormalSaveMode = 0;
constexpr int32_t kHardSaveMode = 1;

}  // namespace

std::optional<std::string> HomeScene::SceneOf(GameMode mode) {
    switch (mode) {
        case GameMode::Leisure:
            return "LeisureModeScene";
        case GameMode::Time:
            return "TimeModeScene";
        case GameMode::Challenge:
            return "ChallengeModeScene";
        case GameMode::Survival:
            return "SurvivalModeScene";
    }
    return std::nullopt;
}

GeneralOptions HomeScene::LaunchOptions(GameMode mode, DifficultLevel difficulty,
                                        bool isSavedGame) {
    // Three distinct text keys: the bag cannot be refused.
    return *GeneralOptions::Create({GameManager::kDifficultLevelOption, difficulty,
                                    GameManager::kGameModeOption, mode,
                                    GameManager::kIsSavedGameOption, isSavedGame});
}

engine::Routine HomeScene::Initialize(GeneralOptions /*options*/) {
    co_await engine::NextFrame();
}

void HomeScene::Start() {
    engine::Routines::Start(*this, StartUp());
}

engine::Routine HomeScene::StartUp() {
    // The switch that brought this scene in is still finishing when the scene starts, and a
    // switcher drops requests made during a switch: the launch waits until it is done.
    co_await engine::WaitUntil([] {
        const framework::SceneManager* switcher = framework::SceneManager::Instance();
        return switcher == nullptr ||
               switcher->state() != framework::SceneManagerState::InTransition;
    });
    if (!Settings::HasDemo()) {
        ShowDemo();
    }
    const int32_t saveMode = Settings::SaveMode();
    if (saveMode >= 0) {
        // Any mode but Normal's plays Hard, the modes this screen never writes included.
        LoadGame(GameMode::Time,
                 saveMode == kNormalSaveMode ? DifficultLevel::Normal : DifficultLevel::Hard,
                 Settings::HasSave() == 1);
        // Raised before the switch completes: coming back home resumes this game.
        Settings::SetHasSave(1);
    }
    SoundManager::PlayBackground();
}

void HomeScene::Update() {
    if (engine::Input::Current().KeyWentDown(engine::Key::Escape)) {
        engine::Application::Quit();
    }
}

void HomeScene::LoadGame(GameMode mode, DifficultLevel difficulty, bool isSavedGame) {
    Launch(mode, difficulty, isSavedGame);
}

void HomeScene::Launch(GameMode mode, DifficultLevel difficulty, bool isSavedGame) {
    std::optional<std::string> scene = SceneOf(mode);
    if (!scene) {
        return;
    }
    framework::SceneManager* switcher = framework::SceneManager::Instance();
    if (switcher == nullptr) {
        engine::Log::Error("HomeScene::LoadGame : no SceneManager to load " + *scene);
        return;
    }
    engine::Routines::StartGlobal(
        switcher->LoadSceneAsync(std::move(*scene), LaunchOptions(mode, difficulty, isSavedGame),
                                 framework::LoadSceneMode::Single));
}

void HomeScene::LoadSavedGame() {
    if (Settings::HasSave() == 0) {
        return;
    }
    Settings::SetHasSave(0);
    LoadGame(static_cast<GameMode>(Settings::GameMode()),
             static_cast<DifficultLevel>(Settings::DifficultLevel()), true);
}

void HomeScene::OnDynamic() {
    ChooseTimeGame(kNormalSaveMode, kMiniGameEvent, DifficultLevel::Normal);
}

void HomeScene::OnClassic() {
    ChooseTimeGame(kHardSaveMode, kClassicGameEvent, DifficultLevel::Hard);
}

void HomeScene::ChooseTimeGame(int32_t saveMode, const char* event, DifficultLevel difficulty) {
    if (clicked_) {
        return;
    }
    clicked_ = true;
    // Selects the save set that the reads and writes below address.
    Settings::SetSaveMode(saveMode);
    Analytics::LogEvent(event);
    if (Settings::HasSave() != 0) {
        LoadGame(GameMode::Time, difficulty, false);
        return;
    }
    difficultLevel = difficulty;
    gameMode = GameMode::Time;
    LoadGame(GameMode::Time, difficulty, false);
    Settings::SetHasSave(1);
}

void HomeScene::OnClickNormalDifficulLevel() {
    difficultLevel = DifficultLevel::Normal;
    LoadGame(gameMode, DifficultLevel::Normal, false);
}

void HomeScene::OnClickHardDifficulLevel() {
    difficultLevel = DifficultLevel::Hard;
    LoadGame(gameMode, DifficultLevel::Hard, false);
}

}  // namespace pawpair
