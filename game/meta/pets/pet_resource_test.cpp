/*
 * Tests the catalogue's parsing and loading, and the stored flags behind owning and using a pet.
 * Parsing tests convert JSON directly and compare the captured log with the entries refused. Tests
 * of stored state create TestGameServices first, then work on the loaded catalogue or on three
 * bare pets, with PetChanges counting the dispatches where their number matters. Expected counts
 * are running totals, so the steps within a test depend on their order.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "game/common/game_services_test_support.h"
#include "game/common/prefs_store.h"
#include "game/framework/event_dispatcher.h"
#include "game/framework/resources/content_folder_test_support.h"
#include "game/meta/pets/pet_resource.h"

namespace pawpair {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

std::vector<std::string> IdsOf(const std::vector<PetData*>& pets) {
    std::vector<std::string> ids;
    for (const PetData* pet : pets) {
        ids.push_back(pet->id);
    }
    return ids;
}

// Counts PET_CHANGED dispatches in the current world.
struct PetChanges {
    // Listens for as long as the object lives. Declare it after the services, so that it is
    // destroyed, and stops listening, before they go.
    PetChanges() {
        framework::EventDispatcher::Instance().AddListener(EventType::PET_CHANGED, this,
                                                           &PetChanges::Heard, 0);
    }
    ~PetChanges() {
        framework::EventDispatcher::Instance().RemoveListener(EventType::PET_CHANGED, this,
                                                              &PetChanges::Heard);
    }
    void Heard(EventType, const std::any&) { ++count; }
    int count = 0;
};

// The pets have ids and nothing else, which is enough because the flags are stored under keys made
// from the id. They skip the checks of from_json.
PetResource ThreePets() {
    PetResource pets;
    for (const char* id : {"pet_a", "pet_b", "pet_c"}) {
        PetData pet;
        pet.id = id;
        pets.petDatas.push_back(pet);
    }
    return pets;
}

TEST(PetResource, RefusesEachBadEntryWithOneErrorNamingItAndKeepsTheRest) {
    struct Case {
        nlohmann::json entry;
        std::string fault;  // empty: kept
    };
    // The position of a case is the index its error must name, so an inserted case shifts the
    // later ones. The second case relies on the first being accepted. The costs 2147483647 and
    // 2147483648 sit on either side of the upper limit, and the emoji cases cover plain text, two
    // side by side, a missing one, a cut-off UTF-8 sequence, a presentation selector and a joined
    // pair.
    const std::vector<Case> cases = {
        {{{"id", "pet_cat"}, {"name", "Whiskers"}, {"cost", 300}, {"emoji", "🐈"}}, ""},
        {{{"id", "pet_cat"}, {"name", "Again"}, {"emoji", "🐈"}}, "repeats the id"},
        {{{"id", "COIN"}, {"name", "Coins"}, {"emoji", "🪙"}}, "needs an id"},
        {{{"id", "pet_"}, {"name", "Nobody"}, {"emoji", "🐈"}}, "needs an id"},
        {{{"id", "pet_Big"}, {"name", "Big"}, {"emoji", "🐈"}}, "needs an id"},
        {{{"name", "No id"}, {"emoji", "🐈"}}, "needs an id"},
        {{{"id", "pet_quiet"}, {"name", ""}, {"emoji", "🐈"}}, "has no name"},
        {{{"id", "pet_cheap"}, {"name", "Cheap"}, {"cost", -1}, {"emoji", "🐈"}}, "cost"},
        {{{"id", "pet_dear"}, {"name", "Dear"}, {"cost", 2147483648}, {"emoji", "🐈"}}, "cost"},
        {{{"id", "pet_odd"}, {"name", "Odd"}, {"cost", 1.5}, {"emoji", "🐈"}}, "cost"},
        {{{"id", "pet_text"}, {"name", "Text"}, {"emoji", "cat"}}, "unknown emoji"},
        {{{"id", "pet_two"}, {"name", "Two"}, {"emoji", "🐈🐕"}}, "unknown emoji"},
        {{{"id", "pet_none"}, {"name", "None"}}, "unknown emoji"},
        {{{"id", "pet_bad"}, {"name", "Bad"}, {"emoji", "\xF0\x9F\x90"}}, "unknown emoji"},
        {{{"id", "pet_flat"}, {"name", "Flat"}, {"emoji", "🐈"}, {"size", 0}}, "size"},
        {{{"id", "pet_free"}, {"name", "Free"}, {"cost", 0}, {"emoji", "🐿️"}}, ""},
        {{{"id", "pet_tip"}, {"name", "Tip"}, {"cost", 2147483647}, {"emoji", "🐕‍🦺"}}, ""},
        {3, "is not an object"},
    };
    nlohmann::json pets = nlohmann::json::array();
    for (const Case& c : cases) {
        pets.push_back(c.entry);
    }
    engine::ScopedLogCapture log;
    // The conversion calls from_json directly, so no asset or world is involved.
    const auto resource = nlohmann::json{{"pets", pets}}.get<PetResource>();

    std::vector<std::string> ids;
    for (const PetData& pet : resource.petDatas) {
        ids.push_back(pet.id);
    }
    // Both the order and the survivors matter: `pet_cat` appears once, from the first entry, and
    // its repeat is gone.
    EXPECT_THAT(ids, ElementsAre("pet_cat", "pet_free", "pet_tip"));
    EXPECT_EQ(resource.petDatas[0].Model, "Models/Pets/pet_cat");
    EXPECT_EQ(resource.petDatas[2].Cost, 2147483647);
    size_t refused = 0;
    // With 18 cases and 3 kept, 15 lines are expected. This is an assertion that stops the test,
    // because the loop below indexes the log and would run past its end if lines were missing.
    ASSERT_EQ(log.Lines().size(), cases.size() - ids.size());
    for (size_t i = 0; i < cases.size(); ++i) {
        if (cases[i].fault.empty()) {
            continue;
        }
        SCOPED_TRACE(i);
        // `refused` moves through the log only on refused cases while `i` counts them all, which
        // pairs each line with its entry.
        const engine::LogLine& line = log.Lines()[refused++];
        EXPECT_EQ(line.level, engine::LogLevel::Error);
        // The space after the number keeps "pet 1 " from matching a line about pet 10.
        EXPECT_THAT(line.message, HasSubstr("pet " + std::to_string(i) + " "));
        EXPECT_THAT(line.message, HasSubstr(cases[i].fault));
    }
}

TEST(PetResource, AnEmptyListIsReportedAndAListThatIsNotOneIsNotRead) {
    engine::ScopedLogCapture log;
    EXPECT_TRUE(
        nlohmann::json({{"pets", nlohmann::json::array()}}).get<PetResource>().petDatas.empty());
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_THAT(log.Lines()[0].message, HasSubstr("lists no pet"));
    // A wrong type is an exception, not an empty catalogue with an error line as above.
    EXPECT_THROW((void)nlohmann::json({{"pets", 3}}).get<PetResource>(), nlohmann::json::exception);
}

TEST(PetResource, TheShippedCatalogueLoadsWholeWithoutALogLine) {
    testing::TestGameServices services;
    engine::ScopedLogCapture log;
    PetResource& pets = PetResource::Instance();
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_GE(pets.PetCount(), 12);
    // The same address twice shows that the second call returns the kept catalogue and does not
    // load again.
    EXPECT_EQ(&PetResource::Instance(), &pets);
    // Nothing has been bought in this store, so no pet is in use and each one counts as locked.
    EXPECT_TRUE(pets.GetPetUsedDatas().empty());
    EXPECT_EQ(pets.GetPetLockDatas().size(), pets.petDatas.size());
}

TEST(PetResource, AMissingCatalogueIsReportedOnceAndIsEmpty) {
    framework::testing::ContentFolder folder{"pets"};
    testing::TestGameServices services;
    engine::ScopedLogCapture log;
    // Instance is called here and again for Init, yet one line is expected: the empty catalogue is
    // kept after the first failure. Init must also cope with having no first pet.
    EXPECT_EQ(PetResource::Instance().PetCount(), 0);
    PetResource::Instance().Init();
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_THAT(log.Lines()[0].message, HasSubstr("PetResource not found"));
}

TEST(PetData, OnlyAnOwnedPetIsPutToUseOrWithdrawnAndEachChangeIsDispatched) {
    testing::TestGameServices services;
    PetResource pets = ThreePets();
    PetChanges changes;
    const PetData& b = pets.petDatas[1];
    EXPECT_EQ(b.USED_KEY(), "PET_DATApet_b");

    b.Use();
    b.UnUse();
    EXPECT_FALSE(b.Used());
    EXPECT_EQ(changes.count, 0);
    // Not even a false flag may be written for a pet that is not owned, so the key must be absent,
    // not merely read as false.
    EXPECT_FALSE(PrefsStore::HasKey(b.USED_KEY()));

    b.Unlock(false);
    EXPECT_TRUE(b.Unlocked());
    EXPECT_FALSE(b.Used());
    // Ownership alone dispatches nothing, since the set of walking pets stays the same.
    EXPECT_EQ(changes.count, 0);
    b.Use();
    EXPECT_TRUE(b.Used());
    EXPECT_EQ(changes.count, 1);
    b.UnUse();
    EXPECT_FALSE(b.Used());
    EXPECT_EQ(changes.count, 2);

    pets.petDatas[2].Unlock(true);
    EXPECT_THAT(IdsOf(pets.GetPetUsedDatas()), ElementsAre("pet_c"));
    // `pet_b` is owned but withdrawn, so it appears in neither list. Unlock(true) adds one
    // dispatch, from its use and not from its ownership, making three.
    EXPECT_THAT(IdsOf(pets.GetPetLockDatas()), ElementsAre("pet_a"));
    EXPECT_EQ(changes.count, 3);
}

// The id is a raw key: only the stored 1 of the boolean accessor counts as owned, and an in-use
// flag left on a pet not owned shows no pet.
TEST(PetData, StoredValuesOtherThanOwnedReadAsLockedAndALockedPetIsNeverInUse) {
    testing::TestGameServices services;
    PetResource pets = ThreePets();
    // Three ways of not being owned: a number other than 1, the text "1" instead of a number, and
    // for `pet_c` no value at all. Each has its in-use flag set, so ownership is what keeps them
    // out of the list.
    PrefsStore::SetInt("pet_a", 2);
    PrefsStore::SetString("pet_b", "1");
    PrefsStore::SetBool(pets.petDatas[0].USED_KEY(), true);
    PrefsStore::SetBool(pets.petDatas[1].USED_KEY(), true);
    PrefsStore::SetBool(pets.petDatas[2].USED_KEY(), true);
    EXPECT_TRUE(pets.GetPetUsedDatas().empty());
    EXPECT_EQ(pets.GetPetLockDatas().size(), 3u);
}

TEST(PetResource, InitOwnsAndUsesTheFirstPetOnlyWhileItIsLocked) {
    testing::TestGameServices services;
    PetResource pets = ThreePets();
    PetChanges changes;
    pets.Init();
    EXPECT_THAT(IdsOf(pets.GetPetUsedDatas()), ElementsAre("pet_a"));
    EXPECT_EQ(changes.count, 1);
    // Withdrawn but still owned, the first pet must stay withdrawn through the second Init. The
    // total of two comes from the first Init and this UnUse, so the second Init dispatched
    // nothing.
    pets.petDatas[0].UnUse();
    pets.Init();
    EXPECT_TRUE(pets.GetPetUsedDatas().empty());
    EXPECT_EQ(changes.count, 2);
}

}  // namespace
}  // namespace pawpair
