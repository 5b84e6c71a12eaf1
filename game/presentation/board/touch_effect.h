#pragma once

#include "engine/camera/camera.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/render/particle_system.h"

namespace pawpair {

// A particle burst wherever a press lands on a collider, whatever the game is doing.
class TouchEffect final : public engine::Component {
  public:
    engine::WeakRef<engine::ParticleSystem> effect;
    // The scene's main camera, taken at Start.
    engine::WeakRef<engine::Camera> camera;

  protected:
    void Start() override;
    void Update() override;
};

}  // namespace pawpair
