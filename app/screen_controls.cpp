/*
 * Turns a rectangle measured up from the bottom of the screen into a JSON array measured down from
 * the top.
 */
#include "app/screen_controls.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/camera/screen.h"
#include "engine/core/world.h"

namespace pawpair::app {

nlohmann::ordered_json ScreenshotRect(engine::World& world, const engine::Rect& rect) {
    const auto height = static_cast<float>(world.Service<engine::Screen>().height());
    const auto hundredth = [](float value) { return std::round(value * 100.0) / 100.0; };
    // On a screen 1000 high, y 100 and height 50 give 850, the upper edge.
    return nlohmann::ordered_json::array({hundredth(rect.x),
                                          hundredth(height - rect.y - rect.height),
                                          hundredth(rect.width), hundredth(rect.height)});
}

}  // namespace pawpair::app
