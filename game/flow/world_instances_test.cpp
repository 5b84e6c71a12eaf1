#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "game/audio/sound_controller.h"
#include "game/common/game_services_test_support.h"
#include "game/flow/game_manager.h"
#include "game/framework/resources/texture_manager.h"
#include "game/framework/scene/scene_manager.h"
#include "game/framework/ui/stack_ui.h"
#include "game/services/ads/ads_center.h"

namespace pawpair {
namespace {

// A run-wide object: how its world comes to hold one, and the accessor the game asks.
struct RunWide {
    const char* name;
    engine::Component* (*make)();
    engine::Component* (*instance)();
};

void PrintTo(const RunWide& c, std::ostream* out) {
    *out << c.name;
}

// As a scene of the current world would carry it.
template <class T>
engine::Component* Placed() {
    return &engine::World::Current().CreateObject("Holder").AddComponent<T>();
}

class WorldsSideBySide : public ::testing::TestWithParam<RunWide> {};

// The older world keeps running while a newer one, current, makes its own: each world's accessor
// answers that world's object, and neither object is taken for a duplicate of the other.
TEST_P(WorldsSideBySide, EachWorldFindsItsOwnAndNeitherRemovesTheOther) {
    const RunWide& c = GetParam();
    testing::TestGameServices older;
    const engine::WeakRef<engine::Component> first = c.make();
    ASSERT_TRUE(first);
    EXPECT_EQ(c.instance(), first.Get());
    {
        testing::TestGameServices newer;
        const engine::WeakRef<engine::Component> second = c.make();
        older.driver.Step();
        newer.driver.Step();
        ASSERT_TRUE(first);
        ASSERT_TRUE(second);
        EXPECT_NE(second.Get(), first.Get());
        EXPECT_EQ(c.instance(), second.Get());
    }
    older.driver.Step();
    ASSERT_TRUE(first);
    EXPECT_EQ(c.instance(), first.Get());
}

INSTANTIATE_TEST_SUITE_P(
    RunWideObjects, WorldsSideBySide,
    ::testing::Values(
        RunWide{"GameManager", &Placed<GameManager>,
                []() -> engine::Component* { return GameManager::Instance(); }},
        RunWide{"StackUI", &Placed<framework::StackUI>,
                []() -> engine::Component* { return framework::StackUI::Instance(); }},
        RunWide{"SceneManager", &Placed<framework::SceneManager>,
                []() -> engine::Component* { return framework::SceneManager::Instance(); }},
        RunWide{"SoundController", &Placed<SoundController>,
                []() -> engine::Component* { return SoundController::Instance(); }},
        RunWide{"AdsCenter", &Placed<AdsCenter>,
                []() -> engine::Component* { return AdsCenter::Instance(); }},
        RunWide{"TextureManager",
                []() -> engine::Component* { return &framework::TextureManager::Instance(); },
                []() -> engine::Component* { return &framework::TextureManager::Instance(); }}),
    [](const auto& test) { return std::string{test.param.name}; });

}  // namespace
}  // namespace pawpair
