#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"

namespace pawpair::engine {
class World;
}

namespace pawpair::app {

struct ScreenControl {
    std::string name;  // of the button's object
    // The centre of its rectangle, in engine pixels from the bottom-left corner.
    engine::Vector2 centre;
};

// The buttons a player could press now: a live, interactable RippleButton, or the close button of
// a shown rewarded video ("Close"), on a live graphic of a live canvas that a press at its centre
// reaches (nothing such as an open dialog covers it), back to front as they are drawn (the last of
// a name is the one on top).
std::vector<ScreenControl> InteractableControls(engine::World& world);

}  // namespace pawpair::app
