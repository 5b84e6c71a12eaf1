#pragma once

#include <vector>

#include "engine/core/math.h"

namespace pawpair::engine {

// A convex solid (or flat convex polygon) in world space, as the overlap test needs it: its
// corners, the normals of its faces and the directions of its edges.
struct ConvexHull {
    std::vector<Vector3> vertices;
    std::vector<Vector3> faceNormals;
    std::vector<Vector3> edgeDirections;
};

// True when the two hulls share at least one point (touching counts).
bool Overlaps(const ConvexHull& a, const ConvexHull& b);

}  // namespace pawpair::engine
