#include "engine/physics/collider.h"

#include "engine/physics/physics.h"

namespace pawpair::engine {

void Collider::OnEnable() {
    Physics::Current().Register(*this);
}

void Collider::OnDisable() {
    Physics::Current().Unregister(*this);
}

}  // namespace pawpair::engine
