/*
 * Plays particle bursts where the tiles of a pair stand, once for each of the two pair events. The
 * component listens only while enabled, and both handlers hand their own list and depth to one
 * helper, which moves existing systems instead of creating new ones.
 */
#include "game/presentation/board/pair_effect.h"

#include "engine/core/game_object.h"
#include "game/framework/event_dispatcher.h"
#include "game/presentation/board/pair_tiles.h"

namespace pawpair {
namespace {

// Plays entry i of `systems` at the i-th tile, at depth z; tiles or systems that are gone are
// skipped.
void PlayAtTiles(const std::vector<engine::WeakRef<engine::ParticleSystem>>& systems,
                 const std::any& data, float z) {
    // The pointer form of any_cast yields null for an empty or differently typed payload, where
    // the reference form would throw.
    const auto* tiles = std::any_cast<PairTiles>(&data);
    if (tiles == nullptr) {
        return;
    }
    // The shorter list sets the limit, so a missing system only drops its burst.
    for (size_t i = 0; i < tiles->size() && i < systems.size(); ++i) {
        engine::GameObject* tile = (*tiles)[i].Get();
        engine::ParticleSystem* system = systems[i].Get();
        if (tile == nullptr || system == nullptr) {
            continue;
        }
        const engine::Vector3 at = tile->transform().position();
        // Moved before Play, so the burst starts at this tile and not at the last pair's.
        system->transform().SetPosition({at.x, at.y, z});
        system->Play();
    }
}

}  // namespace

void PairEffect::OnEnable() {
    auto& dispatcher = framework::EventDispatcher::Instance();
    dispatcher.AddListener(EventType::DO_PAIR_FIRST, this, &PairEffect::OnDoPairFirst, 0);
    dispatcher.AddListener(EventType::DO_PAIR, this, &PairEffect::OnDoPair, 0);
}

void PairEffect::OnDisable() {
    auto& dispatcher = framework::EventDispatcher::Instance();
    dispatcher.RemoveListener(EventType::DO_PAIR_FIRST, this, &PairEffect::OnDoPairFirst);
    dispatcher.RemoveListener(EventType::DO_PAIR, this, &PairEffect::OnDoPair);
}

void PairEffect::OnDoPairFirst(EventType, const std::any& data) {
    PlayAtTiles(starEffects, data, kStarZ);
}

void PairEffect::OnDoPair(EventType, const std::any& data) {
    PlayAtTiles(effects, data, kEffectZ);
}

}  // namespace pawpair
