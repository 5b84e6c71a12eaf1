// The level's rules on their own: no world, no scene, no store.
#include "game/level/level.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/board/matrix_test_support.h"
#include "game/board/core_game.h"

namespace pawpair {
namespace {

// A stream per deal, numbered from 0 for each difficulty and level, under one seed.
class SeededStreams final : public DealStreams {
  public:
    explicit SeededStreams(uint64_t seed) : seed_{seed} {}
    engine::Rng NextDeal(DifficultLevel difficulty, int32_t level) override {
        ++deals;
        return engine::Rng::Derived(
            seed_, {static_cast<uint64_t>(difficulty), static_cast<uint64_t>(level), deals});
    }
    uint64_t deals = 0;

  private:
    uint64_t seed_;
};

// (1,1)+(1,2) and (2,1)+(2,2).
Matrix TwoPairs() {
    return BoardOf({{0, 0, 0, 0},  //
                    {0, 4, 4, 0},
                    {0, 3, 3, 0},
                    {0, 0, 0, 0}});
}

// Each kind's two tiles sit diagonally: no path joins them, and no swap can make one.
Matrix Diagonals() {
    return BoardOf({{0, 0, 0, 0},  //
                    {0, 1, 0, 0},
                    {0, 0, 2, 0},
                    {0, 0, 0, 0}});
}

class LevelRules : public ::testing::Test {
  protected:
    // A Normal level 1 board, 6 x 5 tiles.
    static LevelDeal NormalDeal() { return LevelDeal::Random(8, 7, 32); }

    // The level with `board` as its board and the Normal strategy, its clock at 120 of 120.
    Level& With(const Matrix& board) {
        level.SetStrategy(GameStrategy::Normal);
        level.PlaceBoard(board);
        level.SetMatchTime(120);
        return level;
    }

