#pragma once

#include "engine/camera/camera.h"
#include "engine/core/component.h"
#include "engine/core/layer_mask.h"
#include "engine/core/object.h"
#include "game/meta/pets/enemy_mover.h"

namespace pawpair {

// Lets the player pick up a walking pet and drop it elsewhere: a press on a pet holds it, moving
// the pointer carries it 0.5 units above the ground under the pointer, releasing lets it go. A
// press over the interface, or while a frame is open, picks nothing.
class PlayerController final : public engine::Component {
  public:
    static constexpr float kHoldHeight = 0.5f;
    static constexpr int kTargetFrameRate = 60;

    // The main camera when this component was created (again the main one when that is gone).
    engine::WeakRef<engine::Camera> camera;
    // The pet held, or none.
    engine::WeakRef<EnemyMover> enemyMover;
    // The walkable ground, which must not be the pets' layer: a held pet would otherwise meet its
    // own box under the pointer and climb.
    engine::LayerMask islandLayer;

  protected:
    void Awake() override;
    void Update() override;

  private:
    // The pointer went down where the interface or a frame takes it.
    static bool InterfaceTakesPointer();
    void PickUp(engine::Camera& eye);
    void Carry(engine::Camera& eye);
    void Release();
};

}  // namespace pawpair
