/*
 * Handles press, carry and release in that order within one Update, linked by the weak
 * `enemyMover`. A press looks for a pet along the pointer's ray, while carrying casts a second ray
 * that meets only the ground layer. A pet destroyed while held simply reads as none.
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

void PlayerController::Update() {
    if (!camera) {
        if (engine::Camera* main = engine::Camera::main()) {
            camera = *main;
        }
    }
    const engine::Input& input = engine::Input::Current();
    engine::Camera* eye = camera.Get();
    // The interface is asked only at the press; a pet already held is still carried across it.
    if (eye != nullptr && input.pointerWentDown() && !InterfaceTakesPointer()) {
        PickUp(*eye);
    }
    if (eye != nullptr && input.pointerHeld()) {
        Carry(*eye);
    }
    // Needs no camera, so a held pet is let go even when the camera has gone.
    if (input.pointerWentUp()) {
        Release();
    }
}

bool PlayerController::InterfaceTakesPointer() {
    if (engine::EventSystem::Current().IsPointerOverGameObject()) {
        return true;
    }
    const framework::StackUI* stack = framework::StackUI::Instance();
    return stack != nullptr && stack->FrameCount() > 0;
}

void PlayerController::PickUp(engine::Camera& eye) {
    const auto hit = engine::Physics::Current().Raycast(
        eye.ScreenPointToRay(engine::Input::Current().pointerPosition()));
    if (!hit) {
        return;
    }
    auto* touched = hit->gameObject().GetComponent<EnemyMover>();
    if (touched == nullptr || touched == enemyMover.Get()) {
        return;
    }
    // Lets go of a pet still held, so that two are never held at once.
    Release();
    enemyMover = *touched;
    touched->OnTouchDown();
}

void PlayerController::Carry(engine::Camera& eye) {
    EnemyMover* held = enemyMover.Get();
    if (held == nullptr) {
        return;
    }
    const auto ground = engine::Physics::Current().Raycast(
        eye.ScreenPointToRay(engine::Input::Current().pointerPosition()),
        engine::kUnlimitedDistance, islandLayer);
    // Where the ray misses the ground, the pet stays at its last place.
    if (ground) {
        held->transform().SetPosition(ground->point + engine::Vector3::Up() * kHoldHeight);
    }
}

void PlayerController::Release() {
    if (EnemyMover* held = enemyMover.Get()) {
        held->OnTouchUp();
    }
    enemyMover = {};
}

}  // namespace pawpair
