/*
 * Checks the catalogue's reading rules, the choice of a prize by angle and the catalogue that
 * ships with the game. Coins and Wheel build a valid eight-prize group as JSON, and With changes
 * one field of it, so a refused case differs from a valid one in a known way. The first test feeds
 * its cases through one document and matches the logged errors to them in order. The last one
 * loads through SpinerResource::Instance instead of from JSON written here.
 */
#include "game/meta/wheel/spiner_resource.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "game/common/game_services_test_support.h"

namespace pawpair {
namespace {

using ::testing::HasSubstr;

// `upper` is the end nearer zero and goes to angleMin, `lower` to angleMax.
nlohmann::json Coins(int value, int upper, int lower) {
    return {{"kind", "CoinBonus"}, {"value", value},       {"angleMin", upper},
            {"angleMax", lower},   {"icon", "Icons/coin"}, {"color", "#FFFFFF"}};
}

// Eight prizes of 45 degrees, from the pointer clockwise.
nlohmann::json Wheel() {
    nlohmann::json prizes = nlohmann::json::array();
    for (int i = 0; i < kWheelSegments; ++i) {
        // The first prize is 10 coins on -1 to -45, the eighth 80 coins on -316 to -360.
        prizes.push_back(Coins(10 * (i + 1), -(45 * i + 1), -(45 * (i + 1))));
    }
    return prizes;
}

// Works on its own copy of the prizes, so calls can be nested. A null `value` removes the field
// instead of storing a null.
nlohmann::json With(nlohmann::json prizes, size_t index, const char* field, nlohmann::json value) {
    if (value.is_null()) {
        prizes[index].erase(field);
    } else {
        prizes[index][field] = std::move(value);
    }
    return prizes;
}

TEST(SpinerResource, RefusesEachGroupTheWheelCannotShowWithOneErrorAndKeepsTheRest) {
    struct Case {
        nlohmann::json prizes;
        std::string fault;  // empty: kept
    };
    nlohmann::json nine = Wheel();
    nine.push_back(Coins(5, -1, -360));
    nlohmann::json seven = Wheel();
    seven.erase(seven.size() - 1);
    nlohmann::json twice = Wheel();
    // The copy also leaves -316 to -360 uncovered, but the duplicate is found while the prizes are
    // read, before the angles are tried.
    twice[7] = twice[6];
    // The eighth prize now ends at -359, so -360 is the single angle left without a prize.
    nlohmann::json gap = With(Wheel(), 7, "angleMax", -359);
    nlohmann::json tooMany = Wheel();
    // Stops at 65 prizes, one over the limit. The values run from 108 to 164, so that no two of
    // the prizes are alike.
    while (tooMany.size() <= SpinerResource::kMaxPrizesPerGroup) {
        tooMany.push_back(Coins(static_cast<int>(tooMany.size()) + 100, -1, -360));
    }
    nlohmann::json pet = With(Wheel(), 2, "kind", "PetBonus");
    // A pet prize needs no value, so the group must be kept without one.
    pet[2].erase("value");
    const std::vector<Case> cases = {
        {Wheel(), ""},
        {nine, ""},  // the ninth is never shown and never wins
        {pet, ""},
        {seven, "7 prizes for the wheel's 8 segments"},
        {gap, "angle -360"},
        {twice, "prize 7 twice"},
        {tooMany, "65 prizes, more than 64"},
        {With(Wheel(), 0, "kind", "GemBonus"), "prize 0 has an unknown kind"},
        {With(Wheel(), 0, "kind", nullptr), "prize 0 has an unknown kind"},
        {With(Wheel(), 1, "value", 0), "prize 1 needs a whole value"},
        {With(Wheel(), 1, "value", 2147483648LL), "prize 1 needs a whole value"},
        {With(Wheel(), 1, "value", 2.5), "prize 1 needs a whole value"},
        // The upper end is angleMin: a range written the other way round is refused.
        {With(With(Wheel(), 2, "angleMin", -135), 2, "angleMax", -91), "prize 2 needs angleMax"},
        {With(Wheel(), 2, "angleMax", -361), "prize 2 needs angleMax"},
        {With(Wheel(), 0, "angleMin", 0), "prize 0 needs angleMax"},
        {With(Wheel(), 3, "icon", ""), "prize 3 has no icon"},
        {With(Wheel(), 3, "color", "white"), "prize 3 has no colour"},
        {With(Wheel(), 3, "color", "#GG0000"), "prize 3 has no colour"},
        {With(Wheel(), 3, "color", nullptr), "prize 3 has no colour"},
        {nlohmann::json::object(), "no \"spinerBonus\" list"},
    };
    nlohmann::json groups = nlohmann::json::array();
    for (const Case& c : cases) {
        // The case that is an object rather than a list stands for the whole group, which then has
        // no "spinerBonus" key.
        groups.push_back(c.prizes.is_array() ? nlohmann::json{{"spinerBonus", c.prizes}}
                                             : c.prizes);
    }
    engine::ScopedLogCapture log;
    const auto resource = nlohmann::json{{"spinerBonusGroups", groups}}.get<SpinerResource>();

    // The three kept cases come first in the list, so their indices in `cases` and among the
    // stored groups agree.
    ASSERT_EQ(resource.spinerBonusGroups.size(), 3u);
    EXPECT_EQ(resource.spinerBonusGroups[1].spinerBonus.size(), 9u);
    // This prize was worth 30 coins before its kind was changed, so a value of 1 shows that it was
    // read as a pet prize.
    EXPECT_EQ(resource.spinerBonusGroups[2].spinerBonus[2]->Value(), 1);
    size_t refused = 0;
    for (size_t i = 0; i < cases.size(); ++i) {
        if (cases[i].fault.empty()) {
            continue;
        }
        SCOPED_TRACE(cases[i].prizes.dump());
        // Stops the test before the next line would index past the end of the log.
        ASSERT_LT(refused, log.Lines().size());
        const engine::LogLine& line = log.Lines()[refused];
        EXPECT_EQ(line.level, engine::LogLevel::Error);
        EXPECT_THAT(line.message, HasSubstr("group " + std::to_string(i) + " "));
        EXPECT_THAT(line.message, HasSubstr(cases[i].fault));
        ++refused;
    }
    // Each refused group logged one line, and the kept groups logged none.
    EXPECT_EQ(refused, log.Lines().size());
    // A "spinerBonusGroups" that is no list fails the whole document, unlike a fault inside one
    // group.
    EXPECT_THROW((void)nlohmann::json({{"spinerBonusGroups", 3}}).get<SpinerResource>(),
                 nlohmann::json::exception);
    engine::Rng random{1};
    EXPECT_EQ(SpinerResource{}.GetSpinerBonusGroup(random), nullptr);
}

TEST(SpinerResource, TheFirstPrizeInListOrderWinsAnAngleBothCover) {
    nlohmann::json prizes = Wheel();
    prizes[0] = Coins(1, -1, -90);
    // Covers the full circle and so overlaps the first prize on -1 to -90.
    prizes[1] = Coins(2, -1, -360);
    const auto resource =
        nlohmann::json{{"spinerBonusGroups", {{{"spinerBonus", prizes}}}}}.get<SpinerResource>();
    const SpinerBonusGroup& group = resource.spinerBonusGroups.at(0);
    int first = 0;
    for (int32_t angle = kLowestSpinAngle; angle <= -1; ++angle) {
        // Only the first prize is worth 1, so this counts the angles it wins: the 90 from -1 to
        // -90, although the second prize covers them too.
        first += group.GetSpinerBonus(angle)->Value() == 1 ? 1 : 0;
    }
    EXPECT_EQ(first, 90);
    EXPECT_EQ(group.GetSpinerBonus(0), nullptr);
    EXPECT_EQ(group.GetSpinerBonus(-361), nullptr);
}

TEST(SpinerResource, TheShippedCatalogueLoadsWholeAndEveryGroupPaysEveryAngle) {
    testing::TestGameServices services;
    engine::ScopedLogCapture log;
    const SpinerResource* resource = SpinerResource::Instance();
    ASSERT_NE(resource, nullptr);
    // A refused group would have logged an error, so an empty log means that the catalogue loaded
    // whole.
    EXPECT_TRUE(log.Lines().empty());
    ASSERT_GE(resource->spinerBonusGroups.size(), 2u);
    std::set<const SpinerBonusGroup*> drawn;
    engine::Rng random{2};
    // With a fixed seed the 200 draws repeat from run to run; they have to reach each group, the
    // first and the last included.
    for (int draw = 0; draw < 200; ++draw) {
        drawn.insert(resource->GetSpinerBonusGroup(random));
    }
    EXPECT_EQ(drawn.size(), resource->spinerBonusGroups.size());
    bool pet = false;
    for (const SpinerBonusGroup& group : resource->spinerBonusGroups) {
        for (int32_t angle = kLowestSpinAngle; angle <= -1; ++angle) {
            ASSERT_NE(group.GetSpinerBonus(angle), nullptr) << angle;
        }
        for (const auto& prize : group.spinerBonus) {
            // One pet prize anywhere in the catalogue is enough.
            pet = pet || dynamic_cast<const PetBonus*>(prize.get()) != nullptr;
        }
    }
    EXPECT_TRUE(pet);
}

}  // namespace
}  // namespace pawpair
