/*
 * Taps the shop's cards by calling Use on them and checks the pets, coins, poses, ticks, hints,
 * notice and logged events that follow. PetShop builds a list view over a store in memory, and
 * PetShopOnDisk runs the same shop over a real file so that a save can fail. PetShopFrame leaves
 * the list out and checks only how the shop's frame switches the main camera. The pets and the
 * balance are reached through PetResource and Settings, so a test can change them without a card;
 * after changing a pet that way it must ask for a redraw before it reads the card.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/camera/camera.h"
#include "engine/core/log.h"
#include "engine/core/web_skip_test_support.h"
#include "engine/core/world.h"
#include "engine/resources/resources.h"
#include "engine/scene/scenes.h"
#include "engine/store/key_value_store.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/common/full_disk_test_support.h"
#include "game/common/game_services_test_support.h"
#include "game/common/prefs_store.h"
#include "game/common/save_failure_notice.h"
#include "game/flow/settings.h"
#include "game/framework/ui/stack_ui.h"
#include "game/meta/pets/pet_item.h"
#include "game/meta/pets/pet_resource.h"
#include "game/meta/pets/pet_ui.h"
#include "game/meta/pets/pets_test_support.h"
#include "game/meta/pets/pets_view.h"
#include "game/meta/pets/shop_notice.h"
#include "game/presentation/dialogs/coin_ui.h"

namespace pawpair {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr const char* kCellTemplate = "PetsTest/PetItem";

// Keeps the order GetPetUsedDatas gives, which the tests compare as catalogue order, not as the
// order in which pets were put to use.
std::vector<std::string> UsedIds() {
    std::vector<std::string> ids;
    for (const PetData* pet : PetResource::Instance().GetPetUsedDatas()) {
        ids.push_back(pet->id);
    }
    return ids;
}

// The shop's list over a catalogue of seven pets, each card with its model holder, price, buy
// button, use control and tick.
class PetShop : public ::testing::Test {
  protected:
    // The store is passed in because the services take it when they are built, before a derived
    // fixture's own constructor body runs.
    explicit PetShop(
        std::unique_ptr<engine::KeyValueStore> store = engine::KeyValueStore::OpenInMemory())
        : services{std::move(store)} {
        // Builds the parts a card writes to and nothing else; a part left out here would leave
        // that reference of PetItem empty.
        engine::Resources::RegisterTemplate(kCellTemplate, [] {
            auto cell = engine::GameObject::Create("PetItem");
            auto& item = cell->AddComponent<PetItem>();
            item.parent = cell->CreateChild("Parent");
            item.button = cell->CreateChild("BuyButton");
            item.button->AddComponent<engine::Image>();
            item.useButton = cell->CreateChild("UseButton");
            item.tick = cell->CreateChild("Tick");
            item.useHint = cell->CreateChild("UseHint");
            item.cost = cell->CreateChild("Cost").AddComponent<engine::Text>();
            item.petName = cell->CreateChild("Name").AddComponent<engine::Text>();
            return cell;
        });
        engine::GameObject& root = services.world().activeScene().CreateRoot("Shop");
        // Inactive while the references are filled in, so that the view does not start without its
        // template and its cell parent. Activating it and running one frame then gives the
        // finished list.
        root.SetActive(false);
        view = &root.AddComponent<PetsView>();
        view->itemTemplate = engine::Resources::LoadTemplate(kCellTemplate);
        view->parent = root.CreateChild("Cells");
        auto& notice = root.CreateChild("Notice").AddComponent<ShopNotice>();
        notice.notice = notice.gameObject().CreateChild("Shown");
        notice.text = notice.notice->AddComponent<engine::Text>();
        notice.notice->SetActive(false);
        view->notice = notice;
        // A coin display beside the list, so that a test can compare the balance shown with the
        // one stored.
        auto& coins = root.CreateChild("Coins").AddComponent<CoinUI>();
        coins.coinText = coins.gameObject().AddComponent<engine::Text>();
        coinText = coins.coinText.Get();
        root.SetActive(true);
        services.driver.RunFrames(1);
    }

    // Throws for an index past the list or a cell of another type, so a wrong index fails the test
    // at once.
    PetItem& Cell(int i) {
        return dynamic_cast<PetItem&>(*view->Items().at(static_cast<size_t>(i)));
    }
    PetData& Pet(int i) { return PetResource::Instance().petDatas.at(static_cast<size_t>(i)); }
    // Reads the number the card wrote to its animator, not the pose being played.
    int Pose(int i) { return Cell(i).animator->GetInteger(EnemyMover::kAnimation); }
    bool Greyed(int i) {
        return Cell(i).button->GetComponent<engine::Image>()->material().greyed();
    }
    bool HintShown(int i) { return Cell(i).useHint->activeSelf(); }
    std::string Said() { return view->notice->shown(); }

    // Comes before the services so that it is built first and destroyed last.
    testing::PetCatalogue catalogue{7};
    testing::TestGameServices services;
    // Must follow `services`, which its initializer uses. The services own the recorder, so the
    // reference holds for as long as they do.
    testing::RecordingAnalytics& analytics =
        services.runServices().Install(std::make_unique<testing::RecordingAnalytics>());
    PetsView* view = nullptr;
    engine::Text* coinText = nullptr;
};

TEST_F(PetShop, EachCardShowsItsPetAndNamesItsButtonsForIt) {
    ASSERT_EQ(view->Items().size(), 7u);
    PetItem& cell = Cell(3);
    EXPECT_EQ(cell.petData, &Pet(3));
    // The test catalogue's entries name no price; 300 is what a pet costs without one.
    EXPECT_EQ(cell.cost->text(), "300");
    EXPECT_EQ(cell.petName->text(), "Pet 3");
    // The id at the end of the name tells apart the buttons of cards built from one template.
    EXPECT_EQ(cell.button->name(), "BuyButton_pet_3");
    EXPECT_EQ(cell.useButton->name(), "UseButton_pet_3");
    ASSERT_TRUE(cell.avatar);
    EXPECT_EQ(cell.avatar->parent(), cell.parent.Get());
    EXPECT_TRUE(cell.button->activeSelf());
    EXPECT_FALSE(cell.tick->activeSelf());
}

TEST_F(PetShop, BuyingPaysOwnsAndPutsToUseAndTooFewCoinsAreAnswered) {
    // Enough for two pets at 300, of which one is bought: 650 - 300 leaves the 350 checked below.
    Settings::SetCoin(650);
    EXPECT_FALSE(Greyed(2));
    Cell(2).Use();
    EXPECT_TRUE(Pet(2).Unlocked());
    EXPECT_TRUE(Pet(2).Used());
    EXPECT_EQ(Settings::Coin(), 350);
    EXPECT_EQ(Pose(2), EnemyMover::kCheer);
    EXPECT_FALSE(Cell(2).button->activeSelf());
    EXPECT_TRUE(Cell(2).tick->activeSelf());
    EXPECT_THAT(analytics.events, ElementsAre("Buy_pet_2"));

    EXPECT_EQ(Said(), "");

    // The price greyed, still taking the tap, which buys nothing and is answered for a moment.
    Settings::SetCoin(299);
    // 299 is one coin short of the price.
    EXPECT_TRUE(Greyed(3));
    Cell(3).Use();
    EXPECT_FALSE(Pet(3).Unlocked());
    EXPECT_EQ(Settings::Coin(), 299);
    EXPECT_TRUE(Cell(3).button->activeSelf());
    EXPECT_NE(Pose(3), EnemyMover::kCheer);
    EXPECT_THAT(analytics.events, ElementsAre("Buy_pet_2"));
    EXPECT_EQ(Said(), "Not enough coins");
    // Looked at 0.1 seconds before the notice's time is up and again 0.1 seconds after it.
    services.driver.RunSeconds(ShopNotice::kSeconds - 0.1f);
    EXPECT_EQ(Said(), "Not enough coins");
    services.driver.RunSeconds(0.2f);
    EXPECT_EQ(Said(), "");

    // The 300th coin is exactly enough. No redraw is asked for, so the card has to follow the
    // balance by itself.
    Settings::AddCoin(1);
    EXPECT_FALSE(Greyed(3));
}

// An owned pet not in use says that a tap puts it to use; one in use or not owned does not.
TEST_F(PetShop, AnInUsePetTappedIsWithdrawnAndTappedAgainComesBack) {
    EXPECT_FALSE(HintShown(1));
    Pet(1).Unlock(true);
    // Unlock changed the pet without going through the card, so the card is redrawn by hand before
    // its hint is read.
    Cell(1).UpdateUI();
    EXPECT_FALSE(HintShown(1));
    // On an owned pet Use is a switch: the first tap withdraws it and the second brings it back,
    // with no coins involved.
    Cell(1).Use();
    EXPECT_THAT(UsedIds(), IsEmpty());
    EXPECT_FALSE(Cell(1).tick->activeSelf());
    EXPECT_TRUE(HintShown(1));
    Cell(1).Use();
    EXPECT_THAT(UsedIds(), ElementsAre("pet_1"));
    EXPECT_TRUE(Cell(1).tick->activeSelf());
    EXPECT_FALSE(HintShown(1));
    EXPECT_EQ(Pose(1), EnemyMover::kCheer);
    EXPECT_EQ(Said(), "") << "nobody had to go home";
}

// The pet in use that comes last in the catalogue goes back, whether the sixth is bought or
// already owned, and every card shows it.
TEST_F(PetShop, ASixthPetWithdrawsTheLastInUseInCatalogueOrder) {
    // Pets 0, 1, 2, 3 and 5 fill the five places and pet 4 is owned but idle. Buying pet 6 sends
    // pet 5 home, the last of those five in the catalogue.
    for (int i : {0, 1, 2, 3, 5}) {
        Pet(i).Unlock(true);
    }
    Pet(4).Unlock(false);
    Settings::SetCoin(300);
    Cell(6).Use();
    EXPECT_THAT(UsedIds(), ElementsAre("pet_0", "pet_1", "pet_2", "pet_3", "pet_6"));
    EXPECT_EQ(Settings::Coin(), 0);
    // Card 5 was not tapped, so this shows that a tap on one card redraws the others too.
    EXPECT_FALSE(Cell(5).tick->activeSelf());
    EXPECT_TRUE(HintShown(5));
    EXPECT_EQ(Said(), "Up to 5 pets can play on the island");
    // Waits until the first notice has gone, so that the same words seen later must come from the
    // second tap.
    services.driver.RunSeconds(ShopNotice::kSeconds + 0.1f);

    // Now 0, 1, 2, 3 and 6 are in use, so the one to leave is pet 6, although it was bought last.
    Cell(4).Use();
    EXPECT_THAT(UsedIds(), ElementsAre("pet_0", "pet_1", "pet_2", "pet_3", "pet_4"));
    EXPECT_FALSE(Cell(6).tick->activeSelf());
    EXPECT_TRUE(Cell(4).tick->activeSelf());
    EXPECT_EQ(Said(), "Up to 5 pets can play on the island");
}

// A pet won elsewhere (the lucky wheel) is owned and put to use past the shop's limit.
TEST_F(PetShop, APetWonOutsideTheShopSkipsTheLimit) {
    for (int i = 0; i < 5; ++i) {
        Pet(i).Unlock(true);
    }
    // Unlocks the first pet not yet owned directly on its data, past the card where the shop's
    // limit is applied: five in use become six.
    PetResource::Instance().GetPetLockDatas().front()->Unlock(true);
    EXPECT_EQ(UsedIds().size(), 6u);
    EXPECT_EQ(view->PetUsedCount(), 6);
}

// The shop over a store on the disk, which a test can fill.
class PetShopOnDisk : public PetShop {
  protected:
    // Folder has to be static, as it is called to build the base, before this object's own members
    // exist.
    PetShopOnDisk() : PetShop{engine::KeyValueStore::Open(Folder() / "prefs.sqlite")} {
        // Counts how often the player is told that saving failed.
        services.world().Service<SaveFailureNotice>().Install([this] {
            ++told;
            return true;
        });
    }
    ~PetShopOnDisk() override { std::filesystem::remove_all(Folder()); }
    // The process id keeps test runs side by side out of each other's folder, while each call
    // within one run gives the same path, so the clean-up finds what was opened.
    static std::filesystem::path Folder() {
        return std::filesystem::temp_directory_path() /
               ("pawpair-pet-shop-" + std::to_string(::getpid()));
    }

    int told = 0;
};

// A purchase the disk refuses to store did not happen: the coins and the pets stay as they were,
// nothing cheers, no pet goes home, nothing is logged, and the player hears that progress cannot
// be saved. The same purchase goes through once the disk takes it.
TEST_F(PetShopOnDisk, APurchaseThatCannotBeStoredDidNotHappen) {
    PAWPAIR_SKIP_ON_WEB("resource limits");
    // All five places are taken, so a purchase that went through would also send a pet home; the
    // test can then see that none left.
    for (int i = 0; i < 5; ++i) {
        Pet(i).Unlock(true);
    }
    view->UpdateUI();
    Settings::SetCoin(650);
    // Stored while the disk still takes it, so the balance to fall back on is 650 and the purchase
    // is what fails.
    ASSERT_TRUE(PrefsStore::Save());
    {
        engine::ScopedLogCapture log;
        // Lasts to the closing brace; after that the disk takes writes again.
        testing::FullDisk full{0};
        Cell(5).Use();
    }
    EXPECT_FALSE(Pet(5).Unlocked());
    EXPECT_EQ(Settings::Coin(), 650);
    EXPECT_THAT(UsedIds(), ElementsAre("pet_0", "pet_1", "pet_2", "pet_3", "pet_4"));
    EXPECT_NE(Pose(5), EnemyMover::kCheer);
    EXPECT_TRUE(Cell(5).button->activeSelf());
    EXPECT_TRUE(Cell(4).tick->activeSelf());
    EXPECT_THAT(analytics.events, IsEmpty());
    EXPECT_EQ(Said(), "");
    EXPECT_EQ(coinText->text(), "650") << "the balance shown is the one stored";
    EXPECT_EQ(told, 1);

    // The same card is tapped again without a redraw, so the failed try must have left it ready to
    // buy: 650 - 300 = 350. The single event logged shows that only this purchase was counted.
    Cell(5).Use();
    EXPECT_TRUE(Pet(5).Used());
    EXPECT_EQ(Settings::Coin(), 350);
    EXPECT_EQ(Pose(5), EnemyMover::kCheer);
    EXPECT_THAT(analytics.events, ElementsAre("Buy_pet_5"));
}

TEST_F(PetShop, ACardStrikesAnIdlePoseEveryFiveToNineSeconds) {
    // With at most nine seconds between poses, two minutes hold about 13 changes or more, enough
    // for each of the three idle poses to turn up. The set drops repeats and sorts them.
    std::set<int> seen;
    for (int second = 0; second < 120; ++second) {
        services.driver.RunSeconds(1);
        seen.insert(Pose(0));
    }
    EXPECT_THAT(seen, ElementsAre(0, 4, 5));
}

// The shop hides the island: the main camera is off while it shows and on again after, unless
// the camera went first.
class PetShopFrame : public ::testing::Test {
  protected:
    PetShopFrame() {
        engine::Resources::RegisterTemplate("PetUI/PetUI", [] {
            auto frame = engine::GameObject::Create("PetUI");
            frame->AddComponent<PetUI>();
            return frame;
        });
        engine::Scenes::Register("PetShopHome", [](engine::GameObject& root) {
            root.CreateChild("Main Camera").AddComponent<engine::Camera>();
            root.CreateChild("StackUI").AddComponent<framework::StackUI>();
        });
        // An empty scene, without camera or interface stack, to load in place of the shop's home.
        engine::Scenes::Register("PetShopElsewhere", [](engine::GameObject&) {});
        engine::Scenes::Load("PetShopHome");
        services.driver.RunFrames(1);
        // Fetched while it is still on, so that the tests can look at it after the shop has
        // switched it off.
        camera = engine::Camera::main();
    }

    testing::PetCatalogue catalogue{1};
    testing::TestGameServices services;
    engine::Camera* camera = nullptr;
};

TEST_F(PetShopFrame, TurnsTheMainCameraOffWhileItShowsAndBackOnAfter) {
    ASSERT_NE(camera, nullptr);
    PetUI* shop = framework::StackUI::Instance()->Show<PetUI>();
    ASSERT_NE(shop, nullptr);
    EXPECT_FALSE(camera->enabled());
    shop->OnCloseButtonClicked();
    services.driver.RunFrames(1);
    EXPECT_TRUE(camera->enabled());
}

TEST_F(PetShopFrame, ClosesSafelyWhenTheCameraOrTheSceneGoesFirst) {
    engine::ScopedLogCapture log;
    PetUI* shop = framework::StackUI::Instance()->Show<PetUI>();
    ASSERT_NE(shop, nullptr);
    // First case: the camera is destroyed under an open shop, so closing the shop finds nothing to
    // switch back on.
    engine::Destroy(camera->gameObject());
    services.driver.RunFrames(1);
    shop->OnCloseButtonClicked();
    services.driver.RunFrames(1);

    // Second case: the shop opens with no main camera left and is still showing when its whole
    // scene is unloaded.
    ASSERT_NE(framework::StackUI::Instance()->Show<PetUI>(), nullptr);
    engine::Scenes::Load("PetShopElsewhere");
    services.driver.RunFrames(2);
    EXPECT_EQ(engine::FindObjectOfType<PetUI>(), nullptr);
    // Neither way of closing may write anything to the log.
    EXPECT_THAT(log.Lines(), IsEmpty());
}

}  // namespace
}  // namespace pawpair
