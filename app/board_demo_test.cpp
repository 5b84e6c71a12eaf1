/*
 * Tests the demo's command line and its level rules without dealing a board. The option tests go
 * through ParseOptions, and so through the shared argument reader and number parser as well. The
 * level tests compare SetupLevel and StrategyForLevel with tables of expected values.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/board_demo_level.h"
#include "app/board_demo_options.h"

namespace pawpair::board_demo {
namespace {

// Taking a vector lets a test write its arguments as a braced list; the result keeps no views of
// them, so the vector may end with the call.
ParsedOptions Parse(std::vector<std::string_view> args) {
    return ParseOptions(args);
}

// Mixes the spaced and the '=' form in one command line; the seed is the largest uint64_t, which a
// signed or narrower type could not hold.
TEST(BoardDemoOptions, ReadsEachOptionInBothForms) {
    const ParsedOptions parsed =
        Parse({"--difficulty", "hard", "--level=12", "--seed", "18446744073709551615"});
    ASSERT_TRUE(parsed.options) << parsed.error;
    EXPECT_EQ(parsed.options->difficulty, Difficulty::Hard);
    EXPECT_EQ(parsed.options->level, 12);
    EXPECT_EQ(parsed.options->seed, 18446744073709551615u);
    EXPECT_FALSE(parsed.options->help);

    // No arguments is a valid command line and must leave each default in place, with the seed
    // unset rather than 0.
    const ParsedOptions defaults = Parse({});
    ASSERT_TRUE(defaults.options);
    EXPECT_EQ(defaults.options->difficulty, Difficulty::Normal);
    EXPECT_EQ(defaults.options->level, 1);
    EXPECT_EQ(defaults.options->seed, std::nullopt);

    EXPECT_TRUE(Parse({"--help"}).options->help);
}

// Compares whole messages, so a change of wording in the argument reader's helpers has to be made
// here too.
TEST(BoardDemoOptions, ExplainsABadCommandLine) {
    struct Case {
        std::vector<std::string_view> args;
        std::string error;
    };
    // The number cases fail for different reasons: 0 and -3 parse but lie below the least value,
    // "2x" has text after the digits, 99999999999 overflows int32_t, and the empty seed has no
    // digits.
    const Case cases[] = {
        {{"--size", "3"}, "unknown argument '--size'"},
        {{"hard"}, "unknown argument 'hard'"},
        {{"--level"}, "--level needs a value"},
        {{"--difficulty", "easy"}, "--difficulty is normal or hard, not 'easy'"},
        {{"--level", "0"}, "--level wants a whole number from 1, not '0'"},
        {{"--level=-3"}, "--level wants a whole number from 1, not '-3'"},
        {{"--level", "2x"}, "--level wants a whole number from 1, not '2x'"},
        {{"--level", "99999999999"}, "--level wants a whole number from 1, not '99999999999'"},
        {{"--seed="}, "--seed wants a whole number from 0, not ''"},
        {{"--seed", "-1"}, "--seed wants a whole number from 0, not '-1'"},
    };
    for (const Case& c : cases) {
        const ParsedOptions parsed = Parse(c.args);
        // A failed parse must carry no options at all, not the ones read before the error.
        EXPECT_FALSE(parsed.options) << c.error;
        EXPECT_EQ(parsed.error, c.error);
    }
}

TEST(BoardDemoLevel, SizesFollowDifficultyAndLevel) {
    struct Case {
        Difficulty difficulty;
        int32_t level;
        int32_t rows;
        int32_t cols;
    };
    // Sizes include the border ring. Levels 1 to 5 cover each entry of the normal table, level 40
    // checks that the last one holds from there on, and the two hard levels must agree.
    for (const Case& c : {Case{Difficulty::Normal, 1, 8, 7}, Case{Difficulty::Normal, 2, 8, 8},
                          Case{Difficulty::Normal, 3, 9, 8}, Case{Difficulty::Normal, 4, 10, 8},
                          Case{Difficulty::Normal, 5, 11, 8}, Case{Difficulty::Normal, 40, 11, 8},
                          Case{Difficulty::Hard, 1, 15, 10}, Case{Difficulty::Hard, 7, 15, 10}}) {
        const LevelSetup setup = SetupLevel(c.difficulty, c.level);
        EXPECT_EQ(setup.rows, c.rows) << DifficultyName(c.difficulty) << " level " << c.level;
        EXPECT_EQ(setup.cols, c.cols) << DifficultyName(c.difficulty) << " level " << c.level;
        EXPECT_EQ(setup.kindCount, kThemeTileCount);
    }
}

TEST(BoardDemoLevel, LevelsCycleThroughTheNineStrategies) {
    struct Case {
        int32_t level;
        GameStrategy strategy;
    };
    // The levels sit on both sides of each wrap: 9 and 10, then 18 and 19.
    for (const Case& c :
         {Case{1, GameStrategy::Normal}, Case{2, GameStrategy::Bottom}, Case{3, GameStrategy::Top},
          Case{8, GameStrategy::XCenter}, Case{9, GameStrategy::YCenter},
          Case{10, GameStrategy::Normal}, Case{12, GameStrategy::Top},
          Case{18, GameStrategy::YCenter}, Case{19, GameStrategy::Normal}}) {
        EXPECT_EQ(StrategyForLevel(c.level), c.strategy) << "level " << c.level;
        EXPECT_EQ(SetupLevel(Difficulty::Hard, c.level).strategy, c.strategy);
    }
}

}  // namespace
}  // namespace pawpair::board_demo
