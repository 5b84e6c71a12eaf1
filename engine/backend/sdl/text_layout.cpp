/*
 * Lays text out in ems from glyph advances alone, so Measure only has to multiply the result by
 * the style's size.
 */
#include "engine/backend/sdl/text_layout.h"

#include <algorithm>

#include "engine/core/utf8.h"

namespace pawpair::engine {

float TextBlock::width() const {
    return lineWidths.empty() ? 0 : *std::max_element(lineWidths.begin(), lineWidths.end());
}

TextBlock LayOutText(std::string_view text, bool bold, const FontLibrary& fonts) {
    TextBlock block;
    block.lineHeight = fonts.LineHeightEm();
    if (text.empty()) {
        return block;
    }
    block.lineWidths.push_back(0);
    for (char32_t point : DecodeUtf8(text)) {
        if (point == '\n') {
            // A trailing newline still adds a line of width 0, so "a\n" has two lines while empty
            // text has none.
            block.lineWidths.push_back(0);
            continue;
        }
        const FontFace face = fonts.FaceFor(point, bold);
        float& pen = block.lineWidths.back();
        // The pen is stored before it advances, so it marks where the glyph starts within its
        // line.
        block.glyphs.push_back({point, face, pen, block.lineWidths.size() - 1});
        pen += fonts.AdvanceEm(face, point);
    }
    return block;
}

Vector2 TrueTypeFontMetrics::Measure(std::string_view text, const TextStyle& style) const {
    const TextBlock block = LayOutText(text, style.bold, fonts_);
    return {block.width() * style.size, block.height() * style.size};
}

}  // namespace pawpair::engine
