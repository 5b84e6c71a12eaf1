#include "game/meta/home/home_scene.h"

#include <string>
#include <utility>

#include "engine/core/application.h"
#include "engine/input/input.h"
#include "engine/routine/routines.h"
#include "engine/scene/scenes.h"
#include "game/audio/sound_manager.h"
#include "game/common/report.h"
#include "game/flow/game_manager.h"
#include "game/flow/settings.h"
#include "game/framework/scene/scene_manager.h"
#include "game/framework/ui/stack_ui.h"
#include "game/meta/pets/pet_ui.h"
#include "game/meta/wheel/wheel_ui.h"
#include "game/presentation/dialogs/dialog_actions.h"
#include "game/presentation/dialogs/pause_ui.h"
#include "game/services/analytics.h"

namespace pawpair {

namespace {

constexpr int32_t kNormalSaveMode = 0;
constexpr int32_t kHardSaveMode = 1;

}  // namespace

std::optional<std::string> HomeScene::SceneOf(GameMode mode) {
    switch (mode) {
        case GameMode::Leisure:
            return kLeisureModeScene;
        case GameMode::Time:
            return kTimeModeScene;
        case GameMode::Challenge:
            return kChallengeModeScene;
        case GameMode::Survival:
            return kSurvivalModeScene;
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

DifficultLevel HomeScene::DifficultyOfSaveMode(int32_t saveMode) {
    // Any mode but Normal's plays Hard, the modes this screen never writes included.
    return saveMode == kNormalSaveMode ? DifficultLevel::Normal : DifficultLevel::Hard;
}

bool HomeScene::CanContinue() {
    return Settings::SaveMode() >= 0 && Settings::HasSave() == 1;
}

engine::Routine HomeScene::Initialize(GeneralOptions options) {
    // The run's first switch comes from the engine's unnamed start-up scene; only a scene of the
    // game (a game, the tutorial) makes this a return home.
    const std::optional<std::string> previous = options.Get<std::string>(kPreviousSceneOption);
    enteredFromGame_ =
        previous && *previous != kHomeScene && engine::Scenes::IsRegistered(*previous);
    co_await engine::NextFrame();
}

void HomeScene::Awake() {
    // Before the screen's first frame is drawn, which may come before Start.
    ShowContinue();
}

void HomeScene::Start() {
    engine::Routines::Start(*this, StartUp());
}

engine::Routine HomeScene::StartUp() {
    // The switch that brought this scene in is still finishing when the scene starts (its
    // Initialize tells where it came from), and a switcher drops requests made during a switch:
    // the launch waits until it is done.
    co_await engine::WaitUntil([] { return !framework::SceneManager::Switching(); });
    if (!Settings::HasDemo()) {
        ShowDemo();
    }
    if (!enteredFromGame_ && Settings::SaveMode() >= 0) {
        ContinueChosenGame();
    }
    SoundManager::PlayBackground();
}

void HomeScene::ContinueChosenGame() {
    // Also a way-of-playing press: one launched, a press in the frames of the switch cannot
    // change SaveMode under the game being loaded.
    if (clicked_ || framework::SceneManager::Switching()) {
        return;
    }
    clicked_ = true;
    // The game raises the resume flag of a new game itself, when it stores what it resumes.
    LoadGame(GameMode::Time, DifficultyOfSaveMode(Settings::SaveMode()), Settings::HasSave() == 1);
}

void HomeScene::OnContinueClick() {
    if (!CanContinue()) {
        Report::Warning("HomeScene::OnContinueClick", "no saved game to continue");
        return;
    }
    ContinueChosenGame();
}

void HomeScene::ShowContinue() {
    if (engine::GameObject* button = playButton.Get()) {
        button->SetActive(CanContinue());
    }
}

void HomeScene::Update() {
    // As in the game, the key is the top frame's while one is open; behind a shown video, which
    // pauses the application, it is the video's.
    if (!engine::Input::Current().KeyWentDown(engine::Key::Escape) ||
        engine::Application::isPaused()) {
        return;
    }
    if (!framework::StackUI::PassBackKey()) {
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
        Report::Error("HomeScene::LoadGame", "no SceneManager to load " + *scene);
        return;
    }
    engine::Routines::StartGlobal(
        switcher->LoadSceneAsync(std::move(*scene), LaunchOptions(mode, difficulty, isSavedGame),
                                 framework::LoadSceneMode::Single));
}

void HomeScene::LoadSavedGame() {
    if (Settings::HasSave() == 0 || framework::SceneManager::Switching()) {
        return;
    }
    // Every game is a time game, and a save holds a Normal or a Hard one: anything else stored
    // (another mode has no scene, a difficulty without a board) launches what SaveMode plays.
    const int32_t storedMode = Settings::GameMode();
    const int32_t storedDifficulty = Settings::DifficultLevel();
    const bool knownDifficulty = storedDifficulty == static_cast<int32_t>(DifficultLevel::Normal) ||
                                 storedDifficulty == static_cast<int32_t>(DifficultLevel::Hard);
    if (storedMode != static_cast<int32_t>(GameMode::Time) || !knownDifficulty) {
        Report::Warning("HomeScene::LoadSavedGame",
                        "stored mode " + std::to_string(storedMode) + " and difficulty " +
                            std::to_string(storedDifficulty) +
                            " name no saved time game; resuming the way of playing chosen");
    }
    const DifficultLevel difficulty = knownDifficulty
                                          ? static_cast<DifficultLevel>(storedDifficulty)
                                          : DifficultyOfSaveMode(Settings::SaveMode());
    Settings::SetHasSave(0);
    LoadGame(GameMode::Time, difficulty, true);
}

void HomeScene::OnDynamic() {
    ChooseTimeGame(kNormalSaveMode, kMiniGameEvent, DifficultLevel::Normal);
}

void HomeScene::OnClassic() {
    ChooseTimeGame(kHardSaveMode, kClassicGameEvent, DifficultLevel::Hard);
}

void HomeScene::ChooseTimeGame(int32_t saveMode, const char* event, DifficultLevel difficulty) {
    // While the switch that brought this screen in finishes, the switcher would drop the launch:
    // a press then chooses nothing, and the next one may.
    if (clicked_ || framework::SceneManager::Switching()) {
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
    // The new game raises the save flag when it stores itself.
    LoadGame(GameMode::Time, difficulty, false);
}

void HomeScene::OnClickNormalDifficulLevel() {
    difficultLevel = DifficultLevel::Normal;
    LoadGame(gameMode, DifficultLevel::Normal, false);
}

void HomeScene::OnClickHardDifficulLevel() {
    difficultLevel = DifficultLevel::Hard;
    LoadGame(gameMode, DifficultLevel::Hard, false);
}

void HomeScene::OpenWheel() {
    framework::StackUI* stack = framework::StackUI::Instance();
    if (stack == nullptr) {
        Report::Error("HomeScene::OpenWheel", "no StackUI to show the wheel on");
        return;
    }
    stack->Show<WheelUI>();
}

void HomeScene::OpenSetting() {
    framework::StackUI* stack = framework::StackUI::Instance();
    if (stack == nullptr) {
        Report::Error("HomeScene::OpenSetting", "no StackUI to show the settings on");
        return;
    }
    stack->Show<PauseUI>();
}

void HomeScene::OpenPet() {
    Analytics::LogEvent(kOpenPetShopEvent);
    framework::StackUI* stack = framework::StackUI::Instance();
    if (stack == nullptr) {
        Report::Error("HomeScene::OpenPet", "no StackUI to show the pet shop on");
        return;
    }
    stack->Show<PetUI>();
}

void HomeScene::OnSettingClick(engine::GameObject& dialog) {
    OnShowDialog(dialog);
}

void HomeScene::OnCloseDialogClick(engine::GameObject& dialog) {
    OnDialogClose(dialog);
}

void HomeScene::rate() {
    Settings::Rate();
}

void HomeScene::ShareIntent() {
    DialogActions::ShareStorePage();
}

void HomeScene::loadScenesOnline() {
    engine::Scenes::Load(kOnlineScene);
}

}  // namespace pawpair
