/*
 * Works out where texts and the top frame's parts appear on the screen, in engine pixels.
 * VisibleTexts walks the canvases in draw order, places each label's string through TextOnScreen
 * and remembers the last open frame it met, so the order of the walk decides which frame a text
 * counts as over. The panel and ribbon queries start from the stack's current frame, find a child
 * by name and bound its graphic's corners. All of it reads the live UI at the moment of the call.
 */
#include "app/screen_texts.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "content/ui_kit.h"
#include "engine/core/world.h"
#include "engine/render/font_metrics.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvases.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "game/framework/ui/mono_frame.h"
#include "game/framework/ui/stack_ui.h"

namespace pawpair::app {
namespace {

// The upright rectangle around points on the screen.
engine::Rect Around(const std::vector<engine::Vector2>& points) {
    // Starting from inverted infinities lets the first point set both bounds. The list must hold a
    // point, or the sizes come out as minus infinity.
    constexpr float kFar = std::numeric_limits<float>::infinity();
    engine::Vector2 low{kFar, kFar};
    engine::Vector2 high{-kFar, -kFar};
    for (const engine::Vector2& point : points) {
        low = {std::min(low.x, point.x), std::min(low.y, point.y)};
        high = {std::max(high.x, point.x), std::max(high.y, point.y)};
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

struct Placed {
    engine::Rect rect;  // before the turn, about its centre
    float turn;         // degrees clockwise
};

// Where `label` draws its string: the measured block placed in the label's rectangle as the
// painter places it (by column and row of its alignment), carried to the screen through the
// rectangle's corners (bottom left, bottom right, top right, top left).
Placed TextOnScreen(const engine::Text& label, const engine::Canvas& canvas,
                    const engine::Fonts& fonts) {
    const engine::Corners box = label.ScreenCorners(canvas);
    const engine::Vector2 size = label.rectTransform()->rect().size();
    const engine::Vector2 block = fonts.Measure(
        label.text(), {.font = label.font(), .size = label.fontSize(), .bold = label.bold()});
    // The value counts along the rows of a three by three grid: 5 gives column 5 % 3 = 2, so 1.0
    // (right), and row 5 / 3 = 1, so 0.5 (middle).
    const auto alignment = static_cast<int>(label.alignment());
    const float column = static_cast<float>(alignment % 3) * 0.5f;  // left, centre, right
    const float row = static_cast<float>(alignment / 3) * 0.5f;     // upper, middle, lower
    // Keeps the divisions below finite for a label with no width or height.
    const float width = std::max(size.x, 1e-6f);
    const float height = std::max(size.y, 1e-6f);
    // Edges are fractions of the label's own size, so the canvas scale drops out. A block of 80 x
    // 40 in a label of 200 x 100, right and middle, gives left 0.6, right 1.0, top 0.7 and bottom
    // 0.3. A block larger than the label goes below 0 or above 1.
    const float left = (size.x - block.x) * column / width;
    const float right = left + block.x / width;
    const float top = 1 - (size.y - block.y) * row / height;  // up from the bottom edge
    const float bottom = top - block.y / height;
    const engine::Vector3 across = box[1] - box[0];
    const engine::Vector3 up = box[3] - box[0];
    const engine::Vector3 centre =
        box[0] + across * ((left + right) / 2) + up * ((top + bottom) / 2);
    // The lengths of the sides on the screen turn the fractions back into pixels, whatever the
    // turn.
    const float w = across.Magnitude() * (right - left);
    const float h = up.Magnitude() * (top - bottom);
    // The screen's y runs up, so atan2 counts counterclockwise and the sign is flipped: a bottom
    // edge pointing straight down gives 90.
    const float turn = -std::atan2(across.y, across.x) * 180 / std::numbers::pi_v<float>;
    return {{centre.x - w / 2, centre.y - h / 2, w, h}, turn};
}

std::optional<engine::Rect> PartOnScreen(const engine::GameObject* part) {
    const auto* graphic = part != nullptr ? part->GetComponent<engine::Graphic>() : nullptr;
    const engine::Canvas* canvas =
        graphic != nullptr ? engine::FittedCanvasAbove(graphic->gameObject()) : nullptr;
    // The canvas is null whenever the graphic is, so testing it first keeps the second test from
    // following a null pointer.
    if (canvas == nullptr || !graphic->isActiveAndEnabled()) {
        return std::nullopt;
    }
    std::vector<engine::Vector2> corners;
    for (const engine::Vector3& corner : graphic->ScreenCorners(*canvas)) {
        corners.push_back({corner.x, corner.y});
    }
    return Around(corners);
}

// Null when there is no stack, no current frame or no child of that name; PartOnScreen accepts the
// null.
const engine::GameObject* TopFramePanelObject() {
    const framework::StackUI* stack = framework::StackUI::Instance();
    const framework::MonoFrame* top = stack != nullptr ? stack->Current() : nullptr;
    return top != nullptr ? top->gameObject().FindChild(content::ui::kPanelName) : nullptr;
}

}  // namespace

std::vector<ScreenText> VisibleTexts(engine::World& world) {
    // Each open frame starts where its first graphic (its dim background) is drawn.
    std::vector<const engine::GameObject*> frames;
    if (const framework::StackUI* stack = framework::StackUI::Instance()) {
        for (const engine::WeakRef<framework::MonoFrame>& frame : stack->GetFrames()) {
            if (const framework::MonoFrame* open = frame.Get()) {
                frames.push_back(&open->gameObject());
            }
        }
    }
    // Climbs from the object itself through its parents, so the nearest open frame wins.
    const auto frameOf = [&](const engine::GameObject& object) -> const engine::GameObject* {
        for (const engine::GameObject* up = &object; up != nullptr; up = up->parent()) {
            if (std::find(frames.begin(), frames.end(), up) != frames.end()) {
                return up;
            }
        }
        return nullptr;
    };
    const auto& fonts = world.Service<engine::Fonts>();
    std::vector<ScreenText> texts;
    // Kept across graphics and canvases and not reset: a text outside the frames but drawn after
    // one still counts as over it.
    const engine::GameObject* over = nullptr;
    for (engine::Canvas* canvas : world.Service<engine::Canvases>().FitAndOrder()) {
        for (engine::Graphic* graphic : canvas->GraphicsInDrawOrder()) {
            // Runs before the label test, since a frame's graphics that are not texts must update
            // `over` too.
            if (const engine::GameObject* frame = frameOf(graphic->gameObject())) {
                over = frame;
            }
            const auto* label = dynamic_cast<const engine::Text*>(graphic);
            if (label == nullptr || label->text().empty() || label->alpha() <= 0) {
                continue;
            }
            const Placed placed = TextOnScreen(*label, *canvas, fonts);
            texts.push_back(
                {label->text(), placed.rect, placed.turn,
                 over != nullptr ? over->GetComponent<framework::MonoFrame>() : nullptr});
        }
    }
    return texts;
}

std::optional<engine::Rect> TopFramePanel() {
    return PartOnScreen(TopFramePanelObject());
}

std::optional<engine::Rect> TopFrameRibbon() {
    const engine::GameObject* panel = TopFramePanelObject();
    return PartOnScreen(panel != nullptr ? panel->FindChild(content::ui::kRibbonName) : nullptr);
}

}  // namespace pawpair::app
