// What the board view asks of the game while a level is played: pairs, the undo stack, the
// boosters, and the stored progress of a won or lost level.
#include <algorithm>
#include <functional>
#include <string>

#include "engine/core/log.h"
#include "game/board/base_util.h"
#include "game/board/core_game.h"
#include "game/common/prefs_store.h"
#include "game/common/report.h"
#include "game/common/saturating.h"
#include "game/flow/game_manager.h"
#include "game/flow/settings.h"
#include "game/services/analytics.h"

namespace pawpair {
namespace {

int TileCount(const Matrix& board) {
    int tiles = 0;
    for (int32_t r = 0; r < board.Rows(); ++r) {
        for (int32_t c = 0; c < board.Cols(); ++c) {
            tiles += board(r, c) != 0;
        }
    }
    return tiles;
}

// A counted booster pressed to some effect: reported, then one spent and applied, or a video
// asked for when none is left.
BoosterUse SpendOne(Analytics::BoosterResult result, int32_t (*count)(), void (*spend)(int32_t),
                    const std::function<void()>& apply) {
    Analytics::Booster(result);
    if (count() <= 0) {
        return BoosterUse::OfferVideo;
    }
    spend(1);
    apply();
    return BoosterUse::Applied;
}

}  // namespace

bool GameManager::TakesTaps() const {
    return state() == GameState::EnterLevel && !IsPause() && remainTime > 0;
}

std::optional<PairMatch> GameManager::TryMatch(const Cell& first, const Cell& second) {
    if (!matrix || state() != GameState::EnterLevel) {
        return std::nullopt;
    }
    PairMatch match;
    match.cellsOnLine = CoreGame::GetWayBetweenTwoCell(*matrix, first, second);
    if (match.cellsOnLine.empty()) {
        return std::nullopt;
    }
    ChangeState(GameState::Matching);
    matrixCache_.push_back(*matrix);
    match.movedCells = DoPair(first, second);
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
    matrixCache_ = {};
}

bool GameManager::Revert() {
    if (matrixCache_.empty() || !matrix) {
        return false;
    }
    // Into the shared board, so that every holder sees the restored one.
    *matrix = std::move(matrixCache_.back());
    matrixCache_.pop_back();
    currentPairCellIds = CoreGame::GetAvailablePair(*matrix);
    return true;
}

BoosterUse GameManager::UseHint(bool hintShowing) {
    if (state() != GameState::EnterLevel) {
        return BoosterUse::Refused;
    }
    Analytics::Booster(Analytics::BoosterResult::Hint);
    if (Settings::SearchNum() > 0) {
        return BoosterUse::Applied;
    }
    return hintShowing ? BoosterUse::Refused : BoosterUse::OfferVideo;
}

BoosterUse GameManager::UseShuffle() {
    if (state() != GameState::EnterLevel || !matrix || TileCount(*matrix) < kMinShuffleTiles) {
        return BoosterUse::Refused;
    }
    return SpendOne(Analytics::BoosterResult::Shuffe, Settings::ShuffeNum, Settings::SpendShuffe,
                    [this] { ResetMap(); });
}

BoosterUse GameManager::UseRevert() {
    if (state() != GameState::EnterLevel || matrixCache_.empty()) {
        return BoosterUse::Refused;
    }
    return SpendOne(Analytics::BoosterResult::Revert, Settings::RevertNum, Settings::SpendRevert,
                    [this] { Revert(); });
}

bool GameManager::addTime(float time) {
    if (state() != GameState::EnterLevel || timeNum <= 0) {
        return false;
    }
    SetTimeNum(timeNum - 1);
    remainTime = std::clamp(remainTime + time, 0.0f, std::max(matchTime, 0.0f));
    return true;
}

std::optional<std::pair<Cell, Cell>> GameManager::HintPair() const {
    if (!matrix || currentPairCellIds.empty()) {
        return std::nullopt;
    }
    const auto [first, second] = *currentPairCellIds.begin();
    return std::pair{BaseUtil::GetCellById(first, matrix->Rows(), matrix->Cols()),
                     BaseUtil::GetCellById(second, matrix->Rows(), matrix->Cols())};
}

int32_t GameManager::PayWin() {
    if (state() != GameState::EndLevel || winPaid_) {
        Report::Warning("GameManager::PayWin", "no unpaid win of level " + std::to_string(level));
        return 0;
    }
    winPaid_ = true;
    // Stored together: a kill between these writes would resume an older level, whose second
    // win would pay again and lower LevelSave.
    const int32_t stored = Settings::LevelSave();
    levelPaid_ = level >= stored ? SaturatingProduct(level, kCoinsPerLevel) : 0;
    PrefsStore::WriteTogether([&] {
        if (levelPaid_ > 0) {
            Settings::AddCoin(levelPaid_);
        }
        Settings::SetLevelSave(std::max(stored, level + 1));
        if (difficultLevel != DifficultLevel::Tutorial) {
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
    Settings::SetLevelSave(std::max(Settings::LevelSave(), level));
}

}  // namespace pawpair
