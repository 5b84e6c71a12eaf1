#pragma once

#include <optional>
#include <vector>

#include "engine/nav/ground_mesh.h"
#include "engine/physics/collider.h"

namespace pawpair::engine {

// Walkable ground: convex polygons on its object's local y = 0 plane, given as local (x, z)
// corners. Agents walk on it and ray casts hit it (it is a collider on its `layer`), so a ray cast
// limited to that layer finds the point of the ground under a touch. Distances along the ground
// are exact while the object is not scaled unevenly.
class NavSurface : public Collider {
  public:
    // Polygons sharing an edge (the same two corners) connect; a polygon that is not convex or has
    // fewer than three corners is left out with an error in the log.
    void SetPolygons(std::vector<GroundMesh::Polygon> polygons);
    const GroundMesh& mesh() const { return mesh_; }

    // The world point of this surface nearest to `world`.
    std::optional<Vector3> NearestPoint(Vector3 world) const;
    // World corners of a walk on this surface from `from` towards `to` (both taken to their
    // nearest surface points), keeping `clearance` from passage corners; empty off the surface.
    std::vector<Vector3> FindPath(Vector3 from, Vector3 to, float clearance) const;

    std::optional<float> Raycast(const Ray& ray, float maxDistance) const override;
    void AppendWorldHulls(std::vector<ConvexHull>& hulls) const override;

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    GroundPoint ToGround(Vector3 world) const;
    Vector3 ToWorld(GroundPoint ground) const;

    GroundMesh mesh_;
};

}  // namespace pawpair::engine
