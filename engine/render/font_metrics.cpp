/*
 * Sizes text by counting code points and line breaks, without consulting a font.
 */
#include "engine/render/font_metrics.h"

#include <algorithm>

namespace pawpair::engine {

Vector2 FixedAdvanceFontMetrics::Measure(std::string_view text, const TextStyle& style) const {
    if (text.empty()) {
        return {0, 0};
    }
    // For "ab\ncde" at size 10, not bold, widest ends at 3 and lines at 2, giving 16.5 by 24.
    size_t widest = 0;
    size_t current = 0;
    size_t lines = 1;
    for (char byte : text) {
        if (byte == '\n') {
            widest = std::max(widest, current);
            current = 0;
            ++lines;
        } else if ((static_cast<unsigned char>(byte) & 0xC0) != 0x80) {
            ++current;  // a UTF-8 continuation byte belongs to the code point before it
        }
    }
    // The last line has no '\n' after it to record its width.
    widest = std::max(widest, current);
    const float advance = style.bold ? kBoldAdvance : kAdvance;
    return {static_cast<float>(widest) * advance * style.size,
            static_cast<float>(lines) * kLineHeight * style.size};
}

Fonts::Fonts(World&) : metrics_{std::make_unique<FixedAdvanceFontMetrics>()} {}

}  // namespace pawpair::engine
