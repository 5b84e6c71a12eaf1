/*
 * Carries out the steps that dialogs share: opening the store page, sharing it and switching to
 * another scene. StartFirstGame and ReplayGame both describe the game with RestartOptions and pass
 * it to LoadScene, which starts the switch and returns at once. A result of true therefore means
 * that the switch was started, not that the new scene is there.
 */
#include "game/presentation/dialogs/dialog_actions.h"

#include <utility>

#include "engine/platform/platform.h"
#include "engine/routine/routines.h"
#include "game/common/game_mode.h"
#include "game/common/game_services.h"
#include "game/common/report.h"
#include "game/flow/game_manager.h"
#include "game/flow/settings.h"
#include "game/framework/scene/scene_manager.h"

namespace pawpair {

void DialogActions::Rate(Analytics::RatePlacement placement) {
    Settings::Rate();
    Analytics::RateUs(placement);
}

void DialogActions::ShareStorePage() {
    GameServices::platform().Share({.text = Settings::StorePageUrl(),
                                    .subject = "",
                                    .mimeType = kShareMimeType,
                                    .chooserTitle = kShareChooserTitle});
}

GeneralOptions DialogActions::RestartOptions(DifficultLevel difficulty, bool isSavedGame) {
    GeneralOptions options;
    options.Set(GameManager::kDifficultLevelOption, difficulty);
    options.Set(GameManager::kGameModeOption, GameMode::Time);
    options.Set(GameManager::kIsSavedGameOption, isSavedGame);
    return options;
}

bool DialogActions::StartFirstGame(const std::string& origin) {
    // Selects the save set that the reads and writes below address.
    Settings::SetSaveMode(0);
    // The game raises the save flag of a new game when it stores itself.
    return LoadScene(origin, kTimeModeScene,
                     RestartOptions(DifficultLevel::Normal, Settings::HasSave() == 1));
}

bool DialogActions::LoadScene(const std::string& origin, std::string sceneName,
                              std::optional<GeneralOptions> options) {
    framework::SceneManager* switcher = framework::SceneManager::Instance();
    if (switcher == nullptr) {
        Report::Error(origin, "no SceneManager to load " + sceneName);
        return false;
    }
    // The global runner keeps the switch going when the dialog that asked for it is destroyed
    // along with the old scene.
    engine::Routines::StartGlobal(
        switcher->LoadSceneAsync(std::move(sceneName), std::move(options)));
    return true;
}

bool DialogActions::ReplayGame(const std::string& origin) {
    const GameManager* manager = GameManager::Instance();
    if (manager == nullptr) {
        Report::Error(origin, "no game to replay");
        return false;
    }
    // The difficulty is all that is taken from the running game. Its level is not passed on, so a
    // caller that wants the same level again has to store it beforehand.
    return LoadScene(origin, kTimeModeScene, RestartOptions(manager->difficultLevel()));
}

}  // namespace pawpair
