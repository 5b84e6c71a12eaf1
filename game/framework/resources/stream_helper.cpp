/*
 * Converts between streams, text and bytes, with CopyTo doing the reading for both StreamToString
 * and ToArray.
 */
#include "game/framework/resources/stream_helper.h"

#include <array>

namespace pawpair::framework {
namespace {

void Rewind(std::istream& stream) {
    // Reading to the end sets the fail bit, and seekg does nothing while it is set.
    stream.clear();
    stream.seekg(0);
}

}  // namespace

std::string StreamHelper::StreamToString(std::istream& stream) {
    Rewind(stream);
    std::ostringstream text;
    CopyTo(stream, text);
    return std::move(text).str();
}

std::stringstream StreamHelper::StringToStream(std::string_view text) {
    return std::stringstream{std::string{text}};
}

void StreamHelper::CopyTo(std::istream& input, std::ostream& output) {
    std::array<char, kChunkBytes> chunk;
    while (true) {
        input.read(chunk.data(), chunk.size());
        // A short last read sets the fail bit but still delivers bytes, so the count decides, not
        // the stream's state.
        const std::streamsize count = input.gcount();
        if (count == 0) {
            return;
        }
        output.write(chunk.data(), count);
    }
}

std::vector<uint8_t> StreamHelper::ToArray(std::istream& stream) {
    const std::string bytes = StreamToString(stream);
    return {bytes.begin(), bytes.end()};
}

}  // namespace pawpair::framework
