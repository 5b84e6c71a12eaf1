/*
 * Covers the reward catalogue at three levels: parsing a list built in the test, the real data
 * asset, and a content folder without one. Log lines are captured in each test, because a refused
 * entry or a missing catalogue shows up as an error message and not as an exception. The shipped
 * rewards are also granted, to see the profile's counts move.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "game/common/game_services_test_support.h"
#include "game/flow/settings.h"
#include "game/framework/resources/content_folder_test_support.h"
#include "game/presentation/boosters/reward_data.h"

namespace pawpair {
namespace {

using ::testing::HasSubstr;

TEST(RewardResource, RefusesEachBadEntryWithOneErrorAndKeepsTheRest) {
    struct Case {
        nlohmann::json entry;
        std::string fault;  // empty: kept
    };
    // The counts probe both ends of the range: 2147483647 is the largest one kept, and 4294967296
    // is 2^32, which would become 0 if it were cut to 32 bits. A missing kind and an unknown one
    // share a message, as do a missing and an empty icon.
    const std::vector<Case> cases = {
        {{{"kind", "HintRewardData"}, {"count", 2}, {"icon", "Icons/hint"}}, ""},
        {{{"kind", "GoldRewardData"}, {"count", 2}, {"icon", "Icons/coin"}}, "unknown kind"},
        {{{"count", 2}, {"icon", "Icons/hint"}}, "unknown kind"},
        {{{"kind", "ShuffleRewardData"}, {"count", 0}, {"icon", "Icons/shuffle"}}, "count"},
        {{{"kind", "ShuffleRewardData"}, {"count", -3}, {"icon", "Icons/shuffle"}}, "count"},
        {{{"kind", "ShuffleRewardData"}, {"count", 1.5}, {"icon", "Icons/shuffle"}}, "count"},
        {{{"kind", "ShuffleRewardData"}, {"count", 4294967296}, {"icon", "Icons/shuffle"}},
         "count"},
        {{{"kind", "RevertRewardData"}, {"count", 1}}, "no icon"},
        {{{"kind", "RevertRewardData"}, {"count", 1}, {"icon", ""}}, "no icon"},
        {{{"kind", "RemoveBoomStepData"}, {"count", 2147483647}, {"icon", "Icons/sparkles"}}, ""},
    };
    nlohmann::json rewards = nlohmann::json::array();
    for (const Case& c : cases) {
        rewards.push_back(c.entry);
    }
    engine::ScopedLogCapture log;
    // `get` calls from_json, so the refusals are logged during this line, while the capture is
    // alive.
    const auto resource = nlohmann::json{{"rewards", rewards}}.get<RewardResource>();

    // The first and last entries are the good ones, so keeping both shows that a bad entry does
    // not end the reading.
    ASSERT_EQ(resource.rewardDatas.size(), 2u);
    EXPECT_EQ(resource.rewardDatas[0]->icon, "Icons/hint");
    EXPECT_EQ(resource.rewardDatas[1]->icon, "Icons/sparkles");
    std::vector<std::string> errors;
    for (const engine::LogLine& line : log.Lines()) {
        EXPECT_EQ(line.level, engine::LogLevel::Error);
        errors.push_back(line.message);
    }
    // Walks the errors in step with the refused cases: case 1 matches errors[0] and case 8
    // errors[7].
    size_t refused = 0;
    for (size_t i = 0; i < cases.size(); ++i) {
        if (cases[i].fault.empty()) {
            continue;
        }
        SCOPED_TRACE(cases[i].entry.dump());
        ASSERT_LT(refused, errors.size());
        // The trailing space ends the number, so "reward 1 " would not match a message about
        // reward 10.
        EXPECT_THAT(errors[refused], HasSubstr("reward " + std::to_string(i) + " "));
        EXPECT_THAT(errors[refused], HasSubstr(cases[i].fault));
        ++refused;
    }
    // No error is left over, so each refused entry gave exactly one.
    EXPECT_EQ(refused, errors.size());

    const nlohmann::json notAList = {{"rewards", 3}};
    // A "rewards" value that is not a list fails the whole read, whereas an empty list is valid
    // and gives no rewards.
    EXPECT_THROW((void)notAList.get<RewardResource>(), nlohmann::json::exception);
    const nlohmann::json none = {{"rewards", nlohmann::json::array()}};
    EXPECT_TRUE(none.get<RewardResource>().rewardDatas.empty());
}

// No shipped reward hands out bomb removals: the game places no bombs, so the count is not shown.
TEST(RewardResource, TheShippedRewardsEachRaiseTheirBoosterCountAndNoneTheBombRemoval) {
    testing::TestGameServices services;
    Settings::SetSaveMode(0);
    engine::ScopedLogCapture log;
    const RewardResource* resource = RewardResource::Instance();
    ASSERT_NE(resource, nullptr);
    EXPECT_TRUE(log.Lines().empty());
    struct Count {
        const char* icon;
        int32_t (*read)();
    };
    // Listed in the order of the shipped catalogue, since rewards are matched to counts by index.
    const Count counts[] = {{"Icons/hint", Settings::SearchNum},
                            {"Icons/shuffle", Settings::ShuffeNum},
                            {"Icons/undo", Settings::RevertNum}};
    ASSERT_EQ(resource->rewardDatas.size(), std::size(counts));
    const int32_t bombs = Settings::RemoveBoomNum();
    for (size_t i = 0; i < std::size(counts); ++i) {
        SCOPED_TRACE(counts[i].icon);
        const RewardData& reward = *resource->rewardDatas[i];
        EXPECT_EQ(reward.icon, counts[i].icon);
        // Read just before granting, so the check holds whatever count the profile starts with.
        const int32_t before = counts[i].read();
        reward.GetBonus();
        EXPECT_GT(counts[i].read(), before);
    }
    // Checked after all the rewards were granted, so none of them can have raised it unnoticed.
    EXPECT_EQ(Settings::RemoveBoomNum(), bombs);
}

TEST(RewardResource, AMissingCatalogueIsReportedOnce) {
    // No catalogue is put into this folder, so the load comes back null.
    framework::testing::ContentFolder folder{"rewards"};
    engine::ScopedLogCapture log;
    EXPECT_EQ(RewardResource::Instance(), nullptr);
    // One call gives one line in all, so Resources adds none of its own for a missing asset.
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_THAT(log.Lines()[0].message, HasSubstr("RewardData not found"));
}

}  // namespace
}  // namespace pawpair
