#pragma once

#include <optional>
#include <vector>

#include "engine/core/math.h"

namespace pawpair::engine {

class NavMeshAgent;
class NavSurface;
class World;

struct NavMeshHit {
    Vector3 position;  // on a walkable surface
    float distance;    // from the queried point, in world units
    NavSurface* surface;
};

// The world's walkable surfaces and the agents walking on them. Agents move once a frame, in the
// Update phase after the components' Update, by the frame's game time.
class Navigation {
  public:
    explicit Navigation(World& world);

    // The current world's; components reach their own world's through World::Service.
    static Navigation& Current();

    // The point of any surface in play nearest to `point`, if it lies within `maxDistance`.
    std::optional<NavMeshHit> NearestPoint(Vector3 point, float maxDistance) const;

  private:
    friend class NavSurface;
    friend class NavMeshAgent;

    void Register(NavSurface& surface);
    void Unregister(NavSurface& surface);
    void Register(NavMeshAgent& agent);
    void Unregister(NavMeshAgent& agent);

    World& world_;
    std::vector<NavSurface*> surfaces_;
    std::vector<NavMeshAgent*> agents_;
};

}  // namespace pawpair::engine
