#pragma once

#include <string_view>
#include <vector>

#include "engine/backend/sdl/font_library.h"
#include "engine/render/font_metrics.h"

namespace pawpair::engine {

// Text broken into lines at '\n' and placed glyph by glyph, in em: x from the left of its line,
// lines from the top of the block. Rendering and measuring share it, so what is drawn takes
// exactly the room that layout was told.
struct LaidGlyph {
    char32_t point;
    FontFace face;
    float x;
    size_t line;
};

struct TextBlock {
    std::vector<LaidGlyph> glyphs;
    std::vector<float> lineWidths;
    float lineHeight = 0;

    float width() const;
    float height() const { return lineHeight * static_cast<float>(lineWidths.size()); }
};

TextBlock LayOutText(std::string_view text, bool bold, const FontLibrary& fonts);

// The measures of the real fonts, installed into the world's Fonts by the window backend.
class TrueTypeFontMetrics final : public FontMetrics {
  public:
    explicit TrueTypeFontMetrics(const FontLibrary& fonts) : fonts_{fonts} {}
    Vector2 Measure(std::string_view text, const TextStyle& style) const override;

  private:
    const FontLibrary& fonts_;
};

}  // namespace pawpair::engine
