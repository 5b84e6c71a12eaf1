/*
 * Keeps hold of the camera it switched off, since OnDisable must restore that one, not whichever
 * is main by then.
 */
#include "game/meta/pets/pet_ui.h"

namespace pawpair {

void PetUI::OnEnable() {
    camera = engine::Camera::main();
    if (engine::Camera* eye = camera.Get()) {
        eye->SetEnabled(false);
    }
}

void PetUI::OnDisable() {
    if (engine::Camera* eye = camera.Get()) {
        eye->SetEnabled(true);
    }
}

}  // namespace pawpair
