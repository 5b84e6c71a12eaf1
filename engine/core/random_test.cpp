/*
 * Checks the bounds, coverage and replay of the shared random source. Each test seeds it first, so
 * its draws do not depend on what ran earlier in the process.
 */
#include "engine/core/random.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace pawpair::engine {
namespace {

TEST(Random, RangeStaysInsideItsBoundsAndCoversThem) {
    Random::Seed(7);
    std::set<int32_t> seen;
    for (int i = 0; i < 1000; ++i) {
        int32_t value = Random::Range(1, 5);
        ASSERT_GE(value, 1);
        ASSERT_LT(value, 5);
        seen.insert(value);
    }
    EXPECT_EQ(seen, (std::set<int32_t>{1, 2, 3, 4}));
    // Empty and reversed ranges both give min.
    EXPECT_EQ(Random::Range(3, 3), 3);
    EXPECT_EQ(Random::Range(3, 1), 3);
}

TEST(Random, SeedReplaysTheSameSequence) {
    auto draw = [] {
        std::vector<int32_t> values;
        for (int i = 0; i < 16; ++i)
            values.push_back(Random::Range(0, 1000));
        return values;
    };
    Random::Seed(42);
    std::vector<int32_t> first = draw();
    Random::Seed(42);
    EXPECT_EQ(draw(), first);
}

TEST(Random, InsideUnitSphereFillsTheBallEvenlyAndReplays) {
    Random::Seed(11);
    constexpr int kDraws = 4000;
    std::set<int> octants;
    double sumSquaredRadius = 0;
    int innerHalf = 0;
    Vector3 sum;
    for (int i = 0; i < kDraws; ++i) {
        Vector3 p = Random::InsideUnitSphere();
        float squared = Dot(p, p);
        ASSERT_LE(squared, 1.0f);
        sumSquaredRadius += squared;
        // A squared radius of 0.25 is a radius of 0.5, and 0.5 cubed is the expected 1/8.
        innerHalf += squared <= 0.25f ? 1 : 0;
        sum += p;
        // One bit for each negative coordinate numbers the octants 0 to 7: signs (-, +, -) give 1
        // + 4 = 5.
        octants.insert((p.x < 0 ? 1 : 0) + (p.y < 0 ? 2 : 0) + (p.z < 0 ? 4 : 0));
    }
    // Uniform in volume: the mean squared radius is 3/5 and the inner half-radius ball holds 1/8.
    EXPECT_NEAR(sumSquaredRadius / kDraws, 0.6, 0.02);
    EXPECT_NEAR(static_cast<double>(innerHalf) / kDraws, 0.125, 0.02);
    // Each coordinate has variance 1/5, so its mean over 4000 draws strays by about 0.007; the
    // tolerance is some four times that.
    EXPECT_TRUE(Near(sum * (1.0f / kDraws), Vector3::Zero(), 0.03f));
    EXPECT_EQ(octants.size(), 8u);

    Random::Seed(5);
    Vector3 first = Random::InsideUnitSphere();
    Random::Seed(5);
    EXPECT_EQ(Random::InsideUnitSphere(), first);
}

}  // namespace
}  // namespace pawpair::engine
