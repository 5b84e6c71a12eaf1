#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace pawpair::engine {

// A point of a ground plane: x to the right, z forward, seen from above.
struct GroundPoint {
    float x = 0;
    float z = 0;

    friend GroundPoint operator+(GroundPoint a, GroundPoint b) { return {a.x + b.x, a.z + b.z}; }
    friend GroundPoint operator-(GroundPoint a, GroundPoint b) { return {a.x - b.x, a.z - b.z}; }
    friend GroundPoint operator*(GroundPoint a, float s) { return {a.x * s, a.z * s}; }
    friend bool operator==(GroundPoint, GroundPoint) = default;
};

float Distance(GroundPoint a, GroundPoint b);

// Convex polygons on a plane that together make a walkable area. Polygons that share an edge (the
// same two corners) are connected; walking paths run through connected polygons only.
class GroundMesh {
  public:
    using Polygon = std::vector<GroundPoint>;

    // Polygons that are not convex or have fewer than three distinct corners are left out; the
    // returned text says which and why, empty when all were taken.
    std::string Build(std::vector<Polygon> polygons);

    bool empty() const { return polygons_.empty(); }
    const std::vector<Polygon>& polygons() const { return polygons_; }

    // The point of the mesh nearest to `point`, with the index of its polygon.
    struct Nearest {
        GroundPoint point;
        size_t polygon;
    };
    std::optional<Nearest> NearestPoint(GroundPoint point) const;
    bool Contains(GroundPoint point) const;

    // The corners of the shortest walk from `from` to `to`, both points of the mesh, ending at
    // `to`; corners keep `clearance` from the corners of the passages between polygons where the
    // passage is wide enough. When `to` cannot be reached, the walk goes to the reachable point
    // nearest to it. Empty when `from` is not on the mesh.
    std::vector<GroundPoint> FindPath(GroundPoint from, GroundPoint to, float clearance) const;

  private:
    // An edge shared with a neighbouring polygon; `left` and `right` are its ends as seen by
    // someone walking out of this polygon through it.
    struct Portal {
        size_t neighbour;
        GroundPoint left;
        GroundPoint right;
    };

    std::optional<size_t> PolygonAt(GroundPoint point) const;
    std::vector<size_t> FindCorridor(size_t start, size_t goal, GroundPoint to,
                                     GroundPoint& reachable) const;
    void ConnectSharedEdges();

    std::vector<Polygon> polygons_;  // counter-clockwise seen from above
    std::vector<std::vector<Portal>> portals_;
};

}  // namespace pawpair::engine
