#pragma once

#include <optional>

#include "engine/camera/camera.h"
#include "engine/core/component.h"
#include "engine/core/layer_mask.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "game/meta/pets/enemy_mover.h"

namespace pawpair {

// Lets the player pick up a walking pet and drop it elsewhere: a press on a pet holds it, moving
// the pointer carries it 0.5 units above the ground under the pointer, releasing lets it go. A
// press over the interface, or while a frame is open, picks nothing. The keyboard does the same
// through Hold, CarryBy and Release, its own point on the screen standing in for the pointer.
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

    // Holds `pet` as a press on it would (nothing while the interface or an open frame would take
    // that press), its point on the screen where its feet are; true when it is held.
    bool Hold(EnemyMover& pet);
    // Moves that point by `offset` screen pixels and carries the pet over the ground there; where
    // there is no ground the pet and the point stay.
    void CarryBy(engine::Vector2 offset);
    // Lets the held pet go, if any.
    void Release();

  protected:
    void Awake() override;
    void Update() override;

  private:
    // A press at `point` would be the interface's or an open frame's.
    static bool InterfaceTakes(engine::Vector2 point);
    engine::Camera* Eye();
    void PickUp(engine::Camera& eye);
    // The held pet over the ground under `point`; false, with the pet where it was, off the ground.
    bool Carry(engine::Camera& eye, engine::Vector2 point);

    // The keyboard's stand-in for the pointer while it carries a pet.
    std::optional<engine::Vector2> keyPoint_;
};

}  // namespace pawpair
