#pragma once

#include "engine/physics/collider.h"

namespace pawpair::engine {

// A box in its object's local space, turned and scaled with the object.
class BoxCollider : public Collider {
  public:
    Vector3 center;
    Vector3 size = Vector3::One();

    std::optional<float> Raycast(const Ray& ray, float maxDistance) const override;
    void AppendWorldHulls(std::vector<ConvexHull>& hulls) const override;
};

}  // namespace pawpair::engine
