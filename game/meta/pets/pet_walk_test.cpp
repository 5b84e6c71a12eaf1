/*
 * Runs walking pets on a flat square of ground in a simulated world and checks who walks, where
 * they wander, which pose they strike and how a pointer drags them. A test marks pets as owned
 * through the shared PetResource, and Start then wakes the generator, which creates a walker for
 * each pet in use. World time moves only when the driver runs frames, so a test changes something,
 * runs a frame and then looks. Drags go in as pointer events at screen points projected by the
 * scene's own camera, so they take the controller's whole path from press to release.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/camera/camera.h"
#include "engine/core/random_streams.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/nav/nav_surface.h"
#include "engine/resources/resources.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/common/game_services_test_support.h"
#include "game/framework/ui/mono_frame.h"
#include "game/framework/ui/stack_ui.h"
#include "game/meta/pets/enemy_mover.h"
#include "game/meta/pets/pet_generator.h"
#include "game/meta/pets/pet_resource.h"
#include "game/meta/pets/pets_test_support.h"
#include "game/meta/pets/player_controller.h"

namespace pawpair {
namespace {

using engine::PointerPhase;
using engine::Vector2;
using engine::Vector3;
using ::testing::ElementsAre;

constexpr int kIslandLayer = 8;

// A frame with nothing of its own, shown only so that the stack counts one open frame.
struct AnyFrame final : framework::MonoFrame {};

// The home island: flat walkable ground on a layer of its own, a camera looking down on it at an
// angle, the pet generator at its middle and the pick-up controller, with seven pets to own.
class Island : public ::testing::Test {
  protected:
    // The ground reaches `halfSize` from the middle on both axes, so the default of 3 gives a
    // square 6 units wide.
    explicit Island(float halfSize = 3) {
        // A fixed seed makes the pets' random choices the same on each run.
        services.world().Service<engine::RandomStreams>().Seed(19);
        engine::GameObject& scene = services.world().activeScene().CreateRoot("Home");
        engine::GameObject& eye = scene.CreateChild("Main Camera");
        // Five units up and five back with a 45 degree tilt points the view straight at the
        // origin, where the pets appear.
        eye.transform().SetLocalPosition({0, 5, -5});
        eye.transform().SetLocalEulerAngles({45, 0, 0});
        camera = &eye.AddComponent<engine::Camera>();
        camera->orthographic = false;
        auto& ground = scene.CreateChild("Island").AddComponent<engine::NavSurface>();
        ground.layer = kIslandLayer;
        ground.SetPolygons({{{-halfSize, -halfSize},
                             {-halfSize, halfSize},
                             {halfSize, halfSize},
                             {halfSize, -halfSize}}});
        stack = &scene.CreateChild("StackUI").AddComponent<framework::StackUI>();
        controller = &scene.CreateChild("Controller").AddComponent<PlayerController>();
        controller->islandLayer = engine::LayerMask::Only(kIslandLayer);
        generatorObject = &scene.CreateChild("Pets");
        // Asleep until Start, so that a test can first choose which pets are owned and in use.
        generatorObject->SetActive(false);
        generator = &generatorObject->AddComponent<PetGenerator>();
        engine::Resources::RegisterTemplate("AnyFrame/AnyFrame", [] {
            auto frame = engine::GameObject::Create("AnyFrame");
            frame->AddComponent<AnyFrame>();
            return frame;
        });
    }

    // Both ends are included: Own(0, 4, true) gives five pets. With `use` false the pets are owned
    // but do not walk. `last` must stay below the catalogue's count of seven.
    void Own(int first, int last, bool use) {
        for (int i = first; i <= last; ++i) {
            PetResource::Instance().petDatas[static_cast<size_t>(i)].Unlock(use);
        }
    }

    void Start() {
        generatorObject->SetActive(true);
        services.driver.RunFrames(1);
    }

    std::vector<EnemyMover*> Walkers() { return services.world().FindObjectsOfType<EnemyMover>(); }

    // Needs at least one pet in use and Start called before it, since the list must not be empty.
    EnemyMover& FirstWalker() { return *generator->pets.front()->GetComponent<EnemyMover>(); }

    int Animation(const EnemyMover& pet) {
        return pet.animator->GetInteger(EnemyMover::kAnimation);
    }

    // Where a world point appears on the screen, in the units the pointer takes; the depth is
    // dropped.
    Vector2 OnScreen(Vector3 world) {
        const Vector3 point = camera->WorldToScreenPoint(world);
        return {point.x, point.y};
    }

    // One event and one frame for each call, so the controller meets a press, a move and a release
    // in separate updates.
    void Pointer(PointerPhase phase, Vector2 at) {
        engine::Input::Current().InjectPointer(phase, at);
        services.driver.RunFrames(1);
    }

    // Declared before the services, so it is built before them and destroyed after them: the
    // catalogue's folder outlives whatever reads it.
    testing::PetCatalogue catalogue{7};
    testing::TestGameServices services;
    // These point at objects the scene owns; the fixture never deletes them.
    engine::Camera* camera = nullptr;
    framework::StackUI* stack = nullptr;
    PlayerController* controller = nullptr;
    engine::GameObject* generatorObject = nullptr;
    PetGenerator* generator = nullptr;
};

TEST_F(Island, ANewPlayerHasNoWalkerAndEachPetInUseWalksOnce) {
    Start();
    EXPECT_TRUE(Walkers().empty());
    EXPECT_TRUE(generator->PetDatasUsed().empty());

    Own(0, 2, true);
    // The fourth pet is owned but not in use, so four owned pets make three walkers.
    Own(3, 3, false);
    services.driver.RunFrames(1);
    ASSERT_EQ(Walkers().size(), 3u);
    std::vector<std::string> shown;
    for (const auto& pet : generator->pets) {
        ASSERT_TRUE(pet);
        const Vector3 at = pet->transform().localPosition();
        EXPECT_TRUE(at.x >= -0.4f && at.x <= 0.4f && at.z >= 0 && at.z <= 0.4f);
        shown.push_back(pet->name());
    }
    EXPECT_THAT(shown, ElementsAre("pet_0", "pet_1", "pet_2"));
}

// Withdrawing one and putting another to use in one frame rebuilds twice; the first rebuild's
// pets go with the frame.
TEST_F(Island, TwoChangesInOneFrameLeaveOneWalkerForEachPetInUse) {
    Own(0, 4, true);
    Own(5, 6, false);
    Start();
    ASSERT_EQ(Walkers().size(), 5u);
    PetResource& pets = PetResource::Instance();
    pets.petDatas[4].UnUse();
    pets.petDatas[6].Use();
    services.driver.RunFrames(1);
    // A multiset keeps repeats, so a pet left over from the first rebuild would show as a second
    // entry of the same name. The walkers are looked up in the world, not in the generator's list,
    // which would not show such a stray.
    std::multiset<std::string> walking;
    for (EnemyMover* pet : Walkers()) {
        walking.insert(pet->gameObject().name());
    }
    EXPECT_THAT(walking, ElementsAre("pet_0", "pet_1", "pet_2", "pet_3", "pet_6"));
}

// Wandering, bumping into each other and striking poses for a minute leaves nothing behind.
TEST_F(Island, AMinuteOfFiveWalkersMakesNothingThatStays) {
    Own(0, 4, true);
    Start();
    // The first second is left out of the count, so that what is made once at the start is not
    // taken for something left behind.
    services.driver.RunSeconds(1);
    const size_t live = services.world().liveComponentCount();
    services.driver.RunSeconds(60);
    EXPECT_EQ(services.world().liveComponentCount(), live);
    EXPECT_EQ(Walkers().size(), 5u);
}

TEST_F(Island, ANewDestinationLiesOnTheGroundFarEnoughAway) {
    Own(0, 0, true);
    Start();
    EnemyMover& pet = FirstWalker();
    for (int i = 0; i < 20; ++i) {
        const Vector3 from = pet.transform().position();
        // Cleared before each draw, so that a hit from an earlier round cannot pass for a new one.
        pet.navHit.reset();
        pet.SetRandomMove();
        ASSERT_TRUE(pet.navHit);
        const Vector3 to = pet.navHit->position;
        // The ground ends at 3; the small excess allows for rounding.
        EXPECT_LE(std::abs(to.x), 3.0001f);
        EXPECT_LE(std::abs(to.z), 3.0001f);
        EXPECT_GE((to - from).Magnitude(), 0.8f * pet.patrolDistanceMin);
        EXPECT_EQ(pet.agent->destination(), to);
    }
}

// Ground too small for any point 0.8 units away, or no ground at all: the search gives up after
// its attempts and the pet keeps its destination.
class TinyIsland : public Island {
  protected:
    TinyIsland() : Island(0.3f) {}
};

TEST_F(TinyIsland, TheSearchEndsWithinItsBoundAndKeepsTheOldDestination) {
    Own(0, 0, true);
    Start();
    EnemyMover& pet = FirstWalker();
    // A destination set by hand inside the 0.3 border, so there is a known value to compare with
    // after the failed searches.
    pet.agent->SetDestination({0.2f, 0, 0.2f});
    const Vector3 kept = pet.agent->destination();
    for (int i = 0; i < 50; ++i) {
        pet.SetRandomMove();
    }
    EXPECT_EQ(pet.agent->destination(), kept);
    EXPECT_FALSE(pet.navHit);

    // The second half takes the ground away altogether; the frame lets the removal take effect
    // before the next search.
    engine::Destroy(*services.world().activeScene().FindRoot("Home")->FindChild("Island"));
    services.driver.RunFrames(1);
    pet.SetRandomMove();
    EXPECT_EQ(pet.agent->destination(), kept);
}

TEST_F(Island, AWalkingPetHopsAndAStandingOneStrikesItsIdlePose) {
    Own(0, 0, true);
    Start();
    EnemyMover& pet = FirstWalker();
    // The way leads towards positive x, so a pet turning to it must face that side.
    pet.agent->SetDestination({2.5f, 0, 2.5f});
    services.driver.RunFrames(5);
    EXPECT_EQ(Animation(pet), EnemyMover::kWalk);
    const Vector3 facing = pet.transform().rotation().Rotate(Vector3::Forward());
    EXPECT_GT(facing.x, 0);  // turning towards its way

    // The pose expected for each value of animationRandom: 0 gives pose 0, 1 gives 4 and 2 gives
    // 5.
    const int idle[] = {0, 4, 5};
    for (int chosen = 0; chosen < 3; ++chosen) {
        SCOPED_TRACE(chosen);
        // The path is dropped in each round so that the pet stands, and the choice is written
        // directly so that the result does not hang on chance.
        pet.agent->ResetPath();
        pet.animationRandom = chosen;
        services.driver.RunFrames(2);
        EXPECT_EQ(Animation(pet), idle[chosen]);
    }
}

TEST_F(Island, ADraggedPetStaysHalfAUnitOverTheTouchedGroundAndSettlesWhenDropped) {
    Own(0, 0, true);
    Start();
    EnemyMover& pet = FirstWalker();
    pet.agent->ResetPath();
    services.driver.RunFrames(1);
    // Aimed slightly above the feet, so that the ray meets the pet's body and not the ground
    // beside it.
    Pointer(PointerPhase::Down, OnScreen(pet.transform().position() + Vector3{0, 0.1f, 0}));
    EXPECT_EQ(controller->enemyMover.Get(), &pet);
    EXPECT_TRUE(pet.moving);
    EXPECT_EQ(Animation(pet), EnemyMover::kIdle);

    const Vector3 target{1.5f, 0, 1};
    // The pointer rests on one spot for thirty frames. If the ray met the held pet instead of the
    // ground, the pet would rise with each frame and miss the height of 0.5.
    for (int frame = 0; frame < 30; ++frame) {
        Pointer(PointerPhase::Moved, OnScreen(target));
    }
    EXPECT_TRUE(engine::Near(pet.transform().position(), target + Vector3{0, 0.5f, 0}, 1e-3f))
        << pet.transform().position().y;

    Pointer(PointerPhase::Up, OnScreen(target));
    EXPECT_FALSE(pet.moving);
    EXPECT_FALSE(controller->enemyMover);
    EXPECT_EQ(pet.animator->pose(), "3");
    // Landed where it was dropped; touching the ground it may set off at once, one frame's walk.
    EXPECT_NEAR(pet.transform().position().y, 0, 1e-3f);
    EXPECT_LT((pet.transform().position() - target).Magnitude(), 0.05f);
    // The models hold pose 3 for 0.6 seconds: it still shows 0.5 seconds after the drop and is
    // over after a full second.
    services.driver.RunSeconds(0.5);
    EXPECT_EQ(pet.animator->pose(), "3") << "played out while the walker writes walk or idle";
    services.driver.RunSeconds(0.5);
    EXPECT_NEAR(pet.transform().position().y, 0, 1e-3f);
    EXPECT_NE(pet.animator->pose(), "3");
}

// A press meant for the interface never reaches a pet behind it.
TEST_F(Island, APressOverTheInterfaceOrWithAFrameOpenPicksNothing) {
    Own(0, 0, true);
    Start();
    EnemyMover& pet = FirstWalker();
    pet.agent->ResetPath();
    engine::GameObject& canvas = services.world().activeScene().CreateRoot("Canvas");
    canvas.AddComponent<engine::Canvas>();
    engine::GameObject& button = canvas.CreateChild("PetButton");
    // Stretched over the whole canvas, so the press lands on it wherever the pet appears.
    button.AddComponent<engine::RectTransform>().SetAnchors({0, 0}, {1, 1});
    button.AddComponent<engine::Image>();
    services.driver.RunFrames(1);
    const Vector2 at = OnScreen(pet.transform().position() + Vector3{0, 0.1f, 0});

    Pointer(PointerPhase::Down, at);
    Pointer(PointerPhase::Up, at);
    EXPECT_FALSE(pet.moving);

    // With the button out of the way, only the open frame is left to stop the press.
    button.SetActive(false);
    ASSERT_NE(stack->Show<AnyFrame>(), nullptr);
    services.driver.RunFrames(1);
    Pointer(PointerPhase::Down, at);
    EXPECT_FALSE(pet.moving);
    EXPECT_FALSE(controller->enemyMover);
    Pointer(PointerPhase::Up, at);

    // The same point with nothing in front does pick the pet up, which shows that the two refusals
    // before were not a missed aim.
    stack->DismissAllFrames();
    services.driver.RunFrames(1);
    Pointer(PointerPhase::Down, at);
    EXPECT_TRUE(pet.moving);
}

}  // namespace
}  // namespace pawpair
