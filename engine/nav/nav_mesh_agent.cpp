/*
 * Turns a destination into a list of world-space corners and moves the object along them a little
 * each frame. SetDestination fills the list from the nearest surface, Walk consumes it front to
 * back through next_, and an empty list means there is no walk. lastPosition_ records where the
 * object was last seen or put, so Walk can tell an outside move from its own and hand it to Rejoin
 * before stepping. surface_ is borrowed and has to be dropped through ForgetSurface when that
 * surface leaves play.
 */
#include "engine/nav/nav_mesh_agent.h"

#include <limits>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/nav/nav_surface.h"
#include "engine/nav/navigation.h"

namespace pawpair::engine {
namespace {

// Closer than this to where the agent left it, the object counts as not moved from outside.
constexpr float kMoveTolerance = 1e-5f;

}  // namespace

void NavMeshAgent::OnEnable() {
    WorldOf(*this).Service<Navigation>().Register(*this);
    lastPosition_ = destination_ = transform().position();
}

void NavMeshAgent::OnDisable() {
    WorldOf(*this).Service<Navigation>().Unregister(*this);
    ResetPath();
    surface_ = nullptr;
}

bool NavMeshAgent::SetDestination(Vector3 target) {
    Vector3 here = transform().position();
    // The search has no distance limit, so an agent lifted far above the ground can still start a
    // walk back down.
    auto under = WorldOf(*this).Service<Navigation>().NearestPoint(
        here, std::numeric_limits<float>::infinity());
    std::vector<Vector3> corners;
    if (under) {
        corners = under->surface->FindPath(here, target, radius);
    }
    if (corners.empty()) {
        Log::Warning("NavMeshAgent::SetDestination : " + gameObject().name() +
                     " is not on a walkable surface");
        return false;
    }
    surface_ = under->surface;
    corners_ = std::move(corners);
    next_ = 0;
    destination_ = corners_.back();
    // Taking the present position as known keeps the next Walk from treating an earlier lift as a
    // new outside move, which could drop this walk at once.
    lastPosition_ = here;
    return true;
}

void NavMeshAgent::ResetPath() {
    corners_.clear();
    next_ = 0;
    velocity_ = Vector3::Zero();
}

float NavMeshAgent::remainingDistance() const {
    if (!hasPath()) {
        return 0;
    }
    float distance = (corners_[next_] - transform().position()).Magnitude();
    for (size_t i = next_ + 1; i < corners_.size(); ++i) {
        distance += (corners_[i] - corners_[i - 1]).Magnitude();
    }
    return distance;
}

// The distance is a straight line to the nearest surface point, so a push sideways past an edge
// counts just like a lift.
void NavMeshAgent::Rejoin(Vector3 position) {
    std::optional<Vector3> foot = surface_ ? surface_->NearestPoint(position) : std::nullopt;
    if (!foot || (*foot - position).Magnitude() > height) {
        ResetPath();
        return;
    }
    corners_ = surface_->FindPath(position, destination_, radius);
    next_ = 0;
}

void NavMeshAgent::Walk(float seconds) {
    Vector3 here = transform().position();
    if (hasPath() && !Near(here, lastPosition_, kMoveTolerance)) {
        Rejoin(here);
    }
    lastPosition_ = here;
    if (!hasPath() || isStopped || seconds <= 0) {
        velocity_ = Vector3::Zero();
        return;
    }
    Vector3 position = here;
    float budget = speed * seconds;
    // Budget left at a corner carries on into the next leg: with 0.2 to spend and a corner 0.05
    // away, the agent ends 0.15 beyond it. The division below is reached only when length exceeds
    // a positive budget, so it never divides by zero.
    while (budget > 0 && next_ < corners_.size()) {
        Vector3 offset = corners_[next_] - position;
        float length = offset.Magnitude();
        if (length <= budget) {
            position = corners_[next_++];
            budget -= length;
        } else {
            position += offset * (budget / length);
            budget = 0;
        }
    }
    velocity_ = (position - here) * (1 / seconds);
    transform().SetPosition(position);
    lastPosition_ = position;
    // Clearing by hand instead of calling ResetPath keeps the velocity of the arrival frame; the
    // next Walk sets it to zero.
    if (next_ == corners_.size()) {
        corners_.clear();
        next_ = 0;
    }
}

void NavMeshAgent::ForgetSurface(const NavSurface& surface) {
    if (surface_ == &surface) {
        ResetPath();
        surface_ = nullptr;
    }
}

}  // namespace pawpair::engine
