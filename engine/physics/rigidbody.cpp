/*
 * Registers a body with its own world's Physics while enabled, so the frame step can move it.
 */
#include "engine/physics/rigidbody.h"

#include "engine/core/world.h"
#include "engine/physics/physics.h"

namespace pawpair::engine {

void Rigidbody::OnEnable() {
    WorldOf(*this).Service<Physics>().Register(*this);
}

void Rigidbody::OnDisable() {
    WorldOf(*this).Service<Physics>().Unregister(*this);
}

}  // namespace pawpair::engine
