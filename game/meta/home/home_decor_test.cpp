/*
 * Grows meadows in a test world and checks where the pieces land and how the grass moves. Each
 * Meadow owns its own services, so meadows of different seeds, or two of the same seed, draw from
 * separate worlds. The first test compares the places read back from the anchors; the second runs
 * 180 frames and reads the sway float after each.
 */
#include "game/meta/home/home_decor.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <utility>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/random_streams.h"
#include "engine/render/material.h"
#include "engine/ui/rect_transform.h"
#include "game/common/game_services_test_support.h"

namespace pawpair {
namespace {

// A meadow of the decor alone, grown with `seed`.
struct Meadow {
    explicit Meadow(uint64_t seed) {
        // Seeded before the frame below, in which the decor's Start draws its places; a later seed
        // would not reach them.
        services.world().Service<engine::RandomStreams>().Seed(seed);
        engine::GameObject& object = services.world().activeScene().CreateRoot("Decor");
        object.AddComponent<engine::RectTransform>().SetSize({1080, 380});
        decor = &object.AddComponent<HomeDecor>();
        services.driver.RunFrames(1);
    }
    std::vector<std::pair<float, float>> Places() const {
        std::vector<std::pair<float, float>> places;
        for (const auto* pieces : {&decor->trees(), &decor->grass()}) {
            for (const auto& piece : *pieces) {
                // Plant gives both anchors the same point, so the minimum alone is the piece's
                // place.
                const engine::Vector2 at =
                    piece->GetComponent<engine::RectTransform>()->anchorMin();
                places.emplace_back(at.x, at.y);
            }
        }
        return places;
    }
    testing::TestGameServices services;
    HomeDecor* decor = nullptr;
};

TEST(HomeDecor, TheSameSeedScattersTheSameMeadowAndAnotherSeedAnother) {
    // Places returns copies, so they outlive this temporary meadow and its world.
    const auto first = Meadow{1}.Places();
    Meadow again{1};
    EXPECT_EQ(again.Places(), first);
    EXPECT_NE(Meadow{2}.Places(), first);
    EXPECT_EQ(again.decor->grass().size(), static_cast<size_t>(again.decor->grassCount));
    EXPECT_EQ(again.decor->trees().size(), static_cast<size_t>(again.decor->treeCount));
    for (const auto& [x, y] : first) {
        EXPECT_TRUE(x >= 0 && x <= 1 && y >= 0 && y <= 1) << x << ", " << y;
    }
}

TEST(HomeDecor, GrassSwaysWithinItsAmplitudeInStepsAndTreesStandStill) {
    Meadow meadow{3};
    const HomeDecor& decor = *meadow.decor;
    const auto sway = [&](size_t blade) {
        return decor.grass()[blade]->material().GetFloat(engine::Material::kSway);
    };
    // The distinct leans of the first blade: flipping between a few values would change often and
    // still fail the count below.
    std::set<float> seen;
    int changes = 0;
    float last = sway(0);
    for (int frame = 0; frame < 180; ++frame) {
        meadow.services.driver.RunFrames(1);
        for (size_t blade = 0; blade < decor.grass().size(); ++blade) {
            EXPECT_LE(std::abs(sway(blade)), decor.swayAmplitude + 1e-6f);
        }
        seen.insert(sway(0));
        // Counts the frames on which the lean differs from the frame before, which shows that
        // frames between steps leave it alone.
        changes += sway(0) != last ? 1 : 0;
        last = sway(0);
    }
    EXPECT_GT(seen.size(), 10u) << "it moves";
    // Three seconds at 1/60 s, stepped 8 times a second: 24 changes, not 180 repaints.
    EXPECT_LE(changes, 25);
    // Sway writes the float to grass only, so on a tree it must be absent, not merely zero.
    for (const auto& tree : decor.trees()) {
        EXPECT_FALSE(tree->material().HasFloat(engine::Material::kSway));
    }
}

}  // namespace
}  // namespace pawpair
