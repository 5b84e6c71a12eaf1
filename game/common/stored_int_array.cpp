/*
 * Turns integer arrays into Base64 text and back through a byte block of one type code followed by
 * four bytes an element. Decode checks the block's length before its type code, and reads elements
 * only after both have passed.
 */
#include "game/common/stored_int_array.h"

#include <optional>

#include "game/common/base64.h"
#include "game/common/report.h"

namespace pawpair::StoredIntArray {
namespace {

// The other codes of the format (0 Float, 2 Bool, 3 String, 4 Vector2, 5 Vector3, 6 Quaternion,
// 7 Color) are never written by the game and read as mistyped.
constexpr uint8_t kInt32TypeCode = 1;
constexpr std::string_view kInt32TypeName = "Int32";
constexpr std::size_t kElementSize = 4;

}  // namespace

std::string Encode(std::span<const int32_t> values) {
    std::vector<uint8_t> block;
    block.reserve(1 + kElementSize * values.size());
    block.push_back(kInt32TypeCode);
    for (int32_t value : values) {
        // Going through unsigned makes the shifts plain bit moves for negative values too. 258 is
        // written as the bytes 2, 1, 0, 0.
        const auto bits = static_cast<uint32_t>(value);
        for (std::size_t byte = 0; byte < kElementSize; ++byte) {
            block.push_back(static_cast<uint8_t>(bits >> (8 * byte)));
        }
    }
    return Base64::Encode(block);
}

std::vector<int32_t> Decode(std::string_view text, std::string_view key) {
    std::optional<std::vector<uint8_t>> block = Base64::Decode(text);
    // The emptiness test comes before size() - 1, which is unsigned and would wrap. Six bytes
    // leave 5 after the type byte, and 5 % 4 is 1, so they are refused.
    if (!block || block->empty() || (block->size() - 1) % kElementSize != 0) {
        Report::Error("Corrupt preference file for " + std::string{key});
        return {};
    }
    if (block->front() != kInt32TypeCode) {
        Report::Error(std::string{key} + " is not a " + std::string{kInt32TypeName} + " array");
        return {};
    }
    std::vector<int32_t> values;
    values.reserve((block->size() - 1) / kElementSize);
    for (std::size_t at = 1; at < block->size(); at += kElementSize) {
        uint32_t bits = 0;
        for (std::size_t byte = 0; byte < kElementSize; ++byte) {
            // Widening to uint32_t before the shift keeps a high last byte out of a signed int's
            // sign bit.
            bits |= uint32_t{(*block)[at + byte]} << (8 * byte);
        }
        values.push_back(static_cast<int32_t>(bits));
    }
    return values;
}

}  // namespace pawpair::StoredIntArray
