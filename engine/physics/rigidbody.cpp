#include "engine/physics/rigidbody.h"

#include "engine/physics/physics.h"

namespace pawpair::engine {

void Rigidbody::OnEnable() {
    Physics::Current().Register(*this);
}

void Rigidbody::OnDisable() {
    Physics::Current().Unregister(*this);
}

}  // namespace pawpair::engine
