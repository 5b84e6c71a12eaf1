#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/render/color.h"
#include "engine/render/draw_list.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/framework/ui/mono_frame.h"
#include "game/framework/ui/ripple_button.h"

// The interface pieces every builder of the content shares: the scenes' HUDs, the frame and popup
// templates and the examples. Positions and sizes are in canvas units of the 1080 x 1920 layout; a
// control's centre sits `position` away from its anchor point `anchor`, a fraction of the parent's
// rectangle.
namespace pawpair::content::ui {

namespace palette {
inline constexpr engine::Color kInk{0.25f, 0.2f, 0.3f, 1};
inline constexpr engine::Color kCream{1, 0.97f, 0.9f, 1};
inline constexpr engine::Color kGreen{0.36f, 0.78f, 0.45f, 1};
inline constexpr engine::Color kOrange{1, 0.6f, 0.3f, 1};
inline constexpr engine::Color kBlue{0.35f, 0.6f, 0.95f, 1};
inline constexpr engine::Color kPink{0.98f, 0.45f, 0.6f, 1};
inline constexpr engine::Color kYellow{1, 0.83f, 0.3f, 1};
inline constexpr engine::Color kMint{0.62f, 0.83f, 0.76f, 1};
// A warning: the last seconds of a countdown.
inline constexpr engine::Color kRed{0.9f, 0.22f, 0.22f, 1};
// The empty part of a bar.
inline constexpr engine::Color kGrey{0.8f, 0.78f, 0.75f, 1};
// Laid over the screen behind a frame.
inline constexpr engine::Color kDim = engine::Color::Black().WithAlpha(0.55f);
}  // namespace palette

inline constexpr engine::Vector2 kCentre{0.5f, 0.5f};
inline constexpr engine::Vector2 kTop{0.5f, 1};
inline constexpr engine::Vector2 kBottom{0.5f, 0};
inline constexpr engine::Vector2 kTopRight{1, 1};
// The names of a frame shell's panel (a child of the frame's object) and of the ribbon on it.
inline constexpr const char* kPanelName = "Panel";
inline constexpr const char* kRibbonName = "Ribbon";
// The two button sizes of the frames: one across a panel, and two side by side.
inline constexpr engine::Vector2 kWideButton{620, 150};
inline constexpr engine::Vector2 kSmallButton{300, 130};

// The one rule for a canvas over the whole screen (a HUD, a frame stack's, a frame's own): laid out
// at 1080 x 1920 and scaled by its ReScaleCanvas, by the width on phones at and below 0.45 (width
// over height), by the height from 0.75 on (tablets, wide windows), blended between (a 9:16 phone
// is three eighths of the way), so that canvases over one another share their scale.
engine::GameObject& MakeCanvas(engine::GameObject& object, int sortingOrder);
// Such a screen overlay canvas as a new child of `parent`.
engine::GameObject& AddCanvas(engine::GameObject& parent, const std::string& name,
                              int sortingOrder);
// The canvas of a scene's frame stack, "FrameCanvas", over everything else of the scene.
engine::GameObject& AddFrameCanvas(engine::GameObject& parent);
engine::GameObject& AddControl(engine::GameObject& parent, const std::string& name,
                               engine::Vector2 anchor, engine::Vector2 position,
                               engine::Vector2 size);
// Covers the whole of its parent.
engine::GameObject& AddStretched(engine::GameObject& parent, const std::string& name);
engine::Image& AddImage(engine::GameObject& parent, const std::string& name,
                        const std::string& sprite, engine::Color color, engine::Vector2 anchor,
                        engine::Vector2 position, engine::Vector2 size);
// A slice of a disc covering its parent: `share` of a whole turn from the top, clockwise or
// counter-clockwise, taking no pointer. A wheel's segment is one, turned into its place.
engine::Image& AddWedge(engine::GameObject& parent, const std::string& name, engine::Color color,
                        float share, bool clockwise);
// Takes no pointer, so the control under it does.
engine::Text& AddLabel(engine::GameObject& parent, const std::string& name, const std::string& text,
                       float fontSize, engine::Color color, engine::Vector2 anchor,
                       engine::Vector2 position, engine::Vector2 size,
                       engine::TextAlignment alignment = engine::TextAlignment::MiddleCenter,
                       bool bold = false);

struct Button {
    framework::RippleButton& button;
    engine::Image& image;
    engine::Text& label;
};

// A rounded button that grows while pressed, with `label` in white across it; `onClick` may be
// empty for a button whose owner sets its action later.
Button AddButton(engine::GameObject& parent, const std::string& name, const std::string& label,
                 engine::Color color, engine::Vector2 anchor, engine::Vector2 position,
                 engine::Vector2 size, std::function<void()> onClick);
// The label a button of `size` at `position` shows, for a control that lays its own words over a
// button (one button, a word for each state).
engine::Text& AddButtonLabel(engine::GameObject& parent, const std::string& name,
                             const std::string& text, engine::Vector2 anchor,
                             engine::Vector2 position, engine::Vector2 size);
// A round button with `label` in white across it.
framework::RippleButton& AddRoundButton(engine::GameObject& parent, const std::string& name,
                                        const std::string& label, engine::Color color,
                                        engine::Vector2 anchor, engine::Vector2 position,
                                        float diameter, std::function<void()> onClick);
// A round button showing the icon "Icons/<icon>".
framework::RippleButton& AddIconButton(engine::GameObject& parent, const std::string& name,
                                       const std::string& icon, engine::Color color,
                                       engine::Vector2 anchor, engine::Vector2 position,
                                       float diameter, std::function<void()> onClick);
// A pink disc named "Badge" with a count in white on it, in the label named `name`; the label is
// empty until its owner writes the count.
engine::Text& AddCountBadge(engine::GameObject& parent, const std::string& name,
                            engine::Vector2 anchor, engine::Vector2 position, float diameter);

// The pink ribbon `width` wide across the top edge of a panel, with `title` in white on it.
engine::Text& AddRibbon(engine::GameObject& panel, const std::string& title, float width);

// A click action that runs `operation` on `target` while the target lives, so that a button
// never reaches a destroyed frame or scene controller.
template <class Target, class Owner>
std::function<void()> On(Target& target, void (Owner::*operation)()) {
    return [live = engine::WeakRef<Target>{target}, operation] {
        if (Target* object = live.Get()) {
            (object->*operation)();
        }
    };
}

// What a frame template's shell holds. A title puts a ribbon with it across the panel's top; a
// closable frame gets the "CloseButton" that runs OnCloseButtonClicked, at the panel's corner,
// clear of the ribbon.
struct ShellLook {
    engine::Vector2 panelSize;
    std::string title{};
    bool closable = false;
};

// The parts of a shell that need no frame type, built under `root`, the frame's object.
namespace detail {
struct ShellParts {
    engine::Image& background;
    engine::GameObject& panel;
    engine::Text* title;  // none without a title
};
std::unique_ptr<engine::GameObject> StretchedRoot(const std::string& name);
ShellParts AddShellParts(engine::GameObject& root, const ShellLook& look);
}  // namespace detail

// The close button, last, so that it is drawn over the panel's content and found last by `dump`.
void AddCloseButton(engine::GameObject& panel, framework::MonoFrame& frame);

// The shell of a modal frame: a root stretched over the frame stack's object carrying the frame,
// a dim background that takes the pointer (so that nothing behind the frame can be pressed) and
// the cream panel in the middle. A template builds the shell, puts its content on `panel`, and
// hands back `Finish()`:
//   auto shell = ui::BuildShell<PauseUI>("PauseUI", {.panelSize = {860, 760}, .title = "Paused"});
//   ui::AddButton(shell.panel, "RateButton", ..., ui::On(shell.frame, &PauseUI::OnRate));
//   return shell.Finish();
template <class Frame>
struct Shell {
    std::unique_ptr<engine::GameObject> root;
    Frame& frame;
    engine::Image& background;
    engine::GameObject& panel;
    engine::Text* title;  // none without a title
    bool closable;

    std::unique_ptr<engine::GameObject> Finish() {
        if (closable) {
            AddCloseButton(panel, frame);
        }
        return std::move(root);
    }
};

template <class Frame>
Shell<Frame> BuildShell(const std::string& name, const ShellLook& look) {
    std::unique_ptr<engine::GameObject> root = detail::StretchedRoot(name);
    Frame& frame = root->AddComponent<Frame>();
    const detail::ShellParts parts = detail::AddShellParts(*root, look);
    return {std::move(root), frame, parts.background, parts.panel, parts.title, look.closable};
}

}  // namespace pawpair::content::ui
