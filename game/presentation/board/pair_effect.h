#pragma once

#include <any>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/render/particle_system.h"
#include "game/common/event_type.h"

namespace pawpair {

// Particles at the two tiles of a removed pair: a star burst as they start to sink and a second
// burst as they go. Entry i of each list serves the i-th tile of the pair.
class PairEffect final : public engine::Component {
  public:
    // In front of the tiles for the stars, just behind the line for the second burst.
    static constexpr float kStarZ = -4;
    static constexpr float kEffectZ = -1;

    std::vector<engine::WeakRef<engine::ParticleSystem>> effects;
    std::vector<engine::WeakRef<engine::ParticleSystem>> starEffects;

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void OnDoPairFirst(EventType type, const std::any& data);
    void OnDoPair(EventType type, const std::any& data);
};

}  // namespace pawpair
