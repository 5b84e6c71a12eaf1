/*
 * Turns bytes into padded Base64 text and back. Both directions work through a 24-bit group, three
 * bytes on one side and four 6-bit values on the other. They share one alphabet: Encode indexes it
 * directly, while Decode uses a reverse table built from it at compile time.
 */
#include "game/common/base64.h"

#include <algorithm>
#include <array>

namespace pawpair::Base64 {
namespace {

constexpr std::string_view kAlphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr char kPad = '=';
constexpr int kNotInAlphabet = -1;

// The index is a character's byte value. With 256 entries a lookup needs no range check, provided
// the character is cast to uint8_t first, as char may be signed.
constexpr std::array<int, 256> MakeSextets() {
    std::array<int, 256> sextets{};
    sextets.fill(kNotInAlphabet);
    for (std::size_t index = 0; index < kAlphabet.size(); ++index) {
        sextets[static_cast<uint8_t>(kAlphabet[index])] = static_cast<int>(index);
    }
    return sextets;
}

constexpr std::array<int, 256> kSextets = MakeSextets();

}  // namespace

std::string Encode(std::span<const uint8_t> bytes) {
    std::string text;
    // Rounds up to whole groups: 4 bytes need (4 + 2) / 3 * 4 = 8 characters.
    text.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t at = 0; at < bytes.size(); at += 3) {
        const std::size_t taken = std::min<std::size_t>(3, bytes.size() - at);
        uint32_t group = uint32_t{bytes[at]} << 16;
        if (taken > 1)
            group |= uint32_t{bytes[at + 1]} << 8;
        if (taken > 2)
            group |= bytes[at + 2];
        for (std::size_t sextet = 0; sextet < 4; ++sextet) {
            // A group of n bytes fills n + 1 characters and the rest are pads. The single byte
            // 0x4D makes the group 0x4D0000, whose first sextets are 19 and 16: "TQ==".
            text += sextet <= taken ? kAlphabet[(group >> (18 - 6 * sextet)) & 0x3F] : kPad;
        }
    }
    return text;
}

// Empty text is valid and gives an empty vector, which is different from none.
std::optional<std::vector<uint8_t>> Decode(std::string_view text) {
    if (text.size() % 4 != 0) {
        return std::nullopt;
    }
    std::vector<uint8_t> bytes;
    bytes.reserve(text.size() / 4 * 3);
    for (std::size_t at = 0; at < text.size(); at += 4) {
        std::size_t padding = 0;
        if (at + 4 == text.size() && text[at + 3] == kPad) {
            padding = text[at + 2] == kPad ? 2 : 1;
        }
        uint32_t group = 0;
        for (std::size_t place = 0; place < 4; ++place) {
            // A pad anywhere else is outside the alphabet and rejects the text.
            const int sextet =
                place < 4 - padding ? kSextets[static_cast<uint8_t>(text[at + place])] : 0;
            if (sextet == kNotInAlphabet) {
                return std::nullopt;
            }
            group = (group << 6) | static_cast<uint32_t>(sextet);
        }
        // The bits a padded group leaves over are zero in every encoding; a text with others set
        // is not one, and would not be written back as it was read.
        const uint32_t leftOver = padding == 2 ? 0xFFFF : padding == 1 ? 0xFF : 0;
        // "TR==" makes the group 0x4D1000; its low 16 bits are not zero, so it is refused, while
        // "TQ==" passes.
        if ((group & leftOver) != 0) {
            return std::nullopt;
        }
        bytes.push_back(static_cast<uint8_t>(group >> 16));
        if (padding < 2)
            bytes.push_back(static_cast<uint8_t>(group >> 8));
        if (padding < 1)
            bytes.push_back(static_cast<uint8_t>(group));
    }
    return bytes;
}

}  // namespace pawpair::Base64
