#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/rng.h"
#include "game/board/cell.h"
#include "game/board/game_strategy.h"
#include "game/board/matrix.h"
#include "game/common/difficult_level.h"
#include "game/level/wallet.h"

namespace pawpair {

// Where a level's deals draw from: a stream of its own for each deal of the level (its first
// board, then each reshuffle and each replay), so that what one deal draws leaves the next alone.
class DealStreams {
  public:
    virtual ~DealStreams() = default;
    virtual engine::Rng NextDeal(DifficultLevel difficulty, int32_t level) = 0;
};

// What a level's boards are dealt from: random boards of a size and kind count, or a layout.
struct LevelDeal {
    static LevelDeal Random(int32_t rows, int32_t cols, int32_t kindCount) {
        return {.rows = rows, .cols = cols, .kindCount = kindCount, .layout = std::nullopt};
    }
    static LevelDeal Layout(Matrix layout) {
        return {.rows = layout.Rows(),
                .cols = layout.Cols(),
                .kindCount = 0,
                .layout = std::move(layout)};
    }

    int32_t rows = 0;  // border ring included
    int32_t cols = 0;
    // A random board holds kinds 1 to kindCount - 1.
    int32_t kindCount = 0;
    // Dealt as it stands instead of a random board (the tutorial's layout).
    std::optional<Matrix> layout;
};

// A reshuffle of a dead board: the swaps made on the board, in order, and how it ended. A board
// that no pass mended is replaced by a fresh deal of the level (Redealt); Failed when no fresh
// deal had a pair either, and the board is left as the last pass made it.
struct Reshuffle {
    enum class End { Mended, Redealt, Failed };
    std::vector<std::pair<Cell, Cell>> swaps;
    End end = End::Mended;
};

// A pair the level took: the path to draw (the corners of at most three segments, first cell to
// second) and every cell the collapse changed.
struct PairMatch {
    std::vector<Cell> cellsOnLine;
    std::vector<Cell> movedCells;
};

// What pressing a booster leads to. Refused: its own precondition does not hold, so the press
// does not count. Idle: the press counts but changes nothing (a hint is already up, or there is
// no pair to hint). Applied: one was spent and the level changed. OfferVideo: none is left, and a
// rewarded video may pay for one use.
enum class BoosterUse { Refused, Idle, Applied, OfferVideo };

// A press of the shuffle booster, and the reshuffle it made when applied.
struct ShuffleUse {
    BoosterUse use = BoosterUse::Refused;
    Reshuffle reshuffle;
};

// What winning a level pays: coins, and the level at which the next new game starts.
struct Payout {
    int32_t coins = 0;
    int32_t levelSave = 0;
};

// A level's end as its owner announces it: won or lost, and the coins the win paid (0 for a loss,
// the tutorial or a level won before).
struct LevelEnd {
    bool won = false;
    int32_t paid = 0;
    int32_t level = 0;
    DifficultLevel difficulty = DifficultLevel::Normal;
};

// The running level as plain rules: its board (shared with whoever draws it), the undo stack, the
// score, the time left, the hint, the pairs the player makes, the four boosters through a Wallet,
// and what a win pays. It knows no scene, no store and no state machine: its owner says when the
// level starts, deals and ends, and shows what changed.
class Level {
  public:
    static constexpr int32_t kCoinsPerLevel = 50;
    static constexpr float kReviveSeconds = 60;
    // A shuffle needs at least this many tiles on the board.
    static constexpr int kMinShuffleTiles = 3;
    // Reshuffle passes before a dead board is replaced by a fresh deal, and fresh deals before
    // giving up; a pass finds a pair on almost every real board.
    static constexpr int kMaxReshufflePasses = 100;
    static constexpr int kMaxFallbackDeals = 10;

    // Level 1, score 0, no board, no time. The wallet and the streams must outlive the level.
    Level(DifficultLevel difficulty, Wallet& wallet, DealStreams& streams);

    DifficultLevel difficultLevel() const { return difficultLevel_; }
    // As a game is launched, before its first deal.
    void SetDifficultLevel(DifficultLevel difficulty) { difficultLevel_ = difficulty; }
    // The level's number, from 1.
    int32_t level() const { return level_; }
    void SetLevel(int32_t number) { level_ = number; }

    // The collapse of every pair; none before SetStrategy.
    const IGameStrategy* gameStrategy() const { return gameStrategy_.get(); }
    void SetStrategy(GameStrategy strategy);

    // The board, one object for the level's whole life: a deal, a reshuffle or an undo changes
    // what it holds, never the object, so a view may keep it. Null before the first board.
    std::shared_ptr<const Matrix> matrix() const { return matrix_; }
    // Cells at or below it count as empty in a reshuffle.
    int32_t notBarrier() const { return notBarrier_; }
    int TileCount() const;
    // No cell holds a tile, border ring included; false with no board.
    bool IsWin() const;

