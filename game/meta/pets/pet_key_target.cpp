/*
 * Lets the keyboard do to a walking pet what the pointer does, by driving the same
 * PlayerController. FocusRect tells where the pet is on the screen; OnSubmit picks it up or lets
 * it go, OnArrow carries it, and losing the focus releases it. Whether the pet is held is not
 * stored here but read from the controller each time, so the two cannot disagree.
 */
#include "game/meta/pets/pet_key_target.h"

#include <algorithm>
#include <limits>

#include "engine/camera/camera.h"
#include "engine/camera/screen.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "game/framework/ui/stack_ui.h"

namespace pawpair {

std::string PetKeyTarget::focusName() const {
    return gameObject().name();
}

std::optional<engine::Rect> PetKeyTarget::FocusRect() const {
    const framework::StackUI* stack = framework::StackUI::Instance();
    const engine::Camera* eye = engine::Camera::main();
    const auto* box = GetComponent<engine::BoxCollider>();
    if ((stack != nullptr && stack->FrameCount() > 0) || eye == nullptr || box == nullptr) {
        return std::nullopt;
    }
    // The box's corners on the screen.
    constexpr float kFar = std::numeric_limits<float>::infinity();
    // Starts inside out, so the first corner replaces both bounds.
    engine::Vector2 low{kFar, kFar};
    engine::Vector2 high{-kFar, -kFar};
    for (const float x : {-0.5f, 0.5f}) {
        for (const float y : {-0.5f, 0.5f}) {
            for (const float z : {-0.5f, 0.5f}) {
                // Size times half, either way from the centre, gives the corners in the pet's own
                // space: a 0.2 box centred at height 0.1 spans -0.1 to 0.1 in x and 0 to 0.2 in y.
                // The pet turns as it walks, so any of the eight may be the outermost on the
                // screen.
                const engine::Vector3 corner =
                    box->center +
                    engine::Vector3{box->size.x * x, box->size.y * y, box->size.z * z};
                const engine::Vector3 at =
                    eye->WorldToScreenPoint(transform().TransformPoint(corner));
                low = {std::min(low.x, at.x), std::min(low.y, at.y)};
                high = {std::max(high.x, at.x), std::max(high.y, at.y)};
            }
        }
    }
    return engine::Rect{low.x, low.y, high.x - low.x, high.y - low.y};
}

PlayerController* PetKeyTarget::Controller() {
    // Searches again when the reference is empty, be it before the first use or after the
    // controller is gone.
    if (!controller_) {
        controller_ = engine::WorldOf(*this).FindObjectOfType<PlayerController>();
    }
    return controller_.Get();
}

bool PetKeyTarget::Held() const {
    // Reads the reference without searching: until OnSubmit has found the controller, the answer
    // is no.
    const PlayerController* controller = controller_.Get();
    return controller != nullptr && controller->enemyMover.Get() == GetComponent<EnemyMover>();
}

void PetKeyTarget::OnFocus(bool focused) {
    // Held is true only with a live controller, so the reference can be used directly here and in
    // OnArrow.
    if (!focused && Held()) {
        controller_->Release();
    }
}

void PetKeyTarget::OnSubmit() {
    PlayerController* controller = Controller();
    auto* pet = GetComponent<EnemyMover>();
    if (controller == nullptr || pet == nullptr) {
        return;
    }
    if (Held()) {
        controller->Release();
    } else {
        controller->Hold(*pet);
    }
}

bool PetKeyTarget::OnArrow(framework::FocusMove move) {
    if (!Held()) {
        return false;
    }
    // Tied to the screen's height so that a press carries equally far at any resolution: 27 pixels
    // at a height of 1080.
    const float step =
        kStepShare * static_cast<float>(engine::WorldOf(*this).Service<engine::Screen>().height());
    engine::Vector2 offset;
    switch (move) {
        case framework::FocusMove::Left:
            offset = {-step, 0};
            break;
        case framework::FocusMove::Right:
            offset = {step, 0};
            break;
        case framework::FocusMove::Up:
            offset = {0, step};
            break;
        case framework::FocusMove::Down:
            offset = {0, -step};
            break;
    }
    controller_->CarryBy(offset);
    return true;
}

}  // namespace pawpair
