/*
 * Looks up the object's nav-mesh agent; `agent` stays empty without one.
 */
#include "game/meta/pets/mover.h"

#include "engine/core/game_object.h"

namespace pawpair {

void Mover::Awake() {
    if (auto* found = GetComponent<engine::NavMeshAgent>()) {
        agent = *found;
    }
}

}  // namespace pawpair
