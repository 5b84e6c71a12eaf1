/*
 * Keeps the walking pets in the scene in step with the pets in use. Enabling the component and a
 * PET_CHANGED heard while it is enabled both lead to the same full rebuild: the pets of the last
 * rebuild are destroyed, the catalogue is asked which are in use, and one object is built for
 * each. The weak references in `pets` are what one rebuild hands to the next.
 */
#include "game/meta/pets/pet_generator.h"

#include "engine/core/random_streams.h"
#include "engine/core/world.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/resources/resources.h"
#include "game/common/report.h"
#include "game/framework/event_dispatcher.h"
#include "game/meta/pets/enemy_mover.h"
#include "game/meta/pets/pet_key_target.h"
#include "game/meta/pets/pet_resource.h"

namespace pawpair {

std::vector<PetData*> PetGenerator::PetDatasUsed() const {
    return PetResource::Instance().GetPetUsedDatas();
}

void PetGenerator::OnEnable() {
    Rebuild();
    framework::EventDispatcher::Instance().AddListener(EventType::PET_CHANGED, this,
                                                       &PetGenerator::OnPetChanged, 0);
}

void PetGenerator::OnDisable() {
    framework::EventDispatcher::Instance().RemoveListener(EventType::PET_CHANGED, this,
                                                          &PetGenerator::OnPetChanged);
}

void PetGenerator::OnPetChanged(EventType /*type*/, const std::any& /*data*/) {
    Rebuild();
}

void PetGenerator::Rebuild() {
    for (const engine::WeakRef<engine::GameObject>& pet : pets) {
        if (pet) {
            engine::Destroy(*pet);
        }
    }
    pets.clear();
    for (const PetData* pet : PetDatasUsed()) {
        Spawn(*pet);
    }
}

void PetGenerator::Spawn(const PetData& pet) {
    // A missing model costs only this pet: the error names it and the rebuild goes on with the
    // next one.
    const engine::Template* model = engine::Resources::LoadTemplate(pet.Model);
    if (model == nullptr) {
        Report::Error("PetGenerator::Rebuild", "no model " + pet.Model + " for " + pet.id);
        return;
    }
    engine::GameObject* made = engine::Instantiate(*model, &gameObject());
    if (made == nullptr) {
        return;
    }
    engine::Rng& random = engine::RandomStreams::Of(*this).cosmetic();
    made->transform().SetLocalPosition(
        {random.Range(-kSpawnHalfWidth, kSpawnHalfWidth), 0, random.Range(0.0f, kSpawnDepth)});
    auto& box = made->AddComponent<engine::BoxCollider>();
    box.size = {kBoxSize, kBoxSize, kBoxSize};
    // Raised by half its height, so the box stands on the pet's origin: y runs from 0 to 0.2.
    box.center = {0, kBoxSize / 2, 0};
    box.isTrigger = true;
    auto& agent = made->AddComponent<engine::NavMeshAgent>();
    agent.speed = kAgentSpeed;
    agent.radius = kAgentRadius;
    agent.height = kAgentHeight;
    // Comes after the agent, because Mover looks for the agent on the object as soon as it is
    // created.
    made->AddComponent<EnemyMover>();
    made->AddComponent<engine::Rigidbody>().useGravity = false;
    made->AddComponent<PetKeyTarget>();
    pets.emplace_back(*made);
}

}  // namespace pawpair
