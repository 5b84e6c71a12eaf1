#pragma once

#include <functional>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/render/color.h"
#include "engine/render/draw_list.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/framework/ui/ripple_button.h"

// The interface pieces the scene builders share. Positions and sizes are in canvas units of the
// 1080 x 1920 layout; a control's centre sits `position` away from its anchor point `anchor`, a
// fraction of the parent's rectangle.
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
}  // namespace palette

// A screen overlay canvas laid out at 1080 x 1920 and scaled by the screen's height, so that a
// strip of the screen's height is the same number of canvas units on every screen.
engine::GameObject& AddCanvas(engine::GameObject& parent, const std::string& name,
                              int sortingOrder);
engine::GameObject& AddControl(engine::GameObject& parent, const std::string& name,
                               engine::Vector2 anchor, engine::Vector2 position,
                               engine::Vector2 size);
// Covers the whole of its parent.
engine::GameObject& AddStretched(engine::GameObject& parent, const std::string& name);
engine::Image& AddImage(engine::GameObject& parent, const std::string& name,
                        const std::string& sprite, engine::Color color, engine::Vector2 anchor,
                        engine::Vector2 position, engine::Vector2 size);
// Takes no pointer, so the control under it does.
engine::Text& AddLabel(engine::GameObject& parent, const std::string& name, const std::string& text,
                       float fontSize, engine::Color color, engine::Vector2 anchor,
                       engine::Vector2 position, engine::Vector2 size,
                       engine::TextAlignment alignment = engine::TextAlignment::MiddleCenter,
                       bool bold = false);
// A rounded button that grows while pressed, with `label` in white across it.
framework::RippleButton& AddButton(engine::GameObject& parent, const std::string& name,
                                   const std::string& label, engine::Color color,
                                   engine::Vector2 anchor, engine::Vector2 position,
                                   engine::Vector2 size, std::function<void()> onClick);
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

}  // namespace pawpair::content::ui
