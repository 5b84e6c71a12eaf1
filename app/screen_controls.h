#pragma once

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/ui/rect_transform.h"

namespace pawpair::engine {
class World;
}

namespace pawpair::app {

// `rect` (engine pixels, origin bottom left) as [x, y, w, h] in screenshot pixels, from the
// top-left corner of the world's screen, to a hundredth of a pixel.
nlohmann::ordered_json ScreenshotRect(engine::World& world, const engine::Rect& rect);

}  // namespace pawpair::app
