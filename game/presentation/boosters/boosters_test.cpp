/*
 * Checks the booster count labels against the profile, from stored value to shown text. The
 * fixture builds one label per view type, and the tests then change the count through Settings or
 * a reward and read the label straight away, without stepping frames. The update therefore has to
 * arrive through the change event within the same call.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/text.h"
#include "game/common/game_services_test_support.h"
#include "game/flow/settings.h"
#include "game/presentation/boosters/count_views.h"
#include "game/presentation/boosters/reward_data.h"

namespace pawpair {
namespace {

class CountLabels : public ::testing::Test {
  public:
    CountLabels() { Settings::SetSaveMode(0); }

    template <class View>
    engine::Text& Label() {
        auto& object = services.world().CreateObject("Count");
        auto& label = object.AddComponent<engine::Text>();
        // Inactive while the view is added, so that OnEnable, which draws the count and
        // subscribes, runs with `text` already set.
        object.SetActive(false);
        object.AddComponent<View>().text = label;
        object.SetActive(true);
        return label;
    }

    testing::TestGameServices services;
};

// One booster's view, setter and reward, held behind common types so that one loop can run all
// four.
struct Kind {
    const char* name;
    std::function<engine::Text&(CountLabels&)> label;
    std::function<void(int32_t)> store;
    std::unique_ptr<RewardData> reward;
};

TEST_F(CountLabels, EachShowsItsStoredCountFollowsItAndShowsABoldPlusAtZero) {
    // Generic because `count` belongs to each concrete reward and cannot be reached once the
    // pointer is a RewardData.
    auto reward = [](auto made) {
        made->count = 3;
        return std::unique_ptr<RewardData>{std::move(made)};
    };
    Kind kinds[] = {
        {"hint", [](CountLabels& t) -> engine::Text& { return t.Label<SearchView>(); },
         Settings::SetSearchNum, reward(std::make_unique<HintRewardData>())},
        {"shuffle", [](CountLabels& t) -> engine::Text& { return t.Label<ShuffleView>(); },
         Settings::SetShuffeNum, reward(std::make_unique<ShuffleRewardData>())},
        {"undo", [](CountLabels& t) -> engine::Text& { return t.Label<RevertView>(); },
         Settings::SetRevertNum, reward(std::make_unique<RevertRewardData>())},
        {"bomb removal",
         [](CountLabels& t) -> engine::Text& { return t.Label<RemoveBoomStepView>(); },
         Settings::SetRemoveBoomNum, reward(std::make_unique<RemoveBoomStepData>())},
    };
    for (Kind& kind : kinds) {
        SCOPED_TRACE(kind.name);
        kind.store(2);
        engine::Text& label = kind.label(*this);
        EXPECT_EQ(label.text(), "2");
        kind.store(0);
        EXPECT_EQ(label.text(), "+");
        EXPECT_TRUE(label.bold());
        // A count stored below zero is none left.
        kind.store(-3);
        // CountView compares with exactly 0, so Settings has to read -3 back as 0. The reward
        // below confirms it: 0 + 3 shows 3, where -3 + 3 would show the plus.
        EXPECT_EQ(label.text(), "+");
        // A reward adds to the stored count and the label hears of it.
        kind.reward->GetBonus();
        EXPECT_EQ(label.text(), "3");
        EXPECT_TRUE(label.bold());
    }
}

TEST_F(CountLabels, ADisabledLabelStopsFollowingAndCatchesUpWhenEnabled) {
    Settings::SetSearchNum(4);
    engine::Text& label = Label<SearchView>();
    label.gameObject().SetActive(false);
    Settings::SetSearchNum(1);
    EXPECT_EQ(label.text(), "4");
    // OnEnable reads the count afresh, which makes up for the event missed while disabled.
    label.gameObject().SetActive(true);
    EXPECT_EQ(label.text(), "1");
}

}  // namespace
}  // namespace pawpair
