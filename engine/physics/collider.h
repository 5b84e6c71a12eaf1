#pragma once

#include <optional>
#include <vector>

#include "engine/camera/ray.h"
#include "engine/core/component.h"
#include "engine/core/layer_mask.h"
#include "engine/physics/convex_hull.h"

namespace pawpair::engine {

// A shape that ray casts can hit and contacts are found with. Only colliders that are enabled on
// objects active in a loaded scene take part. A trigger is a volume that reports contacts
// (OnTriggerEnter) and is hit by ray casts like any other collider.
class Collider : public Component {
  public:
    int layer = kDefaultLayer;
    bool isTrigger = false;

    // Distance along the ray to where it first enters the shape, if within `maxDistance`. A ray
    // that starts inside the shape does not hit it.
    virtual std::optional<float> Raycast(const Ray& ray, float maxDistance) const = 0;
    // The shape in world space as one or more convex pieces.
    virtual void AppendWorldHulls(std::vector<ConvexHull>& hulls) const = 0;

  protected:
    // Subclasses that override these call them first.
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace pawpair::engine
