#pragma once

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/math.h"
#include "engine/ui/rect_transform.h"

namespace pawpair::engine {
class World;
}

namespace pawpair::app {

struct ScreenControl {
    std::string name;  // of the button's object
    // The centre of its rectangle, in engine pixels from the bottom-left corner.
    engine::Vector2 centre;
    // Its rectangle, in the same pixels.
    engine::Rect rect;
};

// `rect` (engine pixels, origin bottom left) as [x, y, w, h] in screenshot pixels, from the
// top-left corner of the world's screen, to a hundredth of a pixel.
nlohmann::ordered_json ScreenshotRect(engine::World& world, const engine::Rect& rect);

// The buttons a player could press now: a live, interactable RippleButton, or the close button of
// a shown rewarded video ("Close"), on a live graphic of a live canvas that a press at its centre
// reaches (nothing such as an open dialog covers it), back to front as they are drawn (the last of
// a name is the one on top).
std::vector<ScreenControl> InteractableControls(engine::World& world);

}  // namespace pawpair::app
