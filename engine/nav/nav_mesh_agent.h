#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace pawpair::engine {

class NavSurface;

// Walks its object over a NavSurface towards a destination at a steady speed, turning at the
// corners of the shortest walk. The agent moves only the object's position, never its rotation.
//
// Moved from outside while walking (dragged, pushed): an object still within `height` of the
// surface walks on from where it is; one lifted farther away drops its walk and stands until it is
// given a new destination, from which it walks back down onto the surface.
class NavMeshAgent : public Component {
  public:
    float speed = 3.5f;      // world units per second
    float radius = 0.5f;     // kept from the corners it walks round, where passages are wide enough
    float height = 2;        // world units
    bool isStopped = false;  // stands still, keeping its walk

    // Plans a walk on the surface nearest to the object towards the surface point nearest to
    // `target` (or as near as can be reached). False, with a warning, when no surface is in play.
    bool SetDestination(Vector3 target);
    void ResetPath();

    bool hasPath() const { return !corners_.empty(); }
    // Where the walk ends: the reachable surface point chosen for the last destination.
    Vector3 destination() const { return destination_; }
    // World units per second over the last frame; zero while standing.
    Vector3 velocity() const { return velocity_; }
    // Along the rest of the walk; zero without one.
    float remainingDistance() const;
    // The corner the agent is heading for; the destination once there.
    Vector3 steeringTarget() const { return hasPath() ? corners_[next_] : destination_; }

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    friend class Navigation;

    void Walk(float seconds);
    // Follows an outside move of the object: walks on from there or drops the walk.
    void Rejoin(Vector3 position);
    void ForgetSurface(const NavSurface& surface);

    NavSurface* surface_ = nullptr;  // cleared by Navigation when the surface leaves play
    std::vector<Vector3> corners_;
    size_t next_ = 0;
    Vector3 destination_;
    Vector3 velocity_;
    Vector3 lastPosition_;  // where this agent last left the object
};

}  // namespace pawpair::engine
