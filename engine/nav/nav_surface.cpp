/*
 * Joins a flat mesh in local (x, z) coordinates to the world: queries are converted to the ground
 * plane, answered by mesh_, and converted back through the object's current transform. Because
 * nothing is cached in world space, moving or turning the object affects the next query at once.
 * While enabled, the surface is known both as a collider and to Navigation, which makes agents
 * forget it on disable.
 */
#include "engine/nav/nav_surface.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/nav/navigation.h"

namespace pawpair::engine {

void NavSurface::SetPolygons(std::vector<GroundMesh::Polygon> polygons) {
    std::string problems = mesh_.Build(std::move(polygons));
    if (!problems.empty()) {
        Log::Error("NavSurface::SetPolygons : " + gameObject().name() + ": " + problems);
    }
}

void NavSurface::OnEnable() {
    Collider::OnEnable();
    WorldOf(*this).Service<Navigation>().Register(*this);
}

void NavSurface::OnDisable() {
    Collider::OnDisable();
    WorldOf(*this).Service<Navigation>().Unregister(*this);
}

// Dropping local y projects the point straight onto the plane along the object's own up axis,
// however the object is tilted.
GroundPoint NavSurface::ToGround(Vector3 world) const {
    Vector3 local = transform().InverseTransformPoint(world);
    return {local.x, local.z};
}

Vector3 NavSurface::ToWorld(GroundPoint ground) const {
    return transform().TransformPoint({ground.x, 0, ground.z});
}

std::optional<Vector3> NavSurface::NearestPoint(Vector3 world) const {
    std::optional<GroundMesh::Nearest> nearest = mesh_.NearestPoint(ToGround(world));
    if (!nearest) {
        return std::nullopt;
    }
    return ToWorld(nearest->point);
}

// The start is snapped to the mesh here because the mesh search needs a starting point on it,
// while the target is passed on as it is and brought to a reachable point there. On an object
// scaled by 2, a clearance of 0.5 becomes 0.25 mesh units.
std::vector<Vector3> NavSurface::FindPath(Vector3 from, Vector3 to, float clearance) const {
    std::optional<GroundMesh::Nearest> start = mesh_.NearestPoint(ToGround(from));
    if (!start) {
        return {};
    }
    // Clearance is in world units; the mesh works in the surface's own units.
    float unitsPerWorld = 1 / std::max(transform().lossyScale().x, 1e-6f);
    std::vector<Vector3> corners;
    for (GroundPoint corner :
         mesh_.FindPath(start->point, ToGround(to), clearance * unitsPerWorld)) {
        corners.push_back(ToWorld(corner));
    }
    return corners;
}

// Both ends of a unit step are converted, so the parameter along the local ray is still the world
// distance when the direction has length one. From local height 5 with a step of -1, the plane is
// met at -5 / -1 = 5. The ground can be hit from above or below.
std::optional<float> NavSurface::Raycast(const Ray& ray, float maxDistance) const {
    Vector3 origin = transform().InverseTransformPoint(ray.origin);
    Vector3 step = transform().InverseTransformPoint(ray.origin + ray.direction) - origin;
    // A ray parallel to the plane has no single crossing point, even when it lies in the plane,
    // and would divide by zero.
    if (step.y == 0) {
        return std::nullopt;
    }
    float distance = -origin.y / step.y;
    if (distance < 0 || distance > maxDistance) {
        return std::nullopt;
    }
    Vector3 local = origin + step * distance;
    if (!mesh_.Contains({local.x, local.z})) {
        return std::nullopt;
    }
    return distance;
}

void NavSurface::AppendWorldHulls(std::vector<ConvexHull>& hulls) const {
    for (const GroundMesh::Polygon& polygon : mesh_.polygons()) {
        ConvexHull flat;
        for (GroundPoint corner : polygon) {
            flat.vertices.push_back(ToWorld(corner));
        }
        // The modulo closes the outline from the last corner to the first, so a square gives four
        // edges and, with its plane normal, five face normals.
        for (size_t i = 0; i < flat.vertices.size(); ++i) {
            flat.edgeDirections.push_back(flat.vertices[(i + 1) % flat.vertices.size()] -
                                          flat.vertices[i]);
        }
        // A flat piece is a prism of no thickness: its sides face out across each edge.
        Vector3 normal = Cross(flat.edgeDirections[0], flat.edgeDirections[1]);
        flat.faceNormals.push_back(normal);
        for (Vector3 edge : flat.edgeDirections) {
            flat.faceNormals.push_back(Cross(edge, normal));
        }
        hulls.push_back(std::move(flat));
    }
}

}  // namespace pawpair::engine
