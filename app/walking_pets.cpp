/*
 * Describes the player's pets for a state dump. WalkingPets collects the live pets of every
 * PetGenerator with position, pose and held flag, and WalkersState turns that list into JSON in
 * screenshot coordinates. PetsState is independent of the scenes and reads the catalogue in
 * PetResource.
 */
#include "app/walking_pets.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "content/pet_templates.h"
#include "engine/animation/animator.h"
#include "engine/camera/camera.h"
#include "engine/camera/screen.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "game/meta/pets/enemy_mover.h"
#include "game/meta/pets/pet_generator.h"
#include "game/meta/pets/pet_resource.h"

namespace pawpair::app {

std::vector<WalkingPet> WalkingPets(engine::World& world) {
    std::vector<WalkingPet> walking;
    const engine::Camera* camera = engine::Camera::main();
    for (const PetGenerator* generator : world.FindObjectsOfType<PetGenerator>()) {
        for (const engine::WeakRef<engine::GameObject>& object : generator->pets) {
            // The generator's list holds weak references, so an entry may be gone already or be on
            // its way out; neither counts as walking.
            if (!object || object->isDestroying()) {
                continue;
            }
            const auto* mover = object->GetComponent<EnemyMover>();
            if (mover == nullptr) {
                continue;
            }
            // The position and pose start out empty and stay so when there is no camera or no
            // animator; the pet is listed all the same.
            WalkingPet pet{.pet = object->name(), .at = {}, .pose = {}, .held = mover->moving};
            if (const engine::Animator* animator = mover->animator.Get()) {
                pet.pose = animator->pose();
            }
            if (camera != nullptr) {
                const auto* box = object->GetComponent<engine::BoxCollider>();
                // The collider's centre is in the object's local space, so the transform has to
                // bring it into the world before the camera projects it. Without a collider the
                // object's own position stands in.
                const engine::Vector3 middle = box != nullptr
                                                   ? object->transform().TransformPoint(box->center)
                                                   : object->transform().position();
                const engine::Vector3 screen = camera->WorldToScreenPoint(middle);
                pet.at = engine::Vector2{screen.x, screen.y};
            }
            walking.push_back(std::move(pet));
        }
    }
    return walking;
}

nlohmann::ordered_json PetsState() {
    nlohmann::ordered_json owned = nlohmann::ordered_json::array();
    nlohmann::ordered_json used = nlohmann::ordered_json::array();
    // The two tests are independent, so a pet can appear in both lists, one or neither.
    for (const PetData& pet : PetResource::Instance().petDatas) {
        if (pet.Unlocked()) {
            owned.push_back(pet.id);
        }
        if (pet.Used()) {
            used.push_back(pet.id);
        }
    }
    return {{"owned", std::move(owned)}, {"used", std::move(used)}};
}

nlohmann::ordered_json WalkersState(engine::World& world) {
    const auto height = static_cast<float>(world.Service<engine::Screen>().height());
    // Multiplying by the double 100.0 widens the float first, so the result is the double nearest
    // to two decimals and prints briefly: 12.3456 becomes 12.35.
    const auto hundredth = [](float value) { return std::round(value * 100.0) / 100.0; };
    nlohmann::ordered_json walkers = nlohmann::ordered_json::array();
    for (const WalkingPet& pet : WalkingPets(world)) {
        // Engine y grows upwards from the bottom and screenshot y downwards from the top, hence
        // the subtraction: on a screen 1920 high, y 1900.5 becomes 19.5. A pet without a position
        // gets null, not a made-up point.
        walkers.push_back(
            {{"pet", pet.pet},
             {"at", pet.at ? nlohmann::ordered_json::array(
                                 {hundredth(pet.at->x), hundredth(height - pet.at->y)})
                           : nlohmann::ordered_json(nullptr)},
             {"pose", content::PetPoseValue(pet.pose)},
             {"held", pet.held}});
    }
    return walkers;
}

}  // namespace pawpair::app
