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

}  // namespace
}  // namespace pawpair::engine
