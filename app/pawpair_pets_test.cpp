// The pets as a player meets them: bought in the shop with coins won, then walking on the home
// island and dragged about.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/pawpair_run_test_support.h"
#include "engine/store/key_value_store.h"

namespace pawpair::app {
namespace {

using ::testing::HasSubstr;
namespace fs = std::filesystem;

class PawpairPets : public testing::PawpairRun {};

TEST_F(PawpairPets, APetBoughtInTheShopWalksOnTheIslandAndIsDraggedWhereTheFingerLetsGo) {
    StoreInts({{"DEMO_KEY", 1}, {"COIN", 400}});
    const std::string script =
        "wait 1\n"
        "dump\n"
        "press PetButton\n"
        "wait 0.5\n"
        "press BuyButton_pet_rabbit\n"
        "dump\n"
        "press CloseButton\n"
        "wait 1\n"
        "dump\n"
        "dragpet pet_rabbit 400 870\n"
        "dump\n"
        "dragpet pet_cat 100 870\n";
    const testing::Outcome run =
        testing::RunApp({"--headless", "--data-dir", dataDir().string(), "--seed", "5", "--script",
                         Script(script).string()});
    EXPECT_EQ(run.code, kExitUsage);
    EXPECT_THAT(run.err,
                HasSubstr("script line 12: no walking pet 'pet_cat'; walking: 'pet_rabbit'"));
    const std::vector<nlohmann::json> dumps = testing::DumpLines(run.out);
    ASSERT_EQ(dumps.size(), 4u);
    const nlohmann::json none = nlohmann::json::array();
    const nlohmann::json rabbit = nlohmann::json::array({"pet_rabbit"});

    EXPECT_EQ(dumps[0]["pets"], (nlohmann::json{{"owned", none}, {"used", none}}));
    EXPECT_EQ(dumps[0]["walkers"], none) << "a new player's island is empty";

    EXPECT_EQ(dumps[1]["frames"], nlohmann::json::array({"PetUI"}));
    EXPECT_EQ(dumps[1]["coins"], 100);
    EXPECT_EQ(dumps[1]["pets"], (nlohmann::json{{"owned", rabbit}, {"used", rabbit}}));

    EXPECT_EQ(dumps[2]["frames"], none);
    ASSERT_EQ(dumps[2]["walkers"].size(), 1u);
    const nlohmann::json& walking = dumps[2]["walkers"][0];
    EXPECT_EQ(walking["pet"], "pet_rabbit");
    EXPECT_EQ(walking["held"], false);

    ASSERT_EQ(dumps[3]["walkers"].size(), 1u);
    const nlohmann::json& dropped = dumps[3]["walkers"][0];
    EXPECT_EQ(dropped["pose"], 3) << "the cheer";
    EXPECT_EQ(dropped["held"], false);
    // The middle of its body stands a little above the ground point under the finger.
    EXPECT_NEAR(dropped["at"][0].get<double>(), 400, 8);
    EXPECT_LT(dropped["at"][1].get<double>(), 870);
    EXPECT_GT(dropped["at"][1].get<double>(), 830);
}

// Tab reaches the walking pets after the home screen's buttons; Return picks one up, the arrows
// carry it, Return lets it go where it is.
TEST_F(PawpairPets, AWalkingPetIsPickedUpCarriedAndDroppedByTheKeyboard) {
    StoreInts({{"DEMO_KEY", 1}, {"COIN", 400}});
    std::string script =
        "wait 1\npress PetButton\nwait 0.5\npress BuyButton_pet_rabbit\npress CloseButton\n"
        "wait 1\n";
    // Settings, pets, wheel, Normal, Hard, tutorial, rate, share: the rabbit is ninth.
    for (int tab = 0; tab < 9; ++tab) {
        script += "key tab\n";
    }
    script +=
        "dump\nkey return\ndump\nkey left\nkey left\nkey left\nkey left\ndump\n"
        "key return\nwait 0.1\ndump\n";
    const testing::Outcome run =
        testing::RunApp({"--headless", "--data-dir", dataDir().string(), "--seed", "5", "--script",
                         Script(script).string()});
    ASSERT_EQ(run.code, kExitOk) << run.err;
    const std::vector<nlohmann::json> dumps = testing::DumpLines(run.out);
    ASSERT_EQ(dumps.size(), 4u);
    EXPECT_EQ(dumps[0]["focus"], "pet_rabbit");
    const auto rabbit = [&](size_t at) { return dumps[at]["walkers"].at(0); };
    EXPECT_EQ(rabbit(0)["held"], false);
    EXPECT_EQ(rabbit(1)["held"], true);
    // Four steps of a fortieth of the 960-pixel screen to the left, as the ground under them is
    // seen in perspective.
    EXPECT_NEAR(rabbit(2)["at"][0].get<double>(), rabbit(1)["at"][0].get<double>() - 96, 8);
    EXPECT_EQ(rabbit(2)["held"], true);
    EXPECT_EQ(rabbit(3)["held"], false);
    EXPECT_EQ(rabbit(3)["pose"], 3) << "the cheer of a pet dropped";
    EXPECT_EQ(dumps[3]["focus"], "pet_rabbit");
}

}  // namespace
}  // namespace pawpair::app
