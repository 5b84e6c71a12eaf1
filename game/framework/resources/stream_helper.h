#pragma once

#include <cstddef>
#include <cstdint>
#include <istream>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace pawpair::framework {

// Conversions between streams, text and bytes. Text is UTF-8 and passed through byte for byte.
class StreamHelper {
  public:
    static constexpr std::size_t kChunkBytes = 16384;

    // Everything in the stream from its beginning, whatever has been read already.
    static std::string StreamToString(std::istream& stream);
    static std::stringstream StringToStream(std::string_view text);
    // Copies what is left of `input` in chunks of kChunkBytes.
    static void CopyTo(std::istream& input, std::ostream& output);
    // Every byte of the stream from its beginning.
    static std::vector<uint8_t> ToArray(std::istream& stream);
};

}  // namespace pawpair::framework
