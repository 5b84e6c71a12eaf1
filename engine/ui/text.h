#pragma once

#include <string>

#include "engine/ui/graphic.h"

namespace pawpair::engine {

// A label: its string laid out in the rectangle by its alignment, lines broken at '\n'.
class Text final : public Graphic {
  public:
    const std::string& text() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }
    // The em in canvas units.
    float fontSize() const { return style_.size; }
    void SetFontSize(float size) { style_.size = size; }
    const std::string& font() const { return style_.font; }
    void SetFont(std::string font) { style_.font = std::move(font); }
    bool bold() const { return style_.bold; }
    void SetBold(bool bold) { style_.bold = bold; }
    TextAlignment alignment() const { return alignment_; }
    void SetAlignment(TextAlignment alignment) { alignment_ = alignment; }

    // The room the string takes, in canvas units, by the world's font metrics.
    Vector2 preferredSize() const;

    void Draw(UiDrawContext& context) const override;

  private:
    std::string text_;
    TextStyle style_;
    TextAlignment alignment_ = TextAlignment::UpperLeft;
};

}  // namespace pawpair::engine
