/*
 * Keeps borrowed pointers to enabled surfaces and agents, which add and remove themselves, and
 * advances the agents from one system per world. Removing a surface also reaches into the agents,
 * so none keeps a pointer to it.
 */
#include "engine/nav/navigation.h"

#include <algorithm>

#include "engine/core/world.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/nav/nav_surface.h"

namespace pawpair::engine {

// The system captures this, so the object must stay at its address while the world runs it. Walk
// must not add or remove agents, as that would disturb the loop over agents_.
Navigation::Navigation(World& world) : world_{world} {
    world.AddSystem(FramePhase::Update, [this] {
        float seconds = world_.clock().deltaTime;
        for (NavMeshAgent* agent : agents_) {
            agent->Walk(seconds);
        }
    });
}

Navigation& Navigation::Current() {
    return World::Current().Service<Navigation>();
}

// Distance is measured in full 3D, height included. On a tie the surface registered first wins,
// because a later one must be strictly nearer.
std::optional<NavMeshHit> Navigation::NearestPoint(Vector3 point, float maxDistance) const {
    std::optional<NavMeshHit> best;
    for (NavSurface* surface : surfaces_) {
        std::optional<Vector3> candidate = surface->NearestPoint(point);
        if (!candidate) {
            continue;
        }
        float distance = (*candidate - point).Magnitude();
        if (distance <= maxDistance && (!best || distance < best->distance)) {
            best = NavMeshHit{*candidate, distance, surface};
        }
    }
    return best;
}

void Navigation::Register(NavSurface& surface) {
    surfaces_.push_back(&surface);
}

void Navigation::Unregister(NavSurface& surface) {
    std::erase(surfaces_, &surface);
    for (NavMeshAgent* agent : agents_) {
        agent->ForgetSurface(surface);
    }
}

void Navigation::Register(NavMeshAgent& agent) {
    agents_.push_back(&agent);
}

void Navigation::Unregister(NavMeshAgent& agent) {
    std::erase(agents_, &agent);
}

}  // namespace pawpair::engine
