/*
 * Builds interface controls in code by composing small helpers: AddControl or AddStretched creates
 * and places a child object, AddImage and AddLabel put a graphic on it, and the button builders
 * add a RippleButton to the image's object. The builders return references into the object tree,
 * which owns what they point to, so a reference lasts only as long as its object. Children are
 * added back to front, background before panel and disc before label, because later siblings draw
 * over earlier ones. For a frame, AddShellParts comes first, then the caller's content, and
 * AddCloseButton last.
 */
#include "content/ui_kit.h"

#include <utility>

#include "content/game_art.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/rect_transform.h"
#include "game/presentation/fitting/screen_fit.h"

namespace pawpair::content::ui {

using namespace engine;

namespace {

// A canvas meant to stay beneath the frames needs a sorting order below this.
constexpr int kFrameCanvasOrder = 100;
// Shares of a button's height; the label sits a little low, where capitals look centred.
constexpr float kLabelFontShare = 0.42f;
constexpr float kLabelDrop = 4;
// Taken whole from the label's width but halved for its height, which leaves 20 units free at
// either side and 10 above and below.
constexpr float kLabelInset = 40;
constexpr float kRoundLabelShare = 0.5f;  // of a round button's diameter
constexpr float kIconShare = 0.62f;       // of a round button's diameter
constexpr float kBadgeFontShare = 0.65f;  // of a badge's diameter

// The ribbon hangs over the panel's top edge.
constexpr float kRibbonHeight = 150;
// Measured from the panel's top edge down to the ribbon's centre: at 150 high, the ribbon reaches
// 55 above the edge and 95 below it.
constexpr float kRibbonDrop = 20;
// The total for both sides, so an 860 wide panel gets a 700 wide ribbon with 80 free at each end.
constexpr float kRibbonInset = 160;
constexpr float kTitleFont = 66;
// The close button's disc inside the panel's corner, and the room a titled ribbon leaves it on
// either side, so that the disc lies clear of the ribbon.
constexpr float kCloseDiameter = 110;
constexpr float kCloseMargin = 15;
constexpr float kCloseClearance = 10;
// From the panel's top right corner to the disc's centre, 15 + 55 = 70 inwards on both axes, so
// the disc covers the span from 15 to 125 units off each edge.
constexpr Vector2 kCloseOffset{-(kCloseMargin + kCloseDiameter / 2),
                               -(kCloseMargin + kCloseDiameter / 2)};
// Doubled because the ribbon is centred and must give up the same room on the left as on the
// right: 2 * (15 + 110 + 10) = 270.
constexpr float kClosableRibbonInset = 2 * (kCloseMargin + kCloseDiameter + kCloseClearance);

}  // namespace

// Works on an object the caller already has and hands the same one back, which lets AddCanvas pass
// it a fresh child and return the result directly.
GameObject& MakeCanvas(GameObject& object, int sortingOrder) {
    object.AddComponent<RectTransform>();
    object.AddComponent<CanvasScaler>().SetReferenceResolution({1080, 1920});
    // After the scaler, which it sets.
    object.AddComponent<ReScaleCanvas>();
    object.AddComponent<Canvas>().SetSortingOrder(sortingOrder);
    return object;
}

GameObject& AddCanvas(GameObject& parent, const std::string& name, int sortingOrder) {
    return MakeCanvas(parent.CreateChild(name), sortingOrder);
}

GameObject& AddFrameCanvas(GameObject& parent) {
    return AddCanvas(parent, "FrameCanvas", kFrameCanvasOrder);
}

GameObject& AddControl(GameObject& parent, const std::string& name, Vector2 anchor,
                       Vector2 position, Vector2 size) {
    GameObject& object = parent.CreateChild(name);
    auto& rect = object.AddComponent<RectTransform>();
    // Both anchors are the same point, so the control keeps its given size whatever the parent's
    // size; only its place follows the parent.
    rect.SetAnchors(anchor, anchor);
    rect.SetSize(size);
    rect.SetAnchoredPosition(position);
    return object;
}

namespace {

// With the anchors at the parent's opposite corners, a zero size delta makes the rectangle match
// the parent exactly and follow it when it is resized.
void Stretch(RectTransform& rect) {
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetSizeDelta({0, 0});
    rect.SetAnchoredPosition({0, 0});
}

}  // namespace

GameObject& AddStretched(GameObject& parent, const std::string& name) {
    GameObject& object = parent.CreateChild(name);
    Stretch(object.AddComponent<RectTransform>());
    return object;
}

// The root has no parent yet, so the caller owns it; the stretched anchors take their meaning from
// whatever it is later attached to.
std::unique_ptr<GameObject> detail::StretchedRoot(const std::string& name) {
    auto root = GameObject::Create(name);
    Stretch(root->AddComponent<RectTransform>());
    return root;
}

Image& AddImage(GameObject& parent, const std::string& name, const std::string& sprite, Color color,
                Vector2 anchor, Vector2 position, Vector2 size) {
    auto& image = AddControl(parent, name, anchor, position, size).AddComponent<Image>();
    image.SetSprite(sprite);
    image.SetColor(color);
    return image;
}

Image& AddWedge(GameObject& parent, const std::string& name, Color color, float share,
                bool clockwise) {
    auto& wedge = AddStretched(parent, name).AddComponent<Image>();
    wedge.SetSprite("Shapes/Circle");
    wedge.SetColor(color);
    wedge.SetFillMethod(FillMethod::Radial360);
    wedge.SetFillOrigin(2);  // the top
    wedge.SetFillClockwise(clockwise);
    // A share of 0.125 shows an eighth of the disc, 45 degrees starting at the top.
    wedge.SetFillAmount(share);
    wedge.SetRaycastTarget(false);
    return wedge;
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
    // An empty std::function throws when called, so it is left out and the button starts without
    // an action.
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

// The font follows the height alone: a 620 x 150 button gets a font of 63 in a 580 x 130 box. A
// long text does not shrink it.
Text& AddButtonLabel(GameObject& parent, const std::string& name, const std::string& text,
                     Vector2 anchor, Vector2 position, Vector2 size) {
    return AddLabel(parent, name, text, size.y * kLabelFontShare, Color::White(), anchor,
                    {position.x, position.y + kLabelDrop},
                    {size.x - kLabelInset, size.y - kLabelInset / 2}, TextAlignment::MiddleCenter,
                    true);
}

Button AddButton(GameObject& parent, const std::string& name, const std::string& label, Color color,
                 Vector2 anchor, Vector2 position, Vector2 size, std::function<void()> onClick) {
    Image& image = AddImage(parent, name, "Shapes/Button", color, anchor, position, size);
    // A child of the button's own object, hence centred on it at {0, 0} and carried along when the
    // button moves or scales.
    Text& text = AddButtonLabel(image.gameObject(), "Label", label, kCentre, {0, 0}, size);
    return {MakeButton(image.gameObject(), std::move(onClick)), image, text};
}

framework::RippleButton& AddRoundButton(GameObject& parent, const std::string& name,
                                        const std::string& label, Color color, Vector2 anchor,
                                        Vector2 position, float diameter,
                                        std::function<void()> onClick) {
    GameObject& button = AddCircle(parent, name, color, anchor, position, diameter);
    AddLabel(button, "Label", label, diameter * kRoundLabelShare, Color::White(), kCentre, {0, 0},
             {diameter, diameter}, TextAlignment::MiddleCenter, true);
    return MakeButton(button, std::move(onClick));
}

framework::RippleButton& AddIconButton(GameObject& parent, const std::string& name,
                                       const std::string& icon, Color color, Vector2 anchor,
                                       Vector2 position, float diameter,
                                       std::function<void()> onClick) {
    GameObject& button = AddCircle(parent, name, color, anchor, position, diameter);
    // A square fits inside a disc up to about 0.71 of the diameter, so at 0.62 the icon's corners
    // stay within the circle.
    const float iconSize = diameter * kIconShare;
    // The icon lies over the disc and would take the press meant for the button if it stayed a
    // raycast target.
    AddImage(button, "Icon", IconSprite(icon), Color::White(), kCentre, {0, 0},
             {iconSize, iconSize})
        .SetRaycastTarget(false);
    return MakeButton(button, std::move(onClick));
}

// The disc and the count are siblings under `parent`, so hiding the returned label leaves the disc
// showing; an owner that hides the badge must handle both.
Text& AddCountBadge(GameObject& parent, const std::string& name, Vector2 anchor, Vector2 position,
                    float diameter) {
    AddCircle(parent, "Badge", palette::kPink, anchor, position, diameter)
        .GetComponent<Image>()
        ->SetRaycastTarget(false);
    return AddLabel(parent, name, "", diameter * kBadgeFontShare, Color::White(), anchor, position,
                    {diameter, diameter}, TextAlignment::MiddleCenter, true);
}

Text& AddRibbon(GameObject& panel, const std::string& title, float width) {
    AddImage(panel, kRibbonName, "Shapes/Button", palette::kPink, kTop, {0, -kRibbonDrop},
             {width, kRibbonHeight});
    // The title is a child of the panel, not of the ribbon, and is added after it to be drawn on
    // top. Moving or hiding the ribbon alone leaves the title where it is.
    return AddLabel(panel, "Title", title, kTitleFont, Color::White(), kTop, {0, 4 - kRibbonDrop},
                    {width - 40, kRibbonHeight - 30}, TextAlignment::MiddleCenter, true);
}

detail::ShellParts detail::AddShellParts(GameObject& root, const ShellLook& look) {
    Image& background = AddStretched(root, "Background").AddComponent<Image>();
    background.SetColor(palette::kDim);
    GameObject& panel =
        AddImage(root, kPanelName, "Shapes/Panel", palette::kCream, kCentre, {0, 0}, look.panelSize)
            .gameObject();
    // Stays null for an untitled shell, so callers must check it before writing a title.
    Text* title = nullptr;
    if (!look.title.empty()) {
        // A closable 860 wide panel gets a 590 wide ribbon, which ends 135 from the panel's edge,
        // 10 short of the disc. The width is not clamped, so a titled closable panel must be wider
        // than 270.
        const float ribbon =
            look.panelSize.x - (look.closable ? kClosableRibbonInset : kRibbonInset);
        title = &AddRibbon(panel, look.title, ribbon);
    }
    return {background, panel, title};
}

// Each call adds another button, and Shell::Finish already makes this call for a closable shell,
// so a template that sets `closable` should not call it as well.
void AddCloseButton(GameObject& panel, framework::MonoFrame& frame) {
    AddRoundButton(panel, "CloseButton", "X", palette::kPink, kTopRight, kCloseOffset,
                   kCloseDiameter, On(frame, &framework::MonoFrame::OnCloseButtonClicked));
}

}  // namespace pawpair::content::ui
