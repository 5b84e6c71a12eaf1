/*
 * Turns UTF-8 bytes into code points in one forward pass: the lead byte gives the length of the
 * sequence, and the six payload bits of each following byte are shifted in.
 */
#include "engine/backend/sdl/utf8.h"

namespace pawpair::engine {

std::vector<char32_t> DecodeUtf8(std::string_view text) {
    constexpr char32_t kReplacement = 0xFFFD;
    std::vector<char32_t> points;
    points.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        int extra = lead < 0x80           ? 0
                    : (lead >> 5) == 0x6  ? 1
                    : (lead >> 4) == 0xE  ? 2
                    : (lead >> 3) == 0x1E ? 3
                                          : -1;
        // Covers a stray continuation byte, an impossible lead and a sequence cut off by the end
        // of the text.
        if (extra < 0 || i + static_cast<size_t>(extra) >= text.size()) {
            points.push_back(kReplacement);
            ++i;
            continue;
        }
        // Keeps the lead's payload bits: E2 82 AC has extra 2 and mask 0x0F, and grows from 0x2 to
        // 0x82 to 0x20AC.
        char32_t point = extra == 0 ? lead : lead & (0x3F >> extra);
        bool valid = true;
        for (int k = 1; k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(text[i + static_cast<size_t>(k)]);
            valid = valid && (next & 0xC0) == 0x80;
            point = (point << 6) | (next & 0x3F);
        }
        // Skips the lead alone, so a good character right after it is still read.
        if (!valid) {
            points.push_back(kReplacement);
            ++i;
            continue;
        }
        points.push_back(point);
        i += static_cast<size_t>(extra) + 1;
    }
    return points;
}

}  // namespace pawpair::engine
