/*
 * Checks that a bag keeps the exact type of each value and that Create refuses a malformed list
 * with a single error line. The tests read the captured log as well as the result, so the wording
 * and level of each message are part of what they fix.
 */
#include "game/common/general_options.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "game/common/difficult_level.h"
#include "game/common/game_mode.h"

namespace pawpair {
namespace {

using engine::LogLevel;
using engine::ScopedLogCapture;

TEST(GeneralOptions, CreateKeepsEachValueWithItsExactType) {
    // Keys come both as literals and as a std::string, since Create accepts either.
    std::optional<GeneralOptions> options =
        GeneralOptions::Create({"difficultLevel", DifficultLevel::Hard, "gameMode", GameMode::Time,
                                std::string{"isSavedGame"}, false, "theme", "CardSprites"});
    ASSERT_TRUE(options);
    EXPECT_EQ(options->Count(), 4u);
    EXPECT_EQ(options->Get<DifficultLevel>("difficultLevel"), DifficultLevel::Hard);
    EXPECT_EQ(options->Get<GameMode>("gameMode"), GameMode::Time);
    EXPECT_EQ(options->Get<bool>("isSavedGame"), false);
    // Text from a literal is owned by the bag.
    EXPECT_EQ(options->Get<std::string>("theme"), "CardSprites");
    EXPECT_FALSE(options->Contains("level"));
    EXPECT_EQ(options->Get<int>("level"), std::nullopt);
}

TEST(GeneralOptions, ReadingAnotherTypeWarnsAndGivesNone) {
    GeneralOptions options;
    options.Set("gameMode", GameMode::Time);
    ScopedLogCapture log;
    // std::any_cast matches the exact type, so an enumeration value is not read as int32_t,
    // whatever its underlying type.
    EXPECT_EQ(options.Get<int32_t>("gameMode"), std::nullopt);
    EXPECT_TRUE(log.Contains(LogLevel::Warning,
                             "GeneralOptions::Get : \"gameMode\" holds a value of another type"));
}

TEST(GeneralOptions, CreateRejectsMalformedItemLists) {
    struct Case {
        const char* name;
        std::vector<std::any> items;
        const char* error;
    };
    const Case cases[] = {
        {"odd count", {"level", 3, "score"}, "Number of items not even!"},
        {"key not text", {"level", 3, 7, 4}, "GeneralOptions::Create : item 2 is not a text key"},
        {"key repeated",
         {"level", 3, std::string{"level"}, 4},
         "GeneralOptions::Create : key \"level\" given twice"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScopedLogCapture log;
        EXPECT_EQ(GeneralOptions::Create(c.items), std::nullopt);
        // Comparing all the lines also proves that Create stopped at the first bad item: for
        // {"level", 3, 7, 4} that is index 2.
        EXPECT_EQ(log.Lines(), (std::vector<engine::LogLine>{{LogLevel::Error, c.error}}));
    }
    ScopedLogCapture log;
    // Zero items is an even number, so this gives an empty bag, not none.
    EXPECT_EQ(GeneralOptions::Create({})->Count(), 0u);
    EXPECT_TRUE(log.Lines().empty());
}

}  // namespace
}  // namespace pawpair
