// What the board view asks of the game while a level is played: pairs, the undo stack, the
// boosters, and the stored progress of a won or lost level.
#include <algorithm>
#include <string>

#include "game/common/prefs_store.h"
#include "game/common/report.h"
#include "game/flow/game_manager.h"
#include "game/flow/settings.h"
#include "game/services/analytics.h"

namespace pawpair {
namespace {

// A press that counts is reported, whatever it led to.
BoosterUse Reported(BoosterUse use, Analytics::BoosterResult result) {
    if (use != BoosterUse::Refused) {
        Analytics::Booster(result);
    }
    return use;
}

}  // namespace

bool GameManager::TakesTaps() const {
    return state() == GameState::EnterLevel && !IsPause() && level_.remainTime() > 0;
}

std::optional<PairMatch> GameManager::TryMatch(const Cell& first, const Cell& second) {
    if (state() != GameState::EnterLevel) {
        return std::nullopt;
    }
    std::optional<PairMatch> match = level_.TryPair(first, second);
    if (match) {
        ChangeState(GameState::Matching);
    }
    return match;
}

void GameManager::FinishMatching() {
    CheckGameState();
    // The state check may have ended the level or started a reshuffle; time may have run out.
    if (state() == GameState::Matching) {
        ChangeState(GameState::EnterLevel);
    }
}

void GameManager::ContinueToNextLevel() {
    if (state() != GameState::EndLevel) {
        Report::Warning("GameManager::ContinueToNextLevel", "the level has not been won");
        return;
    }
    ChangeState(GameState::CreateNextLevel);
}

void GameManager::ResetCache() {
    level_.ResetCache();
}

bool GameManager::Revert() {
    return level_.Revert();
}

BoosterUse GameManager::UseHint() {
    if (state() != GameState::EnterLevel) {
        return BoosterUse::Refused;
    }
    return Reported(level_.UseHint(), Analytics::BoosterResult::Hint);
}

BoosterUse GameManager::UseShuffle() {
    if (state() != GameState::EnterLevel) {
        return BoosterUse::Refused;
    }
    const ShuffleUse shuffle = level_.UseShuffle();
    Reported(shuffle.use, Analytics::BoosterResult::Shuffe);
    if (shuffle.use == BoosterUse::Applied) {
        ShowReshuffle(shuffle.reshuffle);
    }
    return shuffle.use;
}

BoosterUse GameManager::UseRevert() {
    if (state() != GameState::EnterLevel) {
        return BoosterUse::Refused;
    }
    return Reported(level_.UseRevert(), Analytics::BoosterResult::Revert);
}

bool GameManager::addTime(float time) {
    return state() == GameState::EnterLevel && level_.UseExtraTime(time);
}

bool GameManager::ApplyWatched(Booster booster) {
    if (state() != GameState::EnterLevel) {
        return false;
    }
    switch (booster) {
        case Booster::Hint:
            return level_.ShowHint().has_value();
        case Booster::Shuffle:
            ResetMap();
            return static_cast<bool>(level_.matrix());
        case Booster::Undo:
            return level_.Revert();
        case Booster::ExtraTime:
            // No video pays for extra time.
            return false;
    }
    return false;
}

std::optional<std::pair<Cell, Cell>> GameManager::HintPair() const {
    return level_.HintPair();
}

std::optional<std::pair<Cell, Cell>> GameManager::ShowHint() {
    if (state() != GameState::EnterLevel) {
        return std::nullopt;
    }
    return level_.ShowHint();
}

int32_t GameManager::PayWin() {
    if (state() != GameState::EndLevel || winPaid_) {
        Report::Warning("GameManager::PayWin",
                        "no unpaid win of level " + std::to_string(level_.level()));
        return 0;
    }
    winPaid_ = true;
    const Payout payout = level_.WinPayout(Settings::LevelSave());
    levelPaid_ = payout.coins;
    // Stored together: a kill between these writes would resume an older level, whose second
    // win would pay again and lower LevelSave.
    PrefsStore::WriteTogether([&] {
        if (payout.coins > 0) {
            Settings::AddCoin(payout.coins);
        }
        Settings::SetLevelSave(payout.levelSave);
        if (difficultLevel() != DifficultLevel::Tutorial) {
            WriteGame();
        }
    });
    PrefsStore::Save();
    return levelPaid_;
}

void GameManager::StoreLoss() {
    PrefsStore::WriteTogether([&] {
        Settings::SetHasSave(0);
        StoreReplayLevel();
    });
    PrefsStore::Save();
}

void GameManager::StoreReplayLevel() {
    Settings::SetLevelSave(level_.ReplayLevelSave(Settings::LevelSave()));
}

}  // namespace pawpair
