#include "app/screen_controls.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/camera/screen.h"
#include "engine/core/world.h"
#include "engine/sdk/ads/video_ad_frame_view.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvases.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "game/framework/ui/ripple_button.h"

namespace pawpair::app {
namespace {

// A press at `point` reaches `control`: the top-most target there is the control or lies on it.
bool Reaches(const engine::EventSystem& events, engine::Vector2 point,
             const engine::GameObject& control) {
    const engine::GameObject* hit = events.RaycastAt(point);
    for (const engine::Transform* at = hit != nullptr ? &hit->transform() : nullptr; at != nullptr;
         at = at->parent()) {
        if (&at->gameObject() == &control) {
            return true;
        }
    }
    return false;
}

// A live, interactable RippleButton, or the close button of a shown video, on a graphic that takes
// the pointer.
bool IsPressable(const engine::Graphic& graphic) {
    if (!graphic.raycastTarget()) {
        return false;
    }
    if (const auto* close = graphic.GetComponent<engine::VideoAdCloseButton>()) {
        return close->isActiveAndEnabled();
    }
    const auto* button = graphic.GetComponent<framework::RippleButton>();
    return button != nullptr && button->isActiveAndEnabled() && button->interactable;
}

}  // namespace

std::vector<ScreenControl> InteractableControls(engine::World& world) {
    std::vector<ScreenControl> controls;
    const auto& events = world.Service<engine::EventSystem>();
    for (engine::Canvas* canvas : world.Service<engine::Canvases>().FitAndOrder()) {
        for (engine::Graphic* graphic : canvas->GraphicsInDrawOrder()) {
            if (!IsPressable(*graphic)) {
                continue;
            }
            engine::Vector2 centre;
            constexpr float kFar = std::numeric_limits<float>::infinity();
            engine::Vector2 low{kFar, kFar};
            engine::Vector2 high{-kFar, -kFar};
            for (const engine::Vector3& corner : graphic->ScreenCorners(*canvas)) {
                centre = centre + engine::Vector2{corner.x, corner.y} * 0.25f;
                low = {std::min(low.x, corner.x), std::min(low.y, corner.y)};
                high = {std::max(high.x, corner.x), std::max(high.y, corner.y)};
            }
            if (Reaches(events, centre, graphic->gameObject())) {
                controls.push_back({graphic->gameObject().name(),
                                    centre,
                                    {low.x, low.y, high.x - low.x, high.y - low.y}});
            }
        }
    }
    return controls;
}

nlohmann::ordered_json ScreenshotRect(engine::World& world, const engine::Rect& rect) {
    const auto height = static_cast<float>(world.Service<engine::Screen>().height());
    const auto hundredth = [](float value) { return std::round(value * 100.0) / 100.0; };
    return nlohmann::ordered_json::array({hundredth(rect.x),
                                          hundredth(height - rect.y - rect.height),
                                          hundredth(rect.width), hundredth(rect.height)});
}

}  // namespace pawpair::app
