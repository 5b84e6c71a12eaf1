/*
 * Shows one tooltip at a time at a world position and keeps its bubble within the width of its
 * canvas. Both Show overloads lead to ShowRoutine, the one for a Transform after converting the
 * target to the tooltip's own canvas. The routine waits while the board is held, lets the new text
 * be laid out, has Clamp measure the bubble, then leaves the timing to BoardMoment. The completion
 * is called last, whether or not the tooltip was ever seen.
 */
#include "game/presentation/board/tooltip.h"

#include <cmath>
#include <utility>

#include "engine/camera/camera.h"
#include "engine/routine/routines.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/framework/singletons/world_instance.h"
#include "game/presentation/board/board_moment.h"

namespace pawpair {
namespace {

// Where `target` is on screen, in pixels from the bottom-left corner.
engine::Vector2 ScreenPointOf(const engine::Transform& target) {
    if (const engine::Canvas* canvas = engine::FittedCanvasAbove(target.gameObject())) {
        return canvas->WorldToScreen(target.position());
    }
    const engine::Vector3 world = target.position();
    // A target outside a fitted canvas is seen through the main camera; without one, its world x
    // and y are taken as pixels.
    if (const engine::Camera* camera = engine::Camera::main()) {
        const engine::Vector3 screen = camera->WorldToScreenPoint(world);
        return {screen.x, screen.y};
    }
    return {world.x, world.y};
}

}  // namespace

Tooltip* Tooltip::Instance() {
    Tooltip* found = framework::FoundInstance<Tooltip>();
    // A tooltip that exists but is disabled is reported as null, so callers need only the one
    // check.
    return found != nullptr && found->isActiveAndEnabled() ? found : nullptr;
}

void Tooltip::Show(const std::string& text, engine::Vector3 target, float time, Complete complete) {
    // A request made while another runs is dropped, not queued, and its `complete` is not called.
    if (!tooltip || showing_.IsRunning() || !isActiveAndEnabled()) {
        return;
    }
    showing_ = engine::Routines::Start(*this, ShowRoutine(text, target, time, std::move(complete)));
}

void Tooltip::Show(const std::string& text, const engine::Transform& target, float time,
                   Complete complete) {
    // Target and tooltip may be under different canvases, so screen pixels serve as the common
    // ground.
    const engine::Vector2 screen = ScreenPointOf(target);
    engine::Vector3 world{screen.x, screen.y, 0};
    const engine::Canvas* own = engine::FittedCanvasAbove(gameObject());
    if (const engine::Camera* camera = own != nullptr ? own->worldCamera() : nullptr;
        camera != nullptr && own->renderMode() == engine::CanvasRenderMode::ScreenSpaceCamera) {
        // The canvas plane lies planeDistance in front of its camera, so the point is projected
        // back at that depth. In the other render modes the pixels are used as the position
        // unchanged.
        world = camera->ScreenToWorldPoint({screen.x, screen.y, own->planeDistance()});
    }
    Show(text, world, time, std::move(complete));
}

std::string Tooltip::shownText() const {
    if (!tooltip || !tooltip->activeInHierarchy() || !content) {
        return {};
    }
    return content->text();
}

// `text` is taken by value because the routine outlives the call that started it.
engine::Routine Tooltip::ShowRoutine(std::string text, engine::Vector3 target, float time,
                                     Complete complete) {
    const BoardMoment moment;
    // Laid out once it can be seen, so that it never shows over a frame, not even for the two
    // frames of its layout.
    while (moment.Held() && !moment.Over()) {
        co_await engine::NextFrame();
    }
    // If the moment ended during the wait, nothing is shown, but the hiding and the completion
    // below still run.
    if (!moment.Over()) {
        if (content) {
            content->SetText(text);
        }
        SetShown(true);
        transform().SetPosition(target);
        co_await engine::EndOfFrame();
        // Shown again so that its layout is made for the new text.
        if (tooltip) {
            tooltip->SetActive(false);
            tooltip->SetActive(true);
        }
        co_await engine::EndOfFrame();
        // Has to follow the layout, as it reads the bubble's width for the new text.
        Clamp(target);
        co_await BoardMoment::Show(
            time, [this](bool shown) { SetShown(shown); }, moment);
    }
    SetShown(false);
    if (complete) {
        complete();
    }
}

void Tooltip::SetShown(bool shown) {
    if (tooltip && tooltip->activeSelf() != shown) {
        tooltip->SetActive(shown);
    }
    if (point && point->activeSelf() != shown) {
        point->SetActive(shown);
    }
}

// Works with x measured from the middle of the canvas, whose edges are then at -w/2 and w/2. With
// w = 1000, a bubble 200 wide at x = 450 ends at 550, so it shifts by -50 to x = 400 and ends at
// 500.
void Tooltip::Clamp(engine::Vector3 target) {
    auto* own = GetComponent<engine::RectTransform>();
    const engine::Canvas* canvas = engine::FittedCanvasAbove(gameObject());
    const auto* area = canvas != nullptr ? canvas->GetComponent<engine::RectTransform>() : nullptr;
    const auto* bubble = tooltip ? tooltip->GetComponent<engine::RectTransform>() : nullptr;
    if (own == nullptr || area == nullptr || bubble == nullptr) {
        return;
    }
    const float w = area->rect().width;
    const engine::Vector2 p = own->anchoredPosition();
    const float b = bubble->rect().width;
    const float left = p.x - b / 2;
    const float right = p.x + b / 2;
    float shift = 0;
    if (right - w / 2 > 0) {
        shift = -(right - w / 2);
    } else if (left + w / 2 < 0) {
        shift = std::abs(left + w / 2);
    }
    own->SetAnchoredPosition({p.x + shift, p.y});
    if (point) {
        engine::Transform& pointer = point->transform();
        const engine::Vector3 at = pointer.position();
        // Set after the shift, which may have carried the pointer along: its x returns to the
        // target while its height and depth stay.
        pointer.SetPosition({target.x, at.y, at.z});
    }
}

}  // namespace pawpair
