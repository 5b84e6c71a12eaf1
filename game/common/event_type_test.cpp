/*
 * Checks that names and keys convert both ways, that certain keys keep their numbers, and that a
 * lookup needs the exact name.
 */
#include "game/common/event_type.h"

#include <gtest/gtest.h>

namespace pawpair {
namespace {

TEST(EventType, NamesRoundTripExactlyAndUnnamedNumbersStayNumbers) {
    for (auto type :
         {EventType::NONE, EventType::ADS_AUDIO_FINISHED, EventType::SEARCH_CHANGE,
          EventType::SHUFFE_CHANGE, EventType::COIN_CHANED, EventType::CREATE_BOARD,
          EventType::SCORE_CHANGED, EventType::RESET_MAP_NOTICE, EventType::LEVEL_END}) {
        // The left side is an optional, so a name that is not found fails the comparison as well.
        EXPECT_EQ(EventTypeFromName(ToString(type)), type);
    }
    EXPECT_EQ(ToString(EventType::COIN_CHANED), "COIN_CHANED");
    EXPECT_EQ(static_cast<int32_t>(EventType::DO_PAIR), 19);
    EXPECT_EQ(static_cast<int32_t>(EventType::SCORE_CHANGED), 27);
    EXPECT_EQ(static_cast<int32_t>(EventType::RESET_MAP_NOTICE), 28);
    EXPECT_EQ(static_cast<int32_t>(EventType::LEVEL_END), 29);
    // The enumerators jump from 9 to 13, so 11 names no key.
    EXPECT_EQ(ToString(static_cast<EventType>(11)), "11");
    EXPECT_EQ(EventTypeFromName("coin_chaned"), std::nullopt);
    EXPECT_EQ(EventTypeFromName("COIN_CHANGED"), std::nullopt);
    // 24 is the number of COIN_CHANED, but digits are not accepted as a name.
    EXPECT_EQ(EventTypeFromName("24"), std::nullopt);
}

}  // namespace
}  // namespace pawpair
