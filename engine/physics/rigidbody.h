#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace pawpair::engine {

// Makes its object a moving body: each frame gravity (if used) changes its velocity and the
// velocity moves it, in game time. A kinematic body is moved only by whoever sets its position.
// Contacts of triggers are looked for only where a body is involved.
class Rigidbody : public Component {
  public:
    bool useGravity = true;
    bool isKinematic = false;
    Vector3 velocity;  // world units per second

  protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace pawpair::engine
