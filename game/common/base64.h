#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace pawpair::Base64 {

// The standard alphabet with '+' and '/', padded with '=', no line breaks.
std::string Encode(std::span<const uint8_t> bytes);

// None for text that is not exactly such an encoding: a length that is not a multiple of four, a
// character outside the alphabet, or padding anywhere but in the last one or two places.
std::optional<std::vector<uint8_t>> Decode(std::string_view text);

}  // namespace pawpair::Base64
