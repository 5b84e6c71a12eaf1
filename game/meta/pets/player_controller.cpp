/*
 * Turns presses and key moves into a pet being held, carried over the ground and let go. Update
 * leads the pointer through PickUp, Carry and Release, while the keyboard comes in through Hold
 * and CarryBy with keyPoint_ as its place on the screen. Both share enemyMover, and taking another
 * pet releases the old one first, so at most one is held.
 */
#include "game/meta/pets/player_controller.h"

#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/ui/event_system.h"
#include "game/framework/ui/stack_ui.h"

namespace pawpair {

void PlayerController::Awake() {
    engine::Application::SetTargetFrameRate(kTargetFrameRate);
    if (engine::Camera* main = engine::Camera::main()) {
        camera = *main;
    }
}

engine::Camera* PlayerController::Eye() {
    if (!camera) {
        if (engine::Camera* main = engine::Camera::main()) {
            camera = *main;
        }
    }
    return camera.Get();
}

void PlayerController::Update() {
    const engine::Input& input = engine::Input::Current();
    engine::Camera* eye = Eye();
    if (eye != nullptr && input.pointerWentDown() && !InterfaceTakes(input.pointerPosition())) {
        PickUp(*eye);
    }
    // Runs in the frame of the press too, so a pet is lifted as soon as it is picked.
    if (eye != nullptr && input.pointerHeld()) {
        Carry(*eye, input.pointerPosition());
    }
    // Needs no camera, so a held pet is let go even when the camera has gone.
    if (input.pointerWentUp()) {
        Release();
    }
}

bool PlayerController::InterfaceTakes(engine::Vector2 point) {
    if (engine::EventSystem::Current().RaycastAt(point) != nullptr) {
        return true;
    }
    const framework::StackUI* stack = framework::StackUI::Instance();
    return stack != nullptr && stack->FrameCount() > 0;
}

void PlayerController::PickUp(engine::Camera& eye) {
    // Without a layer mask, unlike the ray in Carry, so that it can meet pets.
    const auto hit = engine::Physics::Current().Raycast(
        eye.ScreenPointToRay(engine::Input::Current().pointerPosition()));
    if (!hit) {
        return;
    }
    auto* touched = hit->gameObject().GetComponent<EnemyMover>();
    if (touched == nullptr || touched == enemyMover.Get()) {
        return;
    }
    Release();
    enemyMover = *touched;
    touched->OnTouchDown();
}

bool PlayerController::Hold(EnemyMover& pet) {
    engine::Camera* eye = Eye();
    if (eye == nullptr) {
        return false;
    }
    const engine::Vector3 feet = eye->WorldToScreenPoint(pet.transform().position());
    const engine::Vector2 point{feet.x, feet.y};
    if (InterfaceTakes(point)) {
        return false;
    }
    // Holding the same pet again only resets the point and does not repeat OnTouchDown.
    if (&pet != enemyMover.Get()) {
        Release();
        enemyMover = pet;
        pet.OnTouchDown();
    }
    keyPoint_ = point;
    Carry(*eye, point);
    return true;
}

void PlayerController::CarryBy(engine::Vector2 offset) {
    engine::Camera* eye = Eye();
    if (eye == nullptr || !keyPoint_) {
        return;
    }
    const engine::Vector2 point = *keyPoint_ + offset;
    // The point moves on only over ground, so after a step off the edge the next offset counts
    // from the last good place.
    if (Carry(*eye, point)) {
        keyPoint_ = point;
    }
}

bool PlayerController::Carry(engine::Camera& eye, engine::Vector2 point) {
    EnemyMover* held = enemyMover.Get();
    if (held == nullptr) {
        return false;
    }
    const auto ground = engine::Physics::Current().Raycast(eye.ScreenPointToRay(point),
                                                           engine::kUnlimitedDistance, islandLayer);
    if (!ground) {
        return false;
    }
    held->transform().SetPosition(ground->point + engine::Vector3::Up() * kHoldHeight);
    return true;
}

void PlayerController::Release() {
    if (EnemyMover* held = enemyMover.Get()) {
        held->OnTouchUp();
    }
    enemyMover = {};
    keyPoint_.reset();
}

}  // namespace pawpair
