/*
 * Checks that CatalogueList hands back a list within its bound unchanged and refuses the rest with
 * a message naming the catalogue and the key. The first test cases sit on both sides of a bound of
 * 3: three entries are read, four are refused.
 */
#include "game/common/json_lists.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace pawpair {
namespace {

using ::testing::HasSubstr;

TEST(CatalogueList, RefusesAnythingButAListWithinItsBound) {
    struct Case {
        nlohmann::json list;
        const char* fault;  // none: read
    };
    const Case cases[] = {
        {nlohmann::json::array(), nullptr},
        {nlohmann::json::array({1, 2, 3}), nullptr},
        {nlohmann::json::array({1, 2, 3, 4}),
         "PetResource : \"pets\" lists 4 entries, more than 3"},
        {nlohmann::json::object(), "PetResource : \"pets\" is not a list"},
        {"pet_cat", "PetResource : \"pets\" is not a list"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list.dump());
        const nlohmann::json document{{"pets", c.list}};
        if (c.fault == nullptr) {
            EXPECT_EQ(CatalogueList(document, "pets", 3, "PetResource"), c.list);
            continue;
        }
        try {
            (void)CatalogueList(document, "pets", 3, "PetResource");
            ADD_FAILURE() << "read";
        } catch (const nlohmann::json::other_error& error) {
            // The library puts its own prefix before the message in what(), so only the part
            // passed to create is matched.
            EXPECT_THAT(error.what(), HasSubstr(c.fault));
        }
    }
    // A missing key fails earlier, in document.at, and so gives out_of_range, not other_error.
    EXPECT_THROW((void)CatalogueList(nlohmann::json::object(), "pets", 3, "PetResource"),
                 nlohmann::json::out_of_range);
}

}  // namespace
}  // namespace pawpair
