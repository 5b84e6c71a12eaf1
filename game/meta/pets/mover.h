#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/nav/nav_mesh_agent.h"

namespace pawpair {

// A pet that moves over the walkable ground by the nav-mesh agent on its object.
class Mover : public engine::Component {
  public:
    // The agent found on the object when this component is created; add the agent first.
    engine::WeakRef<engine::NavMeshAgent> agent;

    // This frame's steering of the walk.
    virtual void OnUpdate() = 0;

  protected:
    // Derived movers that override this call it first.
    void Awake() override;
};

}  // namespace pawpair
