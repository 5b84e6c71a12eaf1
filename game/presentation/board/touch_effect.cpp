/*
 * On a new press, casts a ray from the camera through the pointer and, on a hit, moves the one
 * particle system there and plays it.
 */
#include "game/presentation/board/touch_effect.h"

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"

namespace pawpair {

void TouchEffect::Start() {
    camera = engine::Camera::main();
}

void TouchEffect::Update() {
    const engine::Input& input = engine::Input::Current();
    engine::Camera* eye = camera.Get();
    engine::ParticleSystem* burst = effect.Get();
    // Both references are weak, so a destroyed camera or effect just means no burst.
    if (!input.pointerWentDown() || eye == nullptr || burst == nullptr) {
        return;
    }
    if (const auto hit =
            engine::Physics::Current().Raycast(eye->ScreenPointToRay(input.pointerPosition()))) {
        burst->transform().SetPosition(hit->point);
        burst->Play();
    }
}

}  // namespace pawpair
