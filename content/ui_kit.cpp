#include "content/ui_kit.h"

#include <utility>

#include "content/art.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/rect_transform.h"

namespace pawpair::content::ui {

using namespace engine;

namespace {

constexpr float kLabelShare = 0.8f;      // of a button's height
constexpr float kLabelFontShare = 0.5f;  // of a button's height
constexpr float kIconShare = 0.62f;      // of a round button's diameter

}  // namespace

GameObject& AddCanvas(GameObject& parent, const std::string& name, int sortingOrder) {
    GameObject& object = parent.CreateChild(name);
    object.AddComponent<RectTransform>();
    auto& scaler = object.AddComponent<CanvasScaler>();
    scaler.SetReferenceResolution({1080, 1920});
    scaler.SetMatchWidthOrHeight(1);
    object.AddComponent<Canvas>().SetSortingOrder(sortingOrder);
    return object;
}

GameObject& AddControl(GameObject& parent, const std::string& name, Vector2 anchor,
                       Vector2 position, Vector2 size) {
    GameObject& object = parent.CreateChild(name);
    auto& rect = object.AddComponent<RectTransform>();
    rect.SetAnchors(anchor, anchor);
    rect.SetSize(size);
    rect.SetAnchoredPosition(position);
    return object;
}

GameObject& AddStretched(GameObject& parent, const std::string& name) {
    GameObject& object = parent.CreateChild(name);
    auto& rect = object.AddComponent<RectTransform>();
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetSizeDelta({0, 0});
    rect.SetAnchoredPosition({0, 0});
    return object;
}

Image& AddImage(GameObject& parent, const std::string& name, const std::string& sprite, Color color,
                Vector2 anchor, Vector2 position, Vector2 size) {
    auto& image = AddControl(parent, name, anchor, position, size).AddComponent<Image>();
    image.SetSprite(sprite);
    image.SetColor(color);
    return image;
}

Text& AddLabel(GameObject& parent, const std::string& name, const std::string& text, float fontSize,
               Color color, Vector2 anchor, Vector2 position, Vector2 size, TextAlignment alignment,
               bool bold) {
    auto& label = AddControl(parent, name, anchor, position, size).AddComponent<Text>();
    label.SetText(text);
    label.SetFontSize(fontSize);
    label.SetColor(color);
    label.SetAlignment(alignment);
    label.SetBold(bold);
    label.SetRaycastTarget(false);
    return label;
}

namespace {

framework::RippleButton& MakeButton(GameObject& button, std::function<void()> onClick) {
    auto& ripple = button.AddComponent<framework::RippleButton>();
    if (onClick) {
        ripple.onClick.AddListener(std::move(onClick));
    }
    return ripple;
}

GameObject& AddCircle(GameObject& parent, const std::string& name, Color color, Vector2 anchor,
                      Vector2 position, float diameter) {
    return AddImage(parent, name, "Shapes/Circle", color, anchor, position, {diameter, diameter})
        .gameObject();
}

}  // namespace

framework::RippleButton& AddButton(GameObject& parent, const std::string& name,
                                   const std::string& label, Color color, Vector2 anchor,
                                   Vector2 position, Vector2 size, std::function<void()> onClick) {
    GameObject& button =
        AddImage(parent, name, "Shapes/Button", color, anchor, position, size).gameObject();
    AddLabel(button, "Label", label, size.y * kLabelFontShare, Color::White(), {0.5f, 0.5f}, {0, 0},
             {size.x * 0.9f, size.y * kLabelShare}, TextAlignment::MiddleCenter, true);
    return MakeButton(button, std::move(onClick));
}

framework::RippleButton& AddRoundButton(GameObject& parent, const std::string& name,
                                        const std::string& label, Color color, Vector2 anchor,
                                        Vector2 position, float diameter,
                                        std::function<void()> onClick) {
    GameObject& button = AddCircle(parent, name, color, anchor, position, diameter);
    AddLabel(button, "Label", label, diameter * kLabelFontShare, Color::White(), {0.5f, 0.5f},
             {0, 0}, {diameter, diameter}, TextAlignment::MiddleCenter, true);
    return MakeButton(button, std::move(onClick));
}

framework::RippleButton& AddIconButton(GameObject& parent, const std::string& name,
                                       const std::string& icon, Color color, Vector2 anchor,
                                       Vector2 position, float diameter,
                                       std::function<void()> onClick) {
    GameObject& button = AddCircle(parent, name, color, anchor, position, diameter);
    const float iconSize = diameter * kIconShare;
    AddImage(button, "Icon", IconSprite(icon), Color::White(), {0.5f, 0.5f}, {0, 0},
             {iconSize, iconSize})
        .SetRaycastTarget(false);
    return MakeButton(button, std::move(onClick));
}

}  // namespace pawpair::content::ui
