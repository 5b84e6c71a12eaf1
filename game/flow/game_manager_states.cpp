// The game manager's state handlers and the storing of the running game.
#include <algorithm>
#include <string>

#include "engine/core/log.h"
#include "game/audio/sound_manager.h"
#include "game/common/prefs_store.h"
#include "game/flow/game_manager.h"
#include "game/flow/settings.h"
#include "game/services/analytics.h"

namespace pawpair {

void GameManager::RegisterStateHandlers(StateHandlerTable& table) {
    table.Register("StateMachineEnter_StartGame", *this, &GameManager::StateMachineEnter_StartGame);
    table.Register("StateMachineExit_StartGame", *this, &GameManager::StateMachineExit_StartGame);
    table.Register("StateMachineEnter_LoadSavedGame", *this,
                   &GameManager::StateMachineEnter_LoadSavedGame);
    table.Register("StateMachineEnter_EndLevel", *this, &GameManager::StateMachineEnter_EndLevel);
    table.Register("StateMachineEnter_CreateNextLevel", *this,
                   &GameManager::StateMachineEnter_CreateNextLevel);
    table.Register("StateMachineEnter_EndGame", *this, &GameManager::StateMachineEnter_EndGame);
}

void GameManager::StateMachineEnter_StartGame(GameState, const GeneralOptions*) {
    // A stored starting level below 1 (never written, or written by a broken build) starts at 1.
    level = std::max(Settings::LevelSave(), 1) - 1;
    ChangeState(GameState::CreateNextLevel);
}

void GameManager::StateMachineExit_StartGame(GameState, const GeneralOptions*) {}

void GameManager::StateMachineEnter_CreateNextLevel(GameState, const GeneralOptions*) {
    level = level + 1;
    NewGame();
    ChangeState(GameState::EnterLevel);
}

bool GameManager::ResumeSavedLevel() {
    if (difficultLevel == DifficultLevel::Tutorial) {
        return false;
    }
    engine::Log::Info("StateMachineEnter_LoadSavedGame");
    level = std::max(Settings::Level(), 1);
    SetupRowColOfBoard(difficultLevel);
    SetStrategyForLevel();
    score = Settings::Score();
    return true;
}

void GameManager::StateMachineEnter_LoadSavedGame(GameState, const GeneralOptions*) {
    if (!ResumeSavedLevel()) {
        return;
    }
    remainTime = static_cast<float>(Settings::RemainTime());
    SetTimeNum(Settings::TimeNum());
    matchTime = Settings::MatchTime();
    ChangeState(GameState::EnterLevel);
}

void GameManager::StateMachineEnter_EndLevel(GameState, const GeneralOptions*) {
    winPaid_ = false;
    SoundManager::PlayWin();
    if (IMapUI* view = mapUI.Get()) {
        view->ShowWin();
    }
    Analytics::Win(difficultLevel, level, remainTime);
}

void GameManager::StateMachineEnter_EndGame(GameState, const GeneralOptions*) {
    SoundManager::PlayLose();
    Analytics::Lose(difficultLevel, level, remainTime);
    const std::string bestKey = ToString(gameMode) + ToString(difficultLevel);
    if (score > PrefsStore::GetInt(bestKey, 0)) {
        PrefsStore::SetInt(bestKey, score);
    }
    if (IMapUI* view = mapUI.Get()) {
        view->ShowLoseDialog();
    }
}

void GameManager::SetGameOver() {
    if (state() != GameState::EndGame) {
        ChangeState(GameState::EndGame);
    }
}

void GameManager::Revive() {
    remainTime = remainTime + kReviveSeconds;
    if (state() == GameState::EndGame) {
        ChangeState(GameState::EnterLevel);
        // The level may have been lost while its board was dead or during a removal.
        CheckGameState();
    }
}

void GameManager::forlife(const std::any&) {
    NewGame();
    ChangeState(GameState::EnterLevel);
}

void GameManager::SaveGame() {
    if (!HasStarted() || difficultLevel == DifficultLevel::Tutorial) {
        return;
    }
    PrefsStore::WriteTogether([this] { WriteGame(); });
}

void GameManager::WriteGame() {
    // The resume flag goes with what it resumes, so that a kill never leaves a flag standing for
    // a game that was not stored. A lost level dropped its save, and leaving it keeps it dropped.
    if (state() != GameState::EndGame) {
        Settings::SetHasSave(1);
    }
    Settings::SetGameMode(static_cast<int32_t>(gameMode));
    Settings::SetDifficultLevel(static_cast<int32_t>(difficultLevel));
    // A paid win has stored its next starting level; one not yet shown is played again.
    Settings::SetLevel(state() == GameState::EndLevel && winPaid_ ? level + 1 : level);
    Settings::SetScore(score);
    Settings::SetRemainTime(remainTime);
    Settings::SetTimeNum(timeNum);
    Settings::SetMatchTime(matchTime);
}

void GameManager::OnApplicationPause(bool) {
    SaveGame();
}

void GameManager::OnApplicationQuit() {
    SaveGame();
}

void GameManager::OnDestroy() {
    SaveGame();
}

}  // namespace pawpair
