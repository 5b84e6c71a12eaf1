#pragma once

#include "engine/camera/camera.h"
#include "engine/core/object.h"
#include "game/framework/ui/mono_frame.h"

namespace pawpair {

// The pet shop. While it shows, the scene's main camera is off: the island is not drawn behind
// the shop. It turns that camera back on when it goes, unless the camera has gone first (the
// scene is being unloaded).
class PetUI final : public framework::MonoFrame {
  public:
    // The camera switched off, held weakly.
    engine::WeakRef<engine::Camera> camera;

  protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace pawpair
