/*
 * Pins the texts that ToString gives for game modes and difficulty levels, since stored keys are
 * built from them and a changed name would lose the saved value.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/common/difficult_level.h"
#include "game/common/game_mode.h"

namespace pawpair {
namespace {

TEST(EnumNames, AreTheValueNamesAndUnnamedNumbersStayNumbers) {
    EXPECT_EQ(ToString(GameMode::Leisure), "Leisure");
    EXPECT_EQ(ToString(GameMode::Time), "Time");
    EXPECT_EQ(ToString(GameMode::Challenge), "Challenge");
    EXPECT_EQ(ToString(GameMode::Survival), "Survival");
    EXPECT_EQ(ToString(DifficultLevel::Normal), "Normal");
    EXPECT_EQ(ToString(DifficultLevel::Hard), "Hard");
    EXPECT_EQ(ToString(DifficultLevel::Tutorial), "Tutorial");
    // The best-score key is the two names together.
    EXPECT_EQ(ToString(GameMode::Time) + ToString(DifficultLevel::Normal), "TimeNormal");
    // Numbers outside the enum, negative ones included, must come back as decimal text rather than
    // an empty string.
    EXPECT_EQ(ToString(static_cast<GameMode>(7)), "7");
    EXPECT_EQ(ToString(static_cast<DifficultLevel>(-1)), "-1");
}

}  // namespace
}  // namespace pawpair
