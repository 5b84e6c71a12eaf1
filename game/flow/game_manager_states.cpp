// The game manager's state handlers, the end of a level, and the storing of the running game.
#include <algorithm>
#include <any>
#include <string>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/routine/routines.h"
#include "game/audio/sound_manager.h"
#include "game/common/event_type.h"
#include "game/common/prefs_store.h"
#include "game/flow/game_manager.h"
#include "game/flow/settings.h"
#include "game/framework/event_dispatcher.h"
#include "game/services/analytics.h"

namespace pawpair {

// Each string repeats the name of the method it is bound to, so renaming a handler means changing
// both.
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
    level_.SetLevel(std::max(Settings::LevelSave(), 1) - 1);
    ChangeState(GameState::CreateNextLevel);
}

void GameManager::StateMachineExit_StartGame(GameState, const GeneralOptions*) {}

void GameManager::StateMachineEnter_CreateNextLevel(GameState, const GeneralOptions*) {
    level_.SetLevel(level_.level() + 1);
    NewGame();
    ChangeState(GameState::EnterLevel);
}

bool GameManager::ResumeSavedLevel() {
    if (difficultLevel() == DifficultLevel::Tutorial) {
        return false;
    }
    engine::Log::Info("StateMachineEnter_LoadSavedGame");
    level_.SetLevel(std::max(Settings::Level(), 1));
    SetupRowColOfBoard(difficultLevel());
    SetStrategyForLevel();
    level_.SetScore(Settings::Score());
    return true;
}

void GameManager::StateMachineEnter_LoadSavedGame(GameState, const GeneralOptions*) {
    if (!ResumeSavedLevel()) {
        return;
    }
    SetTimeNum(Settings::TimeNum());
    level_.SetClock(static_cast<float>(Settings::RemainTime()), Settings::MatchTime());
    ChangeState(GameState::EnterLevel);
}

void GameManager::StateMachineEnter_EndLevel(GameState, const GeneralOptions*) {
    winPaid_ = false;
    SoundManager::PlayWin();
    if (difficultLevel() == DifficultLevel::Tutorial) {
        // At once and paying nothing: the guided game is no level of either way of playing.
        RaiseLevelEnd(true, 0);
        Settings::SetHasDemo(true);
        Analytics::LevelFinish(DifficultLevel::Tutorial, 0, true);
    } else {
        levelEnd_.Stop();
        levelEnd_ = engine::Routines::Start(*this, ShowLevelEnd(true));
    }
    Analytics::Win(difficultLevel(), level_.level(), level_.remainTime());
}

void GameManager::StateMachineEnter_EndGame(GameState, const GeneralOptions*) {
    SoundManager::PlayLose();
    Analytics::Lose(difficultLevel(), level_.level(), level_.remainTime());
    const std::string bestKey = ToString(gameMode_) + ToString(difficultLevel());
    if (level_.score() > PrefsStore::GetInt(bestKey, 0)) {
        PrefsStore::SetInt(bestKey, level_.score());
    }
    if (difficultLevel() != DifficultLevel::Tutorial) {
        levelEnd_.Stop();
        levelEnd_ = engine::Routines::Start(*this, ShowLevelEnd(false));
        return;
    }
    // The guided game is over with nothing to show: home at once.
    RaiseLevelEnd(false, 0);
    engine::Routines::StartGlobal(LeaveForHomeWhenSwitched());
}

engine::Routine GameManager::ShowLevelEnd(bool won) {
    co_await engine::WaitSeconds(kEndDialogSeconds);
    if (state() != (won ? GameState::EndLevel : GameState::EndGame)) {
        co_return;
    }
    if (won) {
        // Paid before LEVEL_END, so that its dialog shows what the level paid; the game left
        // before this has paid it already.
        if (!winPaid_) {
            PayWin();
        }
        RaiseLevelEnd(true, levelPaid_);
    } else {
        RaiseLevelEnd(false, 0);
        StoreLoss();
    }
    Analytics::LevelFinish(difficultLevel(), level_.level(), won);
}

void GameManager::RaiseLevelEnd(bool won, int32_t paid) {
    const LevelEnd end{
        .won = won, .paid = paid, .level = level_.level(), .difficulty = difficultLevel()};
    engine::WorldOf(*this).Service<framework::EventDispatcher>().Dispatch(EventType::LEVEL_END,
                                                                          std::any{end});
}

void GameManager::SetGameOver() {
    // Entering EndGame again would repeat the sound, the report and the dialog.
    if (state() != GameState::EndGame) {
        ChangeState(GameState::EndGame);
    }
}

void GameManager::Revive() {
    level_.Revive();
    if (state() == GameState::EndGame) {
        // The lost level dropped the save; the revived game raises it again when it stores
        // itself.
        ChangeState(GameState::EnterLevel);
        // The level may have been lost while its board was dead or during a removal.
        CheckGameState();
    }
}

// Deals the current level again: unlike CreateNextLevel, it leaves the level number alone.
void GameManager::forlife(const std::any&) {
    NewGame();
    ChangeState(GameState::EnterLevel);
}

void GameManager::SaveGame() {
    if (!HasStarted() || difficultLevel() == DifficultLevel::Tutorial) {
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
    Settings::SetGameMode(static_cast<int32_t>(gameMode_));
    Settings::SetDifficultLevel(static_cast<int32_t>(difficultLevel()));
    // A paid win has stored its next starting level; one not yet shown is played again.
    const int32_t level = level_.level();
    Settings::SetLevel(state() == GameState::EndLevel && winPaid_ ? level + 1 : level);
    Settings::SetScore(level_.score());
    Settings::SetRemainTime(level_.remainTime());
    Settings::SetTimeNum(TimeNum());
    Settings::SetMatchTime(level_.matchTime());
}

// The flag is ignored, so returning from a pause saves as well.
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
