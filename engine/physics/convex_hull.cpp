#include "engine/physics/convex_hull.h"

#include <algorithm>
#include <limits>

namespace pawpair::engine {
namespace {

// Shapes that merely touch still overlap; this absorbs rounding in their world corners.
constexpr float kContactSlop = 1e-4f;

struct Interval {
    float min = std::numeric_limits<float>::max();
    float max = std::numeric_limits<float>::lowest();
};

Interval Project(const std::vector<Vector3>& vertices, Vector3 axis) {
    Interval interval;
    for (Vector3 vertex : vertices) {
        float along = Dot(vertex, axis);
        interval.min = std::min(interval.min, along);
        interval.max = std::max(interval.max, along);
    }
    return interval;
}

bool SeparatesAlong(const ConvexHull& a, const ConvexHull& b, Vector3 axis) {
    Vector3 unit = axis.Normalized();
    if (unit == Vector3::Zero()) {
        return false;  // parallel edges give no axis
    }
    Interval ia = Project(a.vertices, unit);
    Interval ib = Project(b.vertices, unit);
    return ia.max + kContactSlop < ib.min || ib.max + kContactSlop < ia.min;
}

}  // namespace

// Separating axis test: two convex shapes are apart exactly when a face normal of either, or the
// cross product of an edge of each, separates their projections.
bool Overlaps(const ConvexHull& a, const ConvexHull& b) {
    // The world's axes first: most pairs lie apart along one of them, told by one pass over the
    // corners.
    for (const Vector3 axis : {Vector3::Right(), Vector3::Up(), Vector3::Forward()}) {
        if (SeparatesAlong(a, b, axis)) {
            return false;
        }
    }
    for (const ConvexHull* hull : {&a, &b}) {
        for (Vector3 normal : hull->faceNormals) {
            if (SeparatesAlong(a, b, normal)) {
                return false;
            }
        }
    }
    for (Vector3 edgeA : a.edgeDirections) {
        for (Vector3 edgeB : b.edgeDirections) {
            if (SeparatesAlong(a, b, Cross(edgeA, edgeB))) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace pawpair::engine
