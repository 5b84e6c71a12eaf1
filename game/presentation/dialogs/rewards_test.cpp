/*
 * Plays the reward popup, the frames around it, the coin label and the generic View through a real
 * frame stack and the real Settings. The fixture registers small templates for the frames, and
 * most popup tests begin with WinRewardLevel, which wins a level that opens the popup over the win
 * dialog. They then press GetReward directly and advance frames with Step, because the popup
 * closes a frame late and weak references are checked after a step. The coin and View tests build
 * their own objects in the same world.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/random_streams.h"
#include "engine/core/world.h"
#include "engine/resources/resources.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/flow/flow_test_support.h"
#include "game/flow/settings.h"
#include "game/presentation/boosters/count_views.h"
#include "game/presentation/boosters/reward_data.h"
#include "game/presentation/dialogs/coin_ui.h"
#include "game/presentation/dialogs/item.h"
#include "game/presentation/dialogs/reward_item.h"
#include "game/presentation/dialogs/reward_popup.h"
#include "game/presentation/dialogs/view.h"
#include "game/presentation/dialogs/win_ui.h"
#include "game/presentation/popups/rate_me_popup.h"

namespace pawpair {
namespace {

using ::testing::ElementsAreArray;

constexpr const char* kRewardCell = "RewardPopup/RewardItem";

// Builds a catalogue entry of the given kind; it is filled while still mutable and then shared as
// const, as the popup holds it.
template <class Kind>
std::shared_ptr<const RewardData> Reward(int32_t count, std::string icon) {
    auto reward = std::make_shared<Kind>();
    reward->count = count;
    reward->icon = std::move(icon);
    return reward;
}

// The popup's rewards, swapped out by a test for an empty catalogue.
std::vector<std::shared_ptr<const RewardData>>& Catalogue() {
    static std::vector<std::shared_ptr<const RewardData>> rewards;
    return rewards;
}

void RegisterFrames() {
    // The catalogue is a static that outlives a test, so it is filled anew for every fixture;
    // otherwise a test that clears it would leave the next one without rewards. The three counts
    // differ, so a cell showing the wrong worth is noticed.
    Catalogue() = {Reward<HintRewardData>(2, "Icons/hint"),
                   Reward<ShuffleRewardData>(1, "Icons/shuffle"),
                   Reward<RevertRewardData>(3, "Icons/undo")};
    engine::Resources::RegisterTemplate("WinUI/WinUI", [] {
        auto root = engine::GameObject::Create("WinUI");
        auto& win = root->AddComponent<WinUI>();
        win.rewardIcon = root->CreateChild("RewardIcon");
        win.process = root->CreateChild("Process").AddComponent<engine::Image>();
        win.info = root->CreateChild("Info").AddComponent<engine::Text>();
        return root;
    });
    engine::Resources::RegisterTemplate("RateMePopup/RateMePopup", [] {
        auto root = engine::GameObject::Create("RateMePopup");
        root->AddComponent<RateMePopup>();
        return root;
    });
    engine::Resources::RegisterTemplate(kRewardCell, [] {
        auto root = engine::GameObject::Create("RewardItem");
        auto& item = root->AddComponent<RewardItem>();
        item.image = root->AddComponent<engine::Image>();
        item.worth = root->CreateChild("Worth").AddComponent<engine::Text>();
        // Inactive like a real template, so the tests also prove that the popup switches its cells
        // on.
        root->SetActive(false);
        return root;
    });
    engine::Resources::RegisterTemplate("RewardPopup/RewardPopup", [] {
        auto root = engine::GameObject::Create("RewardPopup");
        auto& popup = root->AddComponent<RewardPopup>();
        // Copied when this function runs and not when the template is registered, so a test can
        // still change the catalogue until it opens the popup.
        popup.rewardDatas = Catalogue();
        popup.rewardItemTemplate = engine::Resources::LoadTemplate(kRewardCell);
        popup.main = root->CreateChild("Main");
        engine::GameObject& finish = root->CreateChild("Finish");
        finish.SetActive(false);
        popup.finish = finish;
        popup.parent = finish.CreateChild("Cells");
        popup.message = finish.CreateChild("Message").AddComponent<engine::Text>();
        return root;
    });
}

class RewardsTest : public ::testing::Test, protected testing::FlowWorld {
  protected:
    RewardsTest() {
        Settings::SetSaveMode(0);
        RegisterFrames();
    }

    // Names of the open frames, bottom first, and which of them is switched on.
    std::vector<std::string> Frames() const {
        // A trailing "-" marks a frame that is switched off, and "gone" an entry whose frame no
        // longer exists.
        std::vector<std::string> names;
        for (const auto& frame : stack->GetFrames()) {
            names.push_back(frame ? frame->name() + (frame->gameObject().activeSelf() ? "" : "-")
                                  : "gone");
        }
        return names;
    }

    // Level 10 opens the reward popup without the rating prompt, so the popup is the top frame.
    // The cast gives null if some other frame is there, which the callers check before going on.
    RewardPopup* WinRewardLevel() {
        Launch(DifficultLevel::Normal);
        stack->Show<WinUI>(testing::WinOf(10));
        return dynamic_cast<RewardPopup*>(stack->Current());
    }

    template <class View>
    engine::Text& CountLabel() {
        auto& object = driver.world().CreateObject("Count");
        auto& label = object.AddComponent<engine::Text>();
        // Off while the view is added and given its label, so that the view first becomes active
        // with `text` already in place.
        object.SetActive(false);
        object.AddComponent<View>().text = label;
        object.SetActive(true);
        return label;
    }

    int BoomExplosions() { return OneShotsOf(SoundManager::Instance()->explosionEffect); }
};

TEST_F(RewardsTest, FramesOpenedByTheWinDialogStackAndUncoverItInOrder) {
    struct Case {
        int level;
        bool rated;
        std::vector<std::string> opened;  // bottom first; "-" marks a paused frame
    };
    // The rows differ in what they open: level 5 brings both the prompt and the gift, a rating
    // takes away just the prompt, level 10 brings the gift alone even when unrated, and level 4
    // neither.
    const Case cases[] = {
        {5, false, {"WinUI-", "RateMePopup-", "RewardPopup"}},
        {5, true, {"WinUI-", "RewardPopup"}},
        {10, false, {"WinUI-", "RewardPopup"}},
        {4, false, {"WinUI"}},
    };
    Launch(DifficultLevel::Normal);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.level) + (c.rated ? " rated" : " unrated"));
        Settings::SetRated(c.rated);
        stack->Show<WinUI>(testing::WinOf(c.level));
        std::vector<std::string> expected = c.opened;
        EXPECT_THAT(Frames(), ElementsAreArray(expected));
        // Closes the frames from the top. After each close the expected list loses its last name
        // and the one below loses its "-", so "WinUI-", "RateMePopup-", "RewardPopup" becomes
        // "WinUI-", "RateMePopup". A name without "-" is left whole, since find then gives npos.
        while (stack->FrameCount() > 0) {
            stack->Current()->OnCloseButtonClicked();
            expected.pop_back();
            if (!expected.empty()) {
                expected.back() = expected.back().substr(0, expected.back().find('-'));
            }
            // Compared before the step: a closed frame has to leave the stack, and the one beneath
            // has to wake, within the call itself.
            EXPECT_THAT(Frames(), ElementsAreArray(expected));
            Step();
        }
        // With the last frame closed the game must run again, otherwise the next case would start
        // from a paused one.
        EXPECT_FALSE(manager->IsPause());
    }
}

TEST_F(RewardsTest, TheFirstPressGrantsOneToThreeRewardsAtOnceAndTheSecondCloses) {
    struct Kind {
        const char* icon;
        int32_t each;  // as in the catalogue
        int32_t (*count)();
        engine::Text& label;
    };
    // Each row ties an icon to its worth, to the Settings count it raises and to a live label of
    // that count, so the check covers the stored number and the display together.
    Kind kinds[] = {{"Icons/hint", 2, Settings::SearchNum, CountLabel<SearchView>()},
                    {"Icons/shuffle", 1, Settings::ShuffeNum, CountLabel<ShuffleView>()},
                    {"Icons/undo", 3, Settings::RevertNum, CountLabel<RevertView>()}};
    // Repeated so that different numbers and mixes of rewards come up, and so that a popup opened
    // after an earlier one starts afresh.
    for (int round = 0; round < 12; ++round) {
        SCOPED_TRACE(round);
        std::vector<int32_t> expected;
        // Taken before the press, then raised cell by cell below. With 3 hints before and cells
        // for hint, hint and undo, 7 hints are expected and 3 more undos.
        for (const Kind& kind : kinds) {
            expected.push_back(kind.count());
        }
        const int explosions = BoomExplosions();
        engine::WeakRef<RewardPopup> popup = WinRewardLevel();
        ASSERT_TRUE(popup);

        popup->GetReward();
        EXPECT_FALSE(popup->main->activeSelf());
        EXPECT_TRUE(popup->finish->activeSelf());
        ASSERT_GE(popup->items.size(), 1u);
        ASSERT_LE(popup->items.size(), 3u);
        // Each cell shows the icon of what it granted and what that is worth, and the counts
        // rose by exactly that.
        for (const auto& cell : popup->items) {
            ASSERT_TRUE(cell);
            EXPECT_TRUE(cell->activeInHierarchy());
            EXPECT_EQ(cell->parent(), popup->parent.Get());
            const auto* item = cell->GetComponent<RewardItem>();
            const std::string& icon = item->image->sprite();
            for (size_t k = 0; k < std::size(kinds); ++k) {
                if (icon == kinds[k].icon) {
                    expected[k] += kinds[k].each;
                    EXPECT_EQ(item->worth->text(), "+" + std::to_string(kinds[k].each)) << icon;
                }
            }
        }
        for (size_t k = 0; k < std::size(kinds); ++k) {
            SCOPED_TRACE(kinds[k].icon);
            EXPECT_EQ(kinds[k].count(), expected[k]);
            EXPECT_EQ(kinds[k].label.text(), std::to_string(expected[k]));
        }
        // One sound for the whole grant, however many cells it made. The counter is a running
        // total, hence the difference.
        EXPECT_EQ(BoomExplosions(), explosions + 1);

        // The first of these presses starts the delayed close and the second runs into `closing_`.
        // Both frames, the win dialog and the popup, are still on the stack until the step.
        popup->GetReward();
        popup->GetReward();
        EXPECT_EQ(stack->FrameCount(), 2u) << "closes a frame later";
        Step();
        EXPECT_EQ(stack->FrameCount(), 1u);
        EXPECT_TRUE(stack->Current()->gameObject().activeSelf()) << "the win dialog is back";
        // Clears the win dialog too, so the next round starts with an empty stack.
        stack->DismissAllFrames();
        Step();
        EXPECT_FALSE(popup);
    }
}

// The popup draws from the world's rules stream: the same seed grants the same rewards, whatever
// only looked random before the press.
TEST_F(RewardsTest, TheGrantFollowsTheRulesStreamAloneAndRepeatsRewards) {
    engine::RandomStreams& streams = driver.world().Service<engine::RandomStreams>();
    auto granted = [&](uint64_t seed, int cosmeticDraws) {
        // Seeded before the level is won, so everything drawn from here to the press depends on
        // the seed. The draws that follow move the cosmetic stream alone.
        streams.Seed(seed);
        for (int i = 0; i < cosmeticDraws; ++i) {
            streams.cosmetic().NextU64();
        }
        RewardPopup* popup = WinRewardLevel();
        // EXPECT and not ASSERT, because ASSERT returns without a value and this lambda has to
        // return its icons; the null case is left by hand just below.
        EXPECT_NE(popup, nullptr);
        std::vector<std::string> icons;
        if (popup == nullptr) {
            return icons;
        }
        popup->GetReward();
        for (const auto& cell : popup->items) {
            icons.push_back(cell->GetComponent<RewardItem>()->image->sprite());
        }
        stack->DismissAllFrames();
        Step();
        return icons;
    };
    const std::vector<std::string> first = granted(7, 0);
    // The 25 extra cosmetic draws must leave the grant as it was; a popup drawing from that stream
    // would give other icons here.
    EXPECT_EQ(granted(7, 25), first);
    // Eight seeds may well share some results, so it is enough that they do not all agree. A
    // single entry would mean the seed has no effect.
    std::set<std::vector<std::string>> seen;
    for (uint64_t seed = 1; seed <= 8; ++seed) {
        seen.insert(granted(seed, 0));
    }
    EXPECT_GT(seen.size(), 1u) << "another seed, another draw";

    RewardPopup* popup = WinRewardLevel();
    ASSERT_NE(popup, nullptr);
    // A generator of its own with a fixed seed, so the 40 draws are the same on every run. With
    // three rewards to choose from, each has to turn up at least twice, which also shows that a
    // drawn reward stays in the pool.
    engine::Rng random{7};
    std::vector<std::string> drawn;
    for (const auto& reward : popup->GetRewardDatas(40, random)) {
        drawn.push_back(reward->icon);
    }
    ASSERT_EQ(drawn.size(), 40u);
    for (const auto& reward : Catalogue()) {
        EXPECT_GT(std::count(drawn.begin(), drawn.end(), reward->icon), 1) << reward->icon;
    }
}

TEST_F(RewardsTest, AnEmptyCatalogueDrawsNothingSaysSoAndClosesOnTheNextPress) {
    Catalogue().clear();
    const int32_t hints = Settings::SearchNum();
    engine::WeakRef<RewardPopup> popup = WinRewardLevel();
    ASSERT_TRUE(popup);
    engine::Rng random{1};
    // Asking for three from an empty catalogue must return at once, since there is no valid index
    // to draw.
    EXPECT_TRUE(popup->GetRewardDatas(3, random).empty());

    // Even with nothing drawn, Grant moves from `main` to `finish`; without that the next press
    // would try to grant again instead of closing.
    popup->GetReward();
    EXPECT_TRUE(popup->finish->activeSelf());
    EXPECT_TRUE(popup->items.empty());
    EXPECT_EQ(popup->message->text(), RewardPopup::kNothingDrawnText);
    EXPECT_EQ(Settings::SearchNum(), hints);
    // Grant returns after setting the message, before the cells and the sound.
    EXPECT_EQ(BoomExplosions(), 0);
    popup->GetReward();
    Step();
    EXPECT_EQ(stack->FrameCount(), 1u);
}

TEST_F(RewardsTest, ThePopupClosedBeforeItsDelayedCloseIsLeftAlone) {
    engine::WeakRef<RewardPopup> popup = WinRewardLevel();
    ASSERT_TRUE(popup);
    popup->GetReward();
    popup->GetReward();
    // Dismissed in the same frame as the closing press, while CloseNextFrame is still waiting.
    // Three steps go well past that wait, so a close that came late and touched the popup or the
    // stack would show up here.
    stack->DismissAllFrames();
    Step(3);
    EXPECT_FALSE(popup);
    EXPECT_EQ(stack->FrameCount(), 0u);
}

TEST_F(RewardsTest, TheCoinLabelFollowsEveryChangeFromItsStartUntilItIsDestroyed) {
    Settings::SetCoin(100);
    engine::GameObject& object = driver.world().CreateObject("Coins");
    auto& coins = object.AddComponent<CoinUI>();
    engine::Text& label = object.AddComponent<engine::Text>();
    coins.coinText = label;
    // The label gets its first text during this step. The later changes are checked without one,
    // because they have to reach the label within the Settings call.
    Step();
    EXPECT_EQ(label.text(), "100");
    Settings::AddCoin(250);
    EXPECT_EQ(label.text(), "350");
    EXPECT_TRUE(Settings::SpendCoin(300));
    EXPECT_EQ(label.text(), "50");
    object.SetActive(false);
    Settings::SetCoin(7);
    EXPECT_EQ(label.text(), "7") << "still listening while disabled";

    engine::Destroy(object);
    Step();
    // Nothing may write to the destroyed label any more. The label cannot be read now, so the test
    // checks that the change goes through: 7 + 1 = 8.
    Settings::AddCoin(1);
    EXPECT_EQ(Settings::Coin(), 8);
}

// Lists the data it is given; none gives no list at all.
class ListView final : public View {
  public:
    std::optional<std::vector<std::any>> GetData() override { return data; }
    std::optional<std::vector<std::any>> data;
};

class Cell final : public Item {
  public:
    void UpdateUI(View& owner, const std::any& value) override {
        // The base call sets `view` and `index`, which the test reads; without it every cell would
        // keep index 0 and no view.
        Item::UpdateUI(owner, value);
        shown = std::any_cast<std::string>(value);
    }
    std::string shown;
};

TEST_F(RewardsTest, AViewMakesOneCellPerDataObjectEachTimeItIsEnabledAndNoneWithoutAList) {
    engine::Resources::RegisterTemplate("Test/Cell", [] {
        auto root = engine::GameObject::Create("Cell");
        root->AddComponent<Cell>();
        root->SetActive(false);
        return root;
    });
    engine::GameObject& object = driver.world().CreateObject("List");
    // Off until the template and the parent are set, because enabling is what makes the list build
    // its cells.
    object.SetActive(false);
    auto& list = object.AddComponent<ListView>();
    list.itemTemplate = engine::Resources::LoadTemplate("Test/Cell");
    list.parent = object.CreateChild("Cells");

    object.SetActive(true);
    EXPECT_TRUE(list.Items().empty());
    EXPECT_EQ(list.parent->childCount(), 0u);

    // Wrapped in std::string because std::any keeps the exact type: a bare literal would be stored
    // as const char*, and the any_cast in Cell would throw.
    list.data = std::vector<std::any>{std::string{"cat"}, std::string{"dog"}, std::string{"owl"}};
    // New data alone changes nothing here; the list is switched off and on so that it builds its
    // cells again.
    object.SetActive(false);
    object.SetActive(true);
    ASSERT_EQ(list.Items().size(), 3u);
    const std::vector<std::string> names = {"cat", "dog", "owl"};
    for (int32_t i = 0; i < 3; ++i) {
        const auto* cell = dynamic_cast<const Cell*>(list.Items()[static_cast<size_t>(i)].Get());
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->index, i);
        EXPECT_EQ(cell->view.Get(), &list);
        EXPECT_EQ(cell->shown, names[static_cast<size_t>(i)]);
        // The template is inactive, so the view must have switched the cell on.
        EXPECT_TRUE(cell->gameObject().activeSelf());
        EXPECT_EQ(cell->gameObject().parent(), list.parent.Get());
    }

    // A copy, since Generate replaces the view's own list and the old cells could not be checked
    // afterwards.
    const std::vector<engine::WeakRef<Item>> earlier = list.Items();
    list.data.reset();
    // Called directly, while the list stays enabled. Without data it must still remove the three
    // cells it made before, not just add none.
    list.Generate();
    Step();
    EXPECT_TRUE(list.Items().empty());
    for (const auto& item : earlier) {
        EXPECT_FALSE(item);
    }
}

}  // namespace
}  // namespace pawpair
