#pragma once

#include <vector>

#include "engine/core/object.h"

namespace pawpair::engine {

class Camera;
class World;

// The world's live cameras (world.Service<Cameras>()): each camera joins as it goes live and
// leaves as it stops being live, so that finding them walks no scene.
class Cameras {
  public:
    explicit Cameras(World& world) : world_{world} {}

    // The cameras active and enabled in the loaded scenes, in the order a walk of the scenes meets
    // them (the active scene's, then the one surviving loads).
    std::vector<Camera*> Live() const;

    // Called by each camera as it goes live and stops being live.
    void Add(Camera& camera);
    void Remove(const Camera& camera);

  private:
    World& world_;
    std::vector<WeakRef<Camera>> live_;
};

}  // namespace pawpair::engine
