/*
 * Keeps a collider registered with its own world's Physics from OnEnable until OnDisable, for ray
 * casts and contacts.
 */
#include "engine/physics/collider.h"

#include "engine/core/world.h"
#include "engine/physics/physics.h"

namespace pawpair::engine {

void Collider::OnEnable() {
    WorldOf(*this).Service<Physics>().Register(*this);
}

void Collider::OnDisable() {
    WorldOf(*this).Service<Physics>().Unregister(*this);
}

}  // namespace pawpair::engine
