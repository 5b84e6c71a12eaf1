#pragma once

#include <cstdint>
#include <string>

namespace pawpair::content {

// Registers a model for every pet of the catalogue, "Models/Pets/<id>": a standing billboard of
// its emoji "Pets/<id>" at the pet's size that faces the camera, looking where it walks, under a
// root at the pet's scale, with an Animator whose integer "animation" picks the poses "Walk" (2,
// hopping), "Cheer" (3, a jump held 0.6 s), "Stretch" (4, a wiggle), "Look" (5, a turn) and
// "Idle" (anything else, still). Also the pet shop "PetUI/PetUI", a grid of the cards
// "PetUI/PetItem": the pet's model, name, price button "BuyButton_<id>", the card itself as
// "UseButton_<id>", the in-use tick, and the frame's "CloseButton".
void RegisterPets();

// The value of "animation" that a pet model's pose shows (0 for "Idle" and any other).
int32_t PetPoseValue(const std::string& pose);

}  // namespace pawpair::content
