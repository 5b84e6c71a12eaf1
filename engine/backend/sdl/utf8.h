#pragma once

#include <string_view>
#include <vector>

namespace pawpair::engine {

// The code points of UTF-8 text; a malformed sequence reads as U+FFFD.
std::vector<char32_t> DecodeUtf8(std::string_view text);

}  // namespace pawpair::engine
