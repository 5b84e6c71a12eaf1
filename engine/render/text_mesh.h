#pragma once

#include <string>

#include "engine/render/renderer.h"

namespace pawpair::engine {

// Text standing in the world (the bomb counter on a tile): laid out around the object by its
// alignment, the alignment point at the object, and carried by the object's full transform.
class TextMesh final : public Renderer {
  public:
    const std::string& text() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }
    // The em in local units.
    float characterSize() const { return style_.size; }
    void SetCharacterSize(float size) { style_.size = size; }
    const std::string& font() const { return style_.font; }
    void SetFont(std::string font) { style_.font = std::move(font); }
    bool bold() const { return style_.bold; }
    void SetBold(bool bold) { style_.bold = bold; }
    TextAlignment alignment() const { return alignment_; }
    void SetAlignment(TextAlignment alignment) { alignment_ = alignment; }

    void Draw(DrawContext& context) const override;

  private:
    std::string text_;
    TextStyle style_{.font = {}, .size = 1, .bold = false};
    TextAlignment alignment_ = TextAlignment::MiddleCenter;
};

// The fractions of a box, from its bottom-left, at which an alignment puts its anchor: (0, 1) for
// UpperLeft, (0.5, 0.5) for MiddleCenter.
Vector2 AlignmentPivot(TextAlignment alignment);

}  // namespace pawpair::engine