    // A board for the level from `deal` with the level's next stream, reshuffled at once (on the
    // same stream) when it holds no pair: the undo stack is emptied and the hint goes down.
    // Returns that reshuffle, if one was needed. Throws std::invalid_argument when no board can be
    // dealt from `deal`, changing nothing.
    std::optional<Reshuffle> Deal(const LevelDeal& deal);
    // `board` as the level's board, as it stands (the undo stack kept); the hint goes down.
    void PlaceBoard(Matrix board);
    // Exchanges what the two cells hold.
    void Swap(const Cell& cell1, const Cell& cell2);
    // Reshuffles a dead board with the level's next stream until a pair exists; the hint goes down.
    Reshuffle ResetMap();

    // The first pair the board allows: zero or one entry, cell id to cell id. Found again after
    // every change the level makes to its board.
    const std::map<int32_t, int32_t>& currentPairCellIds() const { return currentPairCellIds_; }
    // The two cells of the current pair, or none.
    std::optional<std::pair<Cell, Cell>> HintPair() const;

    // The player's move: when the two cells connect, the board as it was goes on the undo stack,
    // the strategy removes the pair and slides tiles, the score rises by increaseScore and the
    // hint goes down. None, changing nothing, when they do not connect.
    std::optional<PairMatch> TryPair(const Cell& first, const Cell& second);
    // The level's strategy alone, on its board or another: no undo, no score. Returns the cells
    // it changed; none without a board or a strategy.
    std::vector<Cell> DoPair(const Cell& cell1, const Cell& cell2);
    std::vector<Cell> DoPair(Matrix& board, const Cell& cell1, const Cell& cell2) const;
    // The path between the two cells on the board, empty when they do not connect.
    std::vector<Cell> CheckPairTwoCell(const Cell& cell1, const Cell& cell2) const;

    // The boards before each pair taken, the last on top.
    const std::vector<Matrix>& matrixCache() const { return matrixCache_; }
    void ResetCache() { matrixCache_ = {}; }
    // The top of the undo stack back into the board, and its pair found again; false when the
    // stack is empty. The score, the clock and the hint stay as they are.
    bool Revert();

    int32_t score() const { return score_; }
    void SetScore(int32_t score) { score_ = score; }
    // Points per pair taken.
    int32_t increaseScore() const { return increaseScore_; }
    // Stops at the 32-bit limit.
    void AddScore(int32_t points);

    // Seconds left in the level and its full countdown.
    float remainTime() const { return remainTime_; }
    float matchTime() const { return matchTime_; }
    // A new limit, with the clock full.
    void SetMatchTime(float seconds);
    // A clock as stored: `remaining` of a `limit`.
    void SetClock(float remaining, float limit);
    // The clock runs `seconds`, below zero too; true while time is left.
    bool Tick(float seconds);
    // kReviveSeconds more, beyond the limit if need be.
    void Revive() { remainTime_ += kReviveSeconds; }

    // A hint is up (the current pair marked).
    bool hasHint() const { return hasHint_; }
    // Puts the hint up without spending one: the pair to mark; none when there is no pair or a
    // hint is already up.
    std::optional<std::pair<Cell, Cell>> ShowHint();

    // The boosters. Each spends one from the wallet when it acts; at a count of 0 it offers a
    // video, after which ShowHint, ResetMap or Revert applies it once without spending.
    // The hint: Applied puts it up (HintPair); Idle while one is up or with no pair; at 0 with a
    // hint up, Idle too (the markers show, no video is offered).
    BoosterUse UseHint();
    // Refused with fewer than kMinShuffleTiles tiles; Applied reshuffles (ResetMap).
    ShuffleUse UseShuffle();
    // Refused with an empty undo stack; Applied reverts.
    BoosterUse UseRevert();
    // One extra-time booster: `seconds` more, never beyond matchTime; false, changing nothing,
    // with none left.
    bool UseExtraTime(float seconds);
    // Spends one hint when there is one; the hint's own count never goes below 0.
    void decreaseSearchNum();

    // What winning the level pays, given the starting level stored so far: level x
    // kCoinsPerLevel coins on its first win (a level below storedLevelSave was won before and
    // pays nothing), and the next game starts at the next level, never lower than stored. The
    // tutorial pays nothing and moves nothing.
    Payout WinPayout(int32_t storedLevelSave) const;
    // Where the next new game starts after this level was lost or left for a replay: this level,
    // never lower than stored.
    int32_t ReplayLevelSave(int32_t storedLevelSave) const;

  private:
    // Looks for a pair again; false on a dead board.
    bool FindPair();
    engine::Rng NextStream() { return streams_->NextDeal(difficultLevel_, level_); }
    Reshuffle ResetMap(engine::Rng& random);
    // A fresh board from deal_; none when it cannot be dealt.
    std::optional<Matrix> FreshBoard(engine::Rng& random) const;

    DifficultLevel difficultLevel_;
    Wallet* wallet_;
    DealStreams* streams_;
    int32_t level_ = 1;
    std::unique_ptr<IGameStrategy> gameStrategy_;
    std::shared_ptr<Matrix> matrix_;
    LevelDeal deal_;
    int32_t notBarrier_ = 0;
    std::map<int32_t, int32_t> currentPairCellIds_;
    std::vector<Matrix> matrixCache_;
    int32_t score_ = 0;
    int32_t increaseScore_ = 100;
    float remainTime_ = 0;
    float matchTime_ = 0;
    bool hasHint_ = false;
};

}  // namespace pawpair
