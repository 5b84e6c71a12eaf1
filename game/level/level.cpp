/*
 * Applies the rules of a running level to one shared board. Each method that changes that board
 * ends by searching for a pair again, so currentPairCellIds_ describes the board as it stands and
 * an empty map means a dead board. A taken pair first saves a copy of the board, which an undo
 * later moves back. The booster methods settle the wallet and then call the same unpaid methods
 * that the owner can call directly.
 */
#include "game/level/level.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "game/board/base_util.h"
#include "game/board/core_game.h"
#include "game/board/strategy_factory.h"
#include "game/common/saturating.h"

namespace pawpair {

Level::Level(DifficultLevel difficulty, Wallet& wallet, DealStreams& streams)
    : difficultLevel_{difficulty}, wallet_{&wallet}, streams_{&streams} {}

// Needed before pairs are taken: with no strategy, DoPair changes no cell.
void Level::SetStrategy(GameStrategy strategy) {
    gameStrategy_ = StrategyFactory::CreateInstance(strategy);
}

int Level::TileCount() const {
    int tiles = 0;
    if (matrix_) {
        for (int32_t r = 0; r < matrix_->Rows(); ++r) {
            for (int32_t c = 0; c < matrix_->Cols(); ++c) {
                // Any value but 0 counts here, negative ones too, while IsWin looks only for
                // values above 0.
                tiles += (*matrix_)(r, c) != 0;
            }
        }
    }
    return tiles;
}

bool Level::IsWin() const {
    if (!matrix_) {
        return false;
    }
    for (int32_t r = 0; r < matrix_->Rows(); ++r) {
        for (int32_t c = 0; c < matrix_->Cols(); ++c) {
            if ((*matrix_)(r, c) > 0) {
                return false;
            }
        }
    }
    return true;
}

std::optional<Reshuffle> Level::Deal(const LevelDeal& deal) {
    engine::Rng random = NextStream();
    // The board is built in a local first, so when CreateMatrix throws, the old board, its deal
    // and the undo stack are still in place.
    Matrix board = deal.layout
                       ? *deal.layout
                       : CoreGame::CreateMatrix(deal.rows, deal.cols, deal.kindCount, random);
    // Stored before any reshuffle, because FreshBoard deals from it when the passes fail.
    deal_ = deal;
    PlaceBoard(std::move(board));
    ResetCache();
    // PlaceBoard has just searched the new board, so this tells whether it is dead. The reshuffle
    // goes on with the same stream, which keeps the whole deal on one.
    if (currentPairCellIds_.empty()) {
        return ResetMap(random);
    }
    return std::nullopt;
}

void Level::PlaceBoard(Matrix board) {
    // Assigning into the existing object keeps the pointers handed out by matrix() on the current
    // board.
    if (matrix_) {
        *matrix_ = std::move(board);
    } else {
        matrix_ = std::make_shared<Matrix>(std::move(board));
    }
    // A hint marked a pair of the board that went.
    hasHint_ = false;
    FindPair();
}

void Level::Swap(const Cell& cell1, const Cell& cell2) {
    if (matrix_) {
        std::swap(matrix_->At(cell1.row, cell1.col), matrix_->At(cell2.row, cell2.col));
        FindPair();
    }
}

// Draws a stream of its own, whereas Deal passes the one it already holds to the overload below.
Reshuffle Level::ResetMap() {
    engine::Rng random = NextStream();
    return ResetMap(random);
}

Reshuffle Level::ResetMap(engine::Rng& random) {
    Reshuffle shuffle;
    hasHint_ = false;
    // With no board the result reads as Mended with no swaps.
    if (!matrix_) {
        return shuffle;
    }
    // A pass runs before the first search, so a shuffle asked for on a live board still makes one.
    // Swaps of all passes gather in one list, since each pass starts from the board the last one
    // left.
    for (int pass = 0; pass < kMaxReshufflePasses; ++pass) {
        for (auto& swap : CoreGame::ReshufflePass(*matrix_, notBarrier_, random)) {
            shuffle.swaps.push_back(std::move(swap));
        }
        if (FindPair()) {
            return shuffle;
        }
    }
    for (int deal = 0; deal < kMaxFallbackDeals; ++deal) {
        std::optional<Matrix> board = FreshBoard(random);
        if (!board) {
            break;
        }
        // A candidate is searched before it is placed, so when all of them fail the board stays as
        // the last pass left it.
        if (!CoreGame::GetAvailablePair(*board).empty()) {
            PlaceBoard(std::move(*board));
            // The saved boards belong to the deal just replaced, and an undo must not bring one
            // back.
            ResetCache();
            shuffle.end = Reshuffle::End::Redealt;
            return shuffle;
        }
    }
    shuffle.end = Reshuffle::End::Failed;
    return shuffle;
}

std::optional<Matrix> Level::FreshBoard(engine::Rng& random) const {
    // A layout draws nothing from the stream, so every try returns the same board.
    if (deal_.layout) {
        return *deal_.layout;
    }
    try {
        return CoreGame::CreateMatrix(deal_.rows, deal_.cols, deal_.kindCount, random);
    } catch (const std::invalid_argument&) {
        // Only a level that was never dealt has a deal that cannot be dealt.
        return std::nullopt;
    }
}

bool Level::FindPair() {
    currentPairCellIds_ =
        matrix_ ? CoreGame::GetAvailablePair(*matrix_) : std::map<int32_t, int32_t>{};
    return !currentPairCellIds_.empty();
}

std::optional<std::pair<Cell, Cell>> Level::HintPair() const {
    if (!matrix_ || currentPairCellIds_.empty()) {
        return std::nullopt;
    }
    // The map holds cell ids, which become rows and columns only through the board's current size.
    const auto [first, second] = *currentPairCellIds_.begin();
    return std::pair{BaseUtil::GetCellById(first, matrix_->Rows(), matrix_->Cols()),
                     BaseUtil::GetCellById(second, matrix_->Rows(), matrix_->Cols())};
}

std::optional<PairMatch> Level::TryPair(const Cell& first, const Cell& second) {
    if (!matrix_) {
        return std::nullopt;
    }
    PairMatch match;
    // The path has to be found before the collapse, which removes the two tiles and may slide
    // others.
    match.cellsOnLine = CoreGame::GetWayBetweenTwoCell(*matrix_, first, second);
    if (match.cellsOnLine.empty()) {
        return std::nullopt;
    }
    // Copied before DoPair changes the board, and only once the cells are known to connect, so a
    // failed try leaves no undo step.
    matrixCache_.push_back(*matrix_);
    match.movedCells = DoPair(first, second);
    AddScore(increaseScore_);
    hasHint_ = false;
    return match;
}

std::vector<Cell> Level::DoPair(const Cell& cell1, const Cell& cell2) {
    if (!matrix_) {
        return {};
    }
    std::vector<Cell> moved = DoPair(*matrix_, cell1, cell2);
    FindPair();
    return moved;
}

// Works only on the board it is given and leaves the level's pair as it was, so a move can be
// tried on a copy.
std::vector<Cell> Level::DoPair(Matrix& board, const Cell& cell1, const Cell& cell2) const {
    if (!gameStrategy_) {
        return {};
    }
    return gameStrategy_->DoPair(board, cell1, cell2);
}

std::vector<Cell> Level::CheckPairTwoCell(const Cell& cell1, const Cell& cell2) const {
    if (!matrix_) {
        return {};
    }
    return CoreGame::GetWayBetweenTwoCell(*matrix_, cell1, cell2);
}

bool Level::Revert() {
    if (matrixCache_.empty() || !matrix_) {
        return false;
    }
    *matrix_ = std::move(matrixCache_.back());
    matrixCache_.pop_back();
    FindPair();
    return true;
}

// A score of 2147483600 plus 100 stops at 2147483647 instead of wrapping round to a negative
// number.
void Level::AddScore(int32_t points) {
    score_ = SaturatingAdd(score_, points);
}

void Level::SetMatchTime(float seconds) {
    matchTime_ = seconds;
    remainTime_ = seconds;
}

void Level::SetClock(float remaining, float limit) {
    remainTime_ = remaining;
    matchTime_ = limit;
}

bool Level::Tick(float seconds) {
    remainTime_ -= seconds;
    // Exactly 0 counts as out of time: 0.5 left minus 0.5 returns false.
    return remainTime_ > 0;
}

std::optional<std::pair<Cell, Cell>> Level::ShowHint() {
    std::optional<std::pair<Cell, Cell>> pair = HintPair();
    if (!pair || hasHint_) {
        return std::nullopt;
    }
    hasHint_ = true;
    return pair;
}

BoosterUse Level::UseHint() {
    if (wallet_->Count(Booster::Hint) <= 0) {
        return hasHint_ ? BoosterUse::Idle : BoosterUse::OfferVideo;
    }
    // The hint goes up before anything is spent, so a press that shows nothing costs nothing.
    if (!ShowHint()) {
        return BoosterUse::Idle;
    }
    wallet_->Spend(Booster::Hint);
    return BoosterUse::Applied;
}

ShuffleUse Level::UseShuffle() {
    // Tested before the wallet, so with two tiles left the press is refused and no shuffle is
    // lost.
    if (TileCount() < kMinShuffleTiles) {
        return {};
    }
    if (!wallet_->Spend(Booster::Shuffle)) {
        return {.use = BoosterUse::OfferVideo, .reshuffle = {}};
    }
    return {.use = BoosterUse::Applied, .reshuffle = ResetMap()};
}

BoosterUse Level::UseRevert() {
    // Only TryPair adds to the stack, and only with a board present, so once this passes the
    // Revert below succeeds and the undo spent is used.
    if (matrixCache_.empty()) {
        return BoosterUse::Refused;
    }
    if (!wallet_->Spend(Booster::Undo)) {
        return BoosterUse::OfferVideo;
    }
    Revert();
    return BoosterUse::Applied;
}

bool Level::UseExtraTime(float seconds) {
    if (!wallet_->Spend(Booster::ExtraTime)) {
        return false;
    }
    // With 290 left of 300, 30 more gives 300. The inner max keeps the upper bound from falling
    // below 0, as std::clamp requires.
    remainTime_ = std::clamp(remainTime_ + seconds, 0.0f, std::max(matchTime_, 0.0f));
    return true;
}

void Level::decreaseSearchNum() {
    wallet_->Spend(Booster::Hint);
}

Payout Level::WinPayout(int32_t storedLevelSave) const {
    if (difficultLevel_ == DifficultLevel::Tutorial) {
        return {.coins = 0, .levelSave = storedLevelSave};
    }
    // The stored number is the next level to start, so reaching it counts as a first win. Level 7
    // with 5 stored pays 350 and stores 8; level 3 with 7 stored pays 0 and keeps 7.
    return {.coins = level_ >= storedLevelSave ? SaturatingProduct(level_, kCoinsPerLevel) : 0,
            .levelSave = std::max(storedLevelSave, SaturatingAdd(level_, 1))};
}

int32_t Level::ReplayLevelSave(int32_t storedLevelSave) const {
    // Unlike a win, this does not move past the level: level 7 with 5 stored gives 7, not 8.
    return std::max(storedLevelSave, level_);
}

}  // namespace pawpair
