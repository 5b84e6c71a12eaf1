/*
 * Finds the buttons that a press would really reach by asking the event system what lies at each
 * one's centre, and taps one on request. The listing over the canvases and the query for one
 * button share a single test, Pressable, so they agree on what counts. PressNow runs that query
 * again immediately before it taps. Nothing is stored between calls, so a result holds only until
 * the interface changes.
 */
#include "game/framework/ui/pressable_controls.h"

#include <algorithm>
#include <limits>

#include "engine/core/world.h"
#include "engine/sdk/ads/video_ad_frame_view.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvases.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "game/framework/ui/ripple_button.h"

namespace pawpair::framework {
namespace {

// A press at `point` reaches `control`: the top-most target there is the control or lies on it.
bool Reaches(const engine::EventSystem& events, engine::Vector2 point,
             const engine::GameObject& control) {
    const engine::GameObject* hit = events.RaycastAt(point);
    // Walking up from the hit lets a child drawn over the button, such as a label, count as the
    // button itself. With nothing hit the loop does not run and the answer is false.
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
    if (!graphic.isActiveAndEnabled() || !graphic.raycastTarget()) {
        return false;
    }
    // The close button decides alone: when the object carries one, a RippleButton beside it is not
    // looked at.
    if (const auto* close = graphic.GetComponent<engine::VideoAdCloseButton>()) {
        return close->isActiveAndEnabled();
    }
    const auto* button = graphic.GetComponent<RippleButton>();
    return button != nullptr && button->isActiveAndEnabled() && button->interactable;
}

// The graphic as a control on `canvas`, when it is pressable and a press at its centre reaches it.
std::optional<PressableControl> Pressable(engine::Graphic& graphic, const engine::Canvas& canvas,
                                          const engine::EventSystem& events) {
    if (!IsPressable(graphic)) {
        return std::nullopt;
    }
    engine::Vector2 centre;
    constexpr float kFar = std::numeric_limits<float>::infinity();
    engine::Vector2 low{kFar, kFar};
    engine::Vector2 high{-kFar, -kFar};
    // A quarter of each of the four corners sums to the centre, and the infinite starting limits
    // give way to the first corner. Corners at x 100 and 300, y 40 and 80, give the rectangle
    // (100, 40, 200, 40).
    for (const engine::Vector3& corner : graphic.ScreenCorners(canvas)) {
        centre = centre + engine::Vector2{corner.x, corner.y} * 0.25f;
        low = {std::min(low.x, corner.x), std::min(low.y, corner.y)};
        high = {std::max(high.x, corner.x), std::max(high.y, corner.y)};
    }
    // Only the centre is tested: a button covered there is left out even if its edges are free.
    if (!Reaches(events, centre, graphic.gameObject())) {
        return std::nullopt;
    }
    return PressableControl{graphic.gameObject(),
                            graphic.gameObject().name(),
                            centre,
                            {low.x, low.y, high.x - low.x, high.y - low.y}};
}

}  // namespace

std::vector<PressableControl> PressableControls(engine::World& world) {
    std::vector<PressableControl> controls;
    const auto& events = world.Service<engine::EventSystem>();
    for (engine::Canvas* canvas : world.Service<engine::Canvases>().FitAndOrder()) {
        for (engine::Graphic* graphic : canvas->GraphicsInDrawOrder()) {
            if (std::optional<PressableControl> control = Pressable(*graphic, *canvas, events)) {
                controls.push_back(std::move(*control));
            }
        }
    }
    return controls;
}

std::optional<PressableControl> PressableNow(engine::GameObject& button) {
    auto* graphic = button.GetComponent<engine::Graphic>();
    const engine::Canvas* canvas = engine::FittedCanvasAbove(button);
    // Pressable looks at the graphic alone, so whether the canvas is live has to be tested here.
    if (graphic == nullptr || canvas == nullptr || !canvas->isActiveAndEnabled()) {
        return std::nullopt;
    }
    return Pressable(*graphic, *canvas, engine::WorldOf(button).Service<engine::EventSystem>());
}

bool PressNow(engine::GameObject& button) {
    const std::optional<PressableControl> control = PressableNow(button);
    if (!control) {
        return false;
    }
    // The tap goes to the very point just tested. True means that it was sent, not that a callback
    // ran.
    engine::WorldOf(button).Service<engine::EventSystem>().Tap(button, control->centre);
    return true;
}

}  // namespace pawpair::framework
