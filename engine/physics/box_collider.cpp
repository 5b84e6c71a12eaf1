/*
 * Answers ray casts and builds the collision hull for a box that may be moved, turned or scaled by
 * its object. Ray casts bring the ray into local space, where the sides line up with the axes;
 * hulls take the corners out to world space.
 */
#include "engine/physics/box_collider.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/core/transform.h"

namespace pawpair::engine {
namespace {

float Axis(Vector3 v, int axis) {
    return axis == 0 ? v.x : axis == 1 ? v.y : v.z;
}

}  // namespace

// Each axis gives the stretch of the ray between two opposite sides, and the box is hit where the
// three stretches overlap. For a unit box centred at the origin and a ray from y = 4 straight
// down, the y stretch is 3.5 to 4.5, so the hit is at 3.5.
std::optional<float> BoxCollider::Raycast(const Ray& ray, float maxDistance) const {
    // In the box's local space the ray keeps its parameter: the world distance along it.
    const Transform& frame = transform();
    Vector3 origin = frame.InverseTransformPoint(ray.origin);
    Vector3 step = frame.InverseTransformPoint(ray.origin + ray.direction) - origin;
    Vector3 low = center - size * 0.5f;
    Vector3 high = center + size * 0.5f;
    float enter = std::numeric_limits<float>::lowest();
    float exit = std::numeric_limits<float>::max();
    for (int axis = 0; axis < 3; ++axis) {
        float from = Axis(origin, axis);
        float along = Axis(step, axis);
        float lo = Axis(low, axis);
        float hi = Axis(high, axis);
        // A ray parallel to these sides never crosses them: it either misses outright or is
        // limited by the other axes alone.
        if (along == 0) {
            if (from < lo || from > hi) {
                return std::nullopt;
            }
            continue;
        }
        float t0 = (lo - from) / along;
        float t1 = (hi - from) / along;
        if (t0 > t1) {
            std::swap(t0, t1);
        }
        enter = std::max(enter, t0);
        exit = std::min(exit, t1);
    }
    // A negative entry means the ray starts inside the box or has it behind, and neither counts as
    // a hit.
    if (enter > exit || enter < 0 || enter > maxDistance) {
        return std::nullopt;
    }
    return enter;
}

void BoxCollider::AppendWorldHulls(std::vector<ConvexHull>& hulls) const {
    const Transform& frame = transform();
    Vector3 half = size * 0.5f;
    ConvexHull box;
    // Bits 0, 1 and 2 of the index choose the high side in x, y and z, so corner 5 is high in x
    // and z and low in y.
    for (int corner = 0; corner < 8; ++corner) {
        Vector3 sign{corner & 1 ? 1.0f : -1.0f, corner & 2 ? 1.0f : -1.0f,
                     corner & 4 ? 1.0f : -1.0f};
        box.vertices.push_back(frame.TransformPoint(center + Scale(half, sign)));
    }
    // Corners 1, 2 and 4 differ from corner 0 along one local axis each.
    Vector3 ex = box.vertices[1] - box.vertices[0];
    Vector3 ey = box.vertices[2] - box.vertices[0];
    Vector3 ez = box.vertices[4] - box.vertices[0];
    box.edgeDirections = {ex, ey, ez};
    // Cross products of the world edges stay perpendicular to the faces even under uneven scale.
    // Opposite faces share a direction, so three are enough.
    box.faceNormals = {Cross(ey, ez), Cross(ez, ex), Cross(ex, ey)};
    hulls.push_back(std::move(box));
}

}  // namespace pawpair::engine