    PlainWallet wallet{2, 2, 2, 2};
    SeededStreams streams{7};
    Level level{DifficultLevel::Normal, wallet, streams};
};

TEST_F(LevelRules, APairThatConnectsGoesOnTheUndoStackScoresAndTakesTheHintDown) {
    With(TwoPairs());
    ASSERT_TRUE(level.ShowHint());
    const std::shared_ptr<const Matrix> board = level.matrix();

    EXPECT_FALSE(level.TryPair({1, 1}, {2, 2})) << "different kinds";
    EXPECT_FALSE(level.TryPair({1, 1}, {1, 1})) << "the same tile";
    EXPECT_EQ(*level.matrix(), TwoPairs());
    EXPECT_EQ(level.score(), 0);
    EXPECT_TRUE(level.matrixCache().empty());
    EXPECT_TRUE(level.hasHint());

    const std::optional<PairMatch> match = level.TryPair({1, 1}, {1, 2});
    ASSERT_TRUE(match);
    EXPECT_EQ(match->cellsOnLine, (std::vector<Cell>{{1, 1}, {1, 2}}));
    EXPECT_EQ(match->movedCells.size(), 2u);
    EXPECT_EQ((*level.matrix())(1, 1), 0);
    EXPECT_EQ((*level.matrix())(1, 2), 0);
    EXPECT_EQ(level.score(), level.increaseScore());
    EXPECT_EQ(level.matrixCache(), std::vector<Matrix>{TwoPairs()});
    EXPECT_FALSE(level.hasHint());
    EXPECT_EQ(level.matrix(), board) << "the board stays one object";

    // The undo brings the pair back and leaves the score and the clock.
    ASSERT_TRUE(level.TryPair({2, 1}, {2, 2}));
    EXPECT_TRUE(level.IsWin());
    level.Tick(5);
    EXPECT_TRUE(level.Revert());
    EXPECT_TRUE(level.Revert());
    EXPECT_FALSE(level.Revert());
    EXPECT_EQ(*level.matrix(), TwoPairs());
    EXPECT_EQ(level.matrix(), board);
    EXPECT_EQ(level.score(), 2 * level.increaseScore());
    EXPECT_EQ(level.remainTime(), 115);
    EXPECT_FALSE(level.currentPairCellIds().empty()) << "the restored board's pair is found";
}

TEST_F(LevelRules, AScoreStopsAtItsLimitAndIsWinLooksAtTheBorderRing) {
    With(TwoPairs());
    level.SetScore(std::numeric_limits<int32_t>::max() - 50);
    ASSERT_TRUE(level.TryPair({1, 1}, {1, 2}));
    EXPECT_EQ(level.score(), std::numeric_limits<int32_t>::max());

    Matrix ring{3, 4};
    ring(0, 3) = 5;
    level.PlaceBoard(ring);
    EXPECT_FALSE(level.IsWin());
    level.PlaceBoard(Matrix{3, 4});
    EXPECT_TRUE(level.IsWin());
}

TEST_F(LevelRules, ADealIsTheLevelsOwnStreamsAndADeadOneIsReshuffledOnTheSameStream) {
    level.SetLevel(3);
    ASSERT_FALSE(level.Deal(NormalDeal()));
    const Matrix first = *level.matrix();
    EXPECT_EQ(first.Rows(), 8);
    EXPECT_EQ(first.Cols(), 7);
    EXPECT_FALSE(level.currentPairCellIds().empty());

    // Another level of the same difficulty and number with the same streams deals the same.
    PlainWallet otherWallet{0, 0, 0, 0};
    SeededStreams same{7};
    Level again{DifficultLevel::Normal, otherWallet, same};
    again.SetLevel(3);
    again.Deal(NormalDeal());
    EXPECT_EQ(*again.matrix(), first);
    // The next deal of the level draws from the next stream.
    again.Deal(NormalDeal());
    EXPECT_NE(*again.matrix(), first);

    // A layout is dealt as it stands; a dead one is reshuffled at once, with no stream of its own.
    With(TwoPairs());
    ASSERT_TRUE(level.TryPair({1, 1}, {1, 2}));
    ASSERT_TRUE(level.ShowHint());
    const uint64_t deals = streams.deals;
    const Matrix dead = BoardOf({{0, 0, 0, 0, 0},  //
                                 {0, 1, 2, 0, 0},
                                 {0, 2, 1, 0, 0},
                                 {0, 0, 0, 0, 0}});
    const std::optional<Reshuffle> reshuffled = level.Deal(LevelDeal::Layout(dead));
    EXPECT_EQ(streams.deals, deals + 1);
    ASSERT_TRUE(reshuffled);
    EXPECT_EQ(reshuffled->end, Reshuffle::End::Mended);
    EXPECT_FALSE(reshuffled->swaps.empty());
    EXPECT_NE(*level.matrix(), dead);
    EXPECT_FALSE(level.currentPairCellIds().empty());
    EXPECT_TRUE(level.matrixCache().empty()) << "a new board cannot be undone";
    EXPECT_FALSE(level.hasHint());
}

TEST_F(LevelRules, ABoardThatCannotBeDealtChangesNothing) {
    With(TwoPairs());
    EXPECT_THROW(level.Deal(LevelDeal::Random(15, 10, 19)), std::invalid_argument);
    EXPECT_EQ(*level.matrix(), TwoPairs());
}

TEST_F(LevelRules, AReshuffleEndsWithAPairByItsPassesOrAFreshBoardOfTheLevel) {
    // One pair: the first pass keeps a pair whatever it swaps.
    level.SetStrategy(GameStrategy::Normal);
    level.PlaceBoard(BoardOf({{0, 0, 0, 0, 0}, {0, 4, 0, 4, 0}, {0, 0, 0, 0, 0}}));
    Reshuffle shuffle = level.ResetMap();
    EXPECT_EQ(shuffle.end, Reshuffle::End::Mended);
    EXPECT_LE(shuffle.swaps.size(), 1u);
    EXPECT_EQ(level.currentPairCellIds().size(), 1u);

    // Never dealt: nothing to deal afresh from.
    level.PlaceBoard(Diagonals());
    EXPECT_EQ(level.ResetMap().end, Reshuffle::End::Failed);
    EXPECT_EQ(level.currentPairCellIds().size(), 0u);

    level.Deal(NormalDeal());
    level.PlaceBoard(Diagonals());
    shuffle = level.ResetMap();
    EXPECT_EQ(shuffle.end, Reshuffle::End::Redealt);
    EXPECT_EQ(level.matrix()->Rows(), 8);
    EXPECT_EQ(level.matrix()->Cols(), 7);
    EXPECT_FALSE(level.currentPairCellIds().empty());
}

// Four pairs, one per column: room for a shuffle to move tiles.
Matrix FourPairs() {
    return BoardOf({{0, 0, 0, 0, 0, 0},  //
                    {0, 1, 2, 3, 4, 0},
                    {0, 1, 2, 3, 4, 0},
                    {0, 0, 0, 0, 0, 0}});
}

// One booster as a test drives it: the level set up for the press, the press, and whether the
// level changed as that booster changes it.
struct BoosterCase {
    const char* name;
    Booster booster;
    void (*prepare)(Level&);
    BoosterUse (*press)(Level&);
    bool (*acted)(const Level&, const Matrix& before);
};

std::vector<BoosterCase> Boosters() {
    return {
        {"hint", Booster::Hint, [](Level&) {}, [](Level& l) { return l.UseHint(); },
         [](const Level& l, const Matrix&) { return l.hasHint(); }},
        {"shuffle", Booster::Shuffle, [](Level& l) { l.ShowHint(); },
         [](Level& l) { return l.UseShuffle().use; },
         [](const Level& l, const Matrix& before) {
             return !l.hasHint() && *l.matrix() != before;
         }},
        {"undo", Booster::Undo,
         [](Level& l) {
             l.TryPair({1, 1}, {2, 1});
         },
         [](Level& l) { return l.UseRevert(); },
         [](const Level& l, const Matrix&) {
             return *l.matrix() == FourPairs() && l.matrixCache().empty();
         }},
    };
}

TEST_F(LevelRules, EachBoosterSpendsOneWhenItActsAndOffersAVideoAtZero) {
    for (const BoosterCase& c : Boosters()) {
        for (const int32_t count : {2, 0}) {
            SCOPED_TRACE(std::string{c.name} + " at " + std::to_string(count));
            PlainWallet counts{count, count, count, count};
            Level fresh{DifficultLevel::Normal, counts, streams};
            fresh.SetStrategy(GameStrategy::Normal);
            fresh.PlaceBoard(FourPairs());
            c.prepare(fresh);
            const Matrix before = *fresh.matrix();
            const BoosterUse use = c.press(fresh);
            EXPECT_EQ(use, count > 0 ? BoosterUse::Applied : BoosterUse::OfferVideo);
            EXPECT_EQ(counts.Count(c.booster), std::max(count - 1, 0));
            EXPECT_EQ(c.acted(fresh, before), count > 0);
        }
    }
}

TEST_F(LevelRules, ABoosterWhosePreconditionFailsIsRefusedAndSpendsNothing) {
    // Two tiles cannot be shuffled, an empty undo stack cannot be undone.
    With(BoardOf({{0, 0, 0, 0}, {0, 4, 4, 0}, {0, 0, 0, 0}}));
    EXPECT_EQ(level.UseShuffle().use, BoosterUse::Refused);
    EXPECT_EQ(level.UseRevert(), BoosterUse::Refused);
    EXPECT_EQ(wallet.shuffle, 2);
    EXPECT_EQ(wallet.undo, 2);
}

TEST_F(LevelRules, AHintUpCostsNothingAndAtZeroOffersNoVideo) {
    With(TwoPairs());
    EXPECT_EQ(level.UseHint(), BoosterUse::Applied);
    EXPECT_EQ(level.HintPair(), (std::pair{Cell{1, 1}, Cell{1, 2}}));
    EXPECT_EQ(level.UseHint(), BoosterUse::Idle);
    EXPECT_EQ(wallet.hint, 1);
    wallet.hint = 0;
    EXPECT_EQ(level.UseHint(), BoosterUse::Idle);

    // A video's hint is free, and a second one finds the hint up.
    level.TryPair({1, 1}, {1, 2});
    EXPECT_EQ(level.UseHint(), BoosterUse::OfferVideo);
    EXPECT_EQ(level.ShowHint(), (std::pair{Cell{2, 1}, Cell{2, 2}}));
    EXPECT_FALSE(level.ShowHint());
    EXPECT_EQ(wallet.hint, 0);
    level.decreaseSearchNum();
    EXPECT_EQ(wallet.hint, 0) << "never below zero";

    // With no pair on the board there is nothing to hint.
    wallet.hint = 3;
    level.PlaceBoard(Diagonals());
    EXPECT_EQ(level.UseHint(), BoosterUse::Idle);
    EXPECT_EQ(wallet.hint, 3);
}

TEST_F(LevelRules, TheClockCountsDownPastZeroAndExtraTimeStopsAtTheLimit) {
    level.SetMatchTime(120);
    EXPECT_TRUE(level.Tick(20));
    EXPECT_EQ(level.remainTime(), 100);
    EXPECT_TRUE(level.UseExtraTime(30));
    EXPECT_EQ(level.remainTime(), 120) << "never beyond the level's full time";
    EXPECT_EQ(wallet.extraTime, 1);
    EXPECT_TRUE(level.UseExtraTime(10));
    EXPECT_FALSE(level.UseExtraTime(10)) << "none left";
    EXPECT_EQ(wallet.extraTime, 0);

    EXPECT_FALSE(level.Tick(121));
    EXPECT_FLOAT_EQ(level.remainTime(), -1);
    level.Revive();
    EXPECT_FLOAT_EQ(level.remainTime(), 59) << "a revive may pass the limit";
    level.SetClock(12.5f, 40);
    EXPECT_EQ(level.remainTime(), 12.5f);
    EXPECT_EQ(level.matchTime(), 40);
}

TEST(LevelPayout, AWinPaysItsLevelOnceAndNeitherAWinNorAReplayLowersTheStartingLevel) {
    struct Case {
        DifficultLevel difficulty;
        int32_t level;
        int32_t storedLevelSave;
        int32_t coins;
        int32_t levelSave;
        int32_t replayLevelSave;
    };
    constexpr int32_t kTop = std::numeric_limits<int32_t>::max();
    for (const Case& c :
         {Case{DifficultLevel::Normal, 7, 7, 350, 8, 7},
          Case{DifficultLevel::Hard, 3, 1, 150, 4, 3}, Case{DifficultLevel::Normal, 4, 6, 0, 6, 6},
          Case{DifficultLevel::Tutorial, 1, 3, 0, 3, 3},
          Case{DifficultLevel::Normal, kTop, 1, kTop, kTop, kTop}}) {
        SCOPED_TRACE(std::string{ToString(c.difficulty)} + " " + std::to_string(c.level));
        PlainWallet wallet{0, 0, 0, 0};
        SeededStreams streams{1};
        Level level{c.difficulty, wallet, streams};
        level.SetLevel(c.level);
        const Payout payout = level.WinPayout(c.storedLevelSave);
        EXPECT_EQ(payout.coins, c.coins);
        EXPECT_EQ(payout.levelSave, c.levelSave);
        EXPECT_EQ(level.ReplayLevelSave(c.storedLevelSave), c.replayLevelSave);
    }
}

}  // namespace
}  // namespace pawpair
