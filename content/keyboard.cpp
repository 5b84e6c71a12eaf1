/*
 * Builds a Keyboard object that the caller owns, with its own canvas, a KeyboardFocus component
 * and the focus ring handed to that component. The ring is two nested outlines in contrasting
 * colours, each made of four thin images anchored to its edges, so it follows whatever size the
 * ring is given.
 */
#include "content/keyboard.h"

#include "content/ui_kit.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/framework/ui/keyboard_focus.h"

namespace pawpair::content {
namespace {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

// Canvas units of the 1080 x 1920 layout.
constexpr float kRingMargin = 12;
constexpr float kOuterWidth = 10;
constexpr float kInnerWidth = 5;

// A band `width` wide along each edge of `ring`, `inset` in from it.
void AddOutline(GameObject& ring, const char* name, Color color, float inset, float width) {
    GameObject& outline = ring.CreateChild(name);
    auto& frame = outline.AddComponent<RectTransform>();
    frame.SetAnchors({0, 0}, {1, 1});
    // Negative deltas shrink the stretched rect: an inset of 10 takes 20 off the width and the
    // height, 10 on each side.
    frame.SetSizeDelta({-2 * inset, -2 * inset});
    frame.SetAnchoredPosition({0, 0});
    struct Edge {
        const char* name;
        Vector2 anchorMin;
        Vector2 anchorMax;
        Vector2 size;  // added to the stretch of its anchors
    };
    const Edge edges[] = {{"Top", {0, 1}, {1, 1}, {0, width}},
                          {"Bottom", {0, 0}, {1, 0}, {0, width}},
                          {"Left", {0, 0}, {0, 1}, {width, 0}},
                          {"Right", {1, 0}, {1, 1}, {width, 0}}};
    for (const Edge& edge : edges) {
        GameObject& band = outline.CreateChild(edge.name);
        auto& rect = band.AddComponent<RectTransform>();
        rect.SetAnchors(edge.anchorMin, edge.anchorMax);
        // On the axis where the anchors meet, the pivot sits on that edge so the band grows
        // inward: Top gets {0.5, 1}, Left {0, 0.5}.
        rect.SetPivot({edge.anchorMin.x == edge.anchorMax.x ? edge.anchorMin.x : 0.5f,
                       edge.anchorMin.y == edge.anchorMax.y ? edge.anchorMin.y : 0.5f});
        rect.SetSizeDelta(edge.size);
        rect.SetAnchoredPosition({0, 0});
        auto& image = band.AddComponent<engine::Image>();
        image.SetColor(color);
        image.SetRaycastTarget(false);
    }
}

}  // namespace

std::unique_ptr<GameObject> BuildKeyboard() {
    auto keyboard = GameObject::Create("Keyboard");
    ui::MakeCanvas(*keyboard, kFocusRingOrder);
    auto& focus = keyboard->AddComponent<framework::KeyboardFocus>();
    GameObject& ring = keyboard->CreateChild("FocusRing");
    focus.ring = ring.AddComponent<RectTransform>();
    focus.ringMargin = kRingMargin;
    focus.closeNames = {"CloseButton", "Close"};
    AddOutline(ring, "Outer", ui::palette::kInk, 0, kOuterWidth);
    // Inset by the outer band's width so the two touch without overlapping: 0 to 10, then 10 to
    // 15.
    AddOutline(ring, "Inner", Color::White(), kOuterWidth, kInnerWidth);
    // The ring starts inactive, so none is drawn until it is activated.
    ring.SetActive(false);
    return keyboard;
}

}  // namespace pawpair::content
