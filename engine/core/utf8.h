#pragma once

#include <string_view>
#include <vector>

namespace pawpair::engine {

// The code points of UTF-8 text. Only the shortest form of a scalar value is read: overlong
// forms, surrogates, values above U+10FFFF, stray continuation bytes and cut-off sequences read
// as U+FFFD, one for each longest run of bytes that could have begun a character, and decoding
// goes on after that run.
std::vector<char32_t> DecodeUtf8(std::string_view text);

}  // namespace pawpair::engine
