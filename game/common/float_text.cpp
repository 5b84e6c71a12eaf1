#include "game/common/float_text.h"

#include <array>
#include <charconv>

namespace pawpair {

std::string FloatToText(float value) {
    // The longest shortest form of a float, "-1.1754944e-38", has 14 characters.
    std::array<char, 32> text{};
    const auto [end, error] = std::to_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc{} ? std::string{text.data(), end} : std::string{};
}

}  // namespace pawpair
