#pragma once

#include <any>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "game/common/event_type.h"
#include "game/meta/pets/pet_data.h"

namespace pawpair {

// Makes the walking pets, one for each pet in use, under its own transform near its origin;
// made again, at new places, on every PET_CHANGED while enabled. Replaced pets go at the end of
// the frame, so a frame with two changes still ends with one pet of each in use.
class PetGenerator final : public engine::Component {
  public:
    // Local placement of a new pet: x in [-0.4, 0.4], z in [0, 0.4].
    static constexpr float kSpawnHalfWidth = 0.4f;
    static constexpr float kSpawnDepth = 0.4f;
    static constexpr float kBoxSize = 0.2f;
    static constexpr float kAgentSpeed = 2;
    static constexpr float kAgentRadius = 0.06f;
    static constexpr float kAgentHeight = 0.15f;

    // The pets made by the last rebuild; an entry reads empty once its pet is gone.
    std::vector<engine::WeakRef<engine::GameObject>> pets;

    std::vector<PetData*> PetDatasUsed() const;

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void Rebuild();
    void OnPetChanged(EventType type, const std::any& data);
    void Spawn(const PetData& pet);
};

}  // namespace pawpair
