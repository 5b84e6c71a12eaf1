#pragma once

#include <string>
#include <utility>

#include "engine/core/picture_revision.h"
#include "engine/render/draw_list.h"

namespace pawpair::engine {

// The string, face and alignment of a text component, shared by the world's TextMesh and the
// interface's Text. The em is in the component's own units (local units, canvas units), so each
// names its size as its kind of text does.
class StyledText {
  public:
    const std::string& text() const { return text_; }
    void SetText(std::string text) { PictureRevision::Assign(text_, std::move(text)); }
    const std::string& font() const { return style_.font; }
    void SetFont(std::string font) { PictureRevision::Assign(style_.font, std::move(font)); }
    bool bold() const { return style_.bold; }
    void SetBold(bool bold) { PictureRevision::Assign(style_.bold, bold); }
    TextAlignment alignment() const { return alignment_; }
    void SetAlignment(TextAlignment alignment) { PictureRevision::Assign(alignment_, alignment); }

  protected:
    StyledText(TextStyle style, TextAlignment alignment)
        : style_{std::move(style)}, alignment_{alignment} {}

    float emSize() const { return style_.size; }
    void SetEmSize(float size) { PictureRevision::Assign(style_.size, size); }
    // In the component's own units, as its layout measures it.
    const TextStyle& style() const { return style_; }
    // The text laid out in `box`, whose units are `unitsPerEm` times the component's own.
    TextDraw MakeTextDraw(float unitsPerEm, const Corners& box) const {
        TextStyle drawn = style_;
        drawn.size = style_.size * unitsPerEm;
        return TextDraw{.text = text_, .style = drawn, .alignment = alignment_, .box = box};
    }

  private:
    std::string text_;
    TextStyle style_;
    TextAlignment alignment_;
};

}  // namespace pawpair::engine
