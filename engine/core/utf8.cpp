#include "engine/core/utf8.h"

namespace pawpair::engine {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// What a lead byte begins: the number of continuation bytes and the range allowed for the first
// of them. The narrowed ranges after E0, ED, F0 and F4 are what rule out overlong forms, the
// surrogates U+D800..U+DFFF and values above U+10FFFF.
struct Lead {
    int extra = -1;  // -1: the byte cannot begin a sequence
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
};

Lead LeadOf(unsigned char byte) {
    if (byte < 0x80) {
        return {.extra = 0};
    }
    if (byte >= 0xC2 && byte <= 0xDF) {
        return {.extra = 1};
    }
    if (byte >= 0xE0 && byte <= 0xEF) {
        return {.extra = 2,
                .low = static_cast<unsigned char>(byte == 0xE0 ? 0xA0 : 0x80),
                .high = static_cast<unsigned char>(byte == 0xED ? 0x9F : 0xBF)};
    }
    if (byte >= 0xF0 && byte <= 0xF4) {
        return {.extra = 3,
                .low = static_cast<unsigned char>(byte == 0xF0 ? 0x90 : 0x80),
                .high = static_cast<unsigned char>(byte == 0xF4 ? 0x8F : 0xBF)};
    }
    return {};
}

}  // namespace

std::vector<char32_t> DecodeUtf8(std::string_view text) {
    std::vector<char32_t> points;
    points.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        const auto first = static_cast<unsigned char>(text[i]);
        const Lead lead = LeadOf(first);
        if (lead.extra < 0) {
            points.push_back(kReplacement);
            ++i;
            continue;
        }
        char32_t point = lead.extra == 0 ? first : first & (0x3Fu >> lead.extra);
        // Bytes of the sequence that were taken so far, the lead included.
        size_t taken = 1;
        for (; taken <= static_cast<size_t>(lead.extra) && i + taken < text.size(); ++taken) {
            const auto next = static_cast<unsigned char>(text[i + taken]);
            const unsigned char low = taken == 1 ? lead.low : 0x80;
            const unsigned char high = taken == 1 ? lead.high : 0xBF;
            if (next < low || next > high) {
                break;
            }
            point = (point << 6) | (next & 0x3Fu);
        }
        // A broken sequence reads as one U+FFFD for the bytes that could still have begun a
        // character; decoding goes on at the byte that broke it.
        points.push_back(taken == static_cast<size_t>(lead.extra) + 1 ? point : kReplacement);
        i += taken;
    }
    return points;
}

}  // namespace pawpair::engine
