/*
 * Pins the generator's exact output for one seed, then checks ranges, evenness, key derivation,
 * shuffling and ball sampling, and last the streams of two worlds. The streams under test start
 * from constant seeds, so the statistical checks give the same result on each run and their
 * tolerances cannot fail by chance.
 */
#include "engine/core/rng.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <numeric>
#include <set>
#include <vector>

#include "engine/backend/headless/headless_driver.h"
#include "engine/core/random_streams.h"
#include "engine/core/world.h"

namespace pawpair::engine {
namespace {

// Takes the stream by value, so drawing from it leaves the caller's stream where it was and two
// streams can be compared again later.
std::vector<int32_t> Draws(Rng rng, int count = 16) {
    std::vector<int32_t> values;
    for (int i = 0; i < count; ++i) {
        values.push_back(rng.Range(0, 1000));
    }
    return values;
}

// The stream is part of what a seed means: a deal seeded on one platform must be the deal of the
// same seed on every other. These are the first draws of seed 1; a change of the generator or of
// its distributions shows here before it silently deals other boards.
TEST(Rng, ASeedDrawsTheSameNumbersEverywhere) {
    Rng rng{1};
    EXPECT_EQ(rng.NextU64(), 0xB3F2AF6D0FC710C5ull);
    // Takes the second draw modulo 100. 2^64 mod 100 is 16, so only a draw below 16 would be
    // rejected and shift the values after it.
    EXPECT_EQ(rng.Range(0, 100), 22);
    EXPECT_FLOAT_EQ(rng.Range(0.0f, 1.0f), 0.5741057f);
}

TEST(Rng, RangesStayInsideTheirBoundsAndCoverThem) {
    Rng rng{7};
    std::set<int32_t> seen;
    for (int i = 0; i < 2000; ++i) {
        const int32_t value = rng.Range(-2, 3);
        ASSERT_GE(value, -2);
        ASSERT_LT(value, 3);
        seen.insert(value);
        const float real = rng.Range(0.25f, 0.5f);
        ASSERT_GE(real, 0.25f);
        ASSERT_LE(real, 0.5f);
    }
    EXPECT_EQ(seen, (std::set<int32_t>{-2, -1, 0, 1, 2}));
    // An empty or reversed range returns min before any draw is taken.
    EXPECT_EQ(rng.Range(3, 3), 3);
    EXPECT_EQ(rng.Range(3, 1), 3);
    EXPECT_EQ(rng.Range(2.0f, 1.0f), 2.0f);
    // The whole int32 span does not overflow.
    const int32_t wide = rng.Range(INT32_MIN, INT32_MAX);
    // The span is 2^32 - 1, which only fits because Range computes it in 64 bits.
    EXPECT_LT(wide, INT32_MAX);
}

TEST(Rng, IsEvenOverASmallRange) {
    Rng rng{3};
    std::array<int, 6> counts{};
    constexpr int kDraws = 60000;
    for (int i = 0; i < kDraws; ++i) {
        ++counts[static_cast<size_t>(rng.Range(0, 6))];
    }
    for (int count : counts) {
        // Expects 10000 per value, give or take 1000. The standard deviation is about 91, so only
        // a real bias gets past that.
        EXPECT_NEAR(count, kDraws / 6, kDraws / 60);
    }
}

TEST(Rng, ACopyReplaysAndDerivedStreamsStandApart) {
    Rng rng{42};
    // Moves the stream off its seed first, so the copy must carry the state and not just the seed.
    rng.NextU64();
    const Rng copy = rng;
    EXPECT_EQ(Draws(rng), Draws(copy));

    EXPECT_EQ(Draws(Rng::Derived(5, {1, 2})), Draws(Rng::Derived(5, {1, 2})));
    const std::vector<int32_t> base = Draws(Rng::Derived(5, {1, 2}));
    EXPECT_NE(Draws(Rng::Derived(5, {1, 3})), base);
    EXPECT_NE(Draws(Rng::Derived(5, {2, 1})), base);
    EXPECT_NE(Draws(Rng::Derived(6, {1, 2})), base);
    // A zero key still runs a mixing round, so the length of the list counts too.
    EXPECT_NE(Draws(Rng::Derived(5, {1})), Draws(Rng::Derived(5, {1, 0})));
}

TEST(Rng, ShuffleIsAPermutationThatReplays) {
    std::vector<int> values(20);
    std::iota(values.begin(), values.end(), 0);
    std::vector<int> first = values;
    std::vector<int> second = values;
    Rng{9}.Shuffle(first.begin(), first.end());
    Rng{9}.Shuffle(second.begin(), second.end());
    EXPECT_EQ(first, second);
    // Holds for this seed; a shuffle may in principle return the order it was given.
    EXPECT_NE(first, values);
    std::sort(first.begin(), first.end());
    EXPECT_EQ(first, values);
}

TEST(Rng, InsideUnitSphereStaysInTheBall) {
    Rng rng{11};
    double sumSquaredRadius = 0;
    constexpr int kDraws = 4000;
    for (int i = 0; i < kDraws; ++i) {
        const Vector3 p = rng.InsideUnitSphere();
        const float squared = Dot(p, p);
        ASSERT_LE(squared, 1.0f);
        sumSquaredRadius += squared;
    }
    // The mean squared radius of a uniform ball is 3/5. Radii drawn evenly from 0 to 1 would crowd
    // the centre and give 1/3.
    EXPECT_NEAR(sumSquaredRadius / kDraws, 0.6, 0.02);
}

TEST(RandomStreams, OneSeedGivesEveryWorldTheSameStreamsAndCosmeticDrawsLeaveTheRulesAlone) {
    HeadlessDriver firstDriver;
    HeadlessDriver secondDriver;
    RandomStreams& first = firstDriver.world().Service<RandomStreams>();
    RandomStreams& second = secondDriver.world().Service<RandomStreams>();
    first.Seed(77);
    second.Seed(77);
    for (int i = 0; i < 5; ++i) {
        first.cosmetic().NextU64();
    }
    // The five cosmetic draws moved only that one stream; Stream() derives from the stored seed,
    // not from a running stream.
    EXPECT_EQ(first.rules(), second.rules());
    EXPECT_EQ(first.Stream({4, 2}), second.Stream({4, 2}));
    EXPECT_NE(first.cosmetic(), second.cosmetic());
    EXPECT_NE(Draws(second.cosmetic()), Draws(second.rules()));
    second.Seed(78);
    EXPECT_NE(first.Stream({4, 2}), second.Stream({4, 2}));
}

}  // namespace
}  // namespace pawpair::engine
