#pragma once

#include <charconv>
#include <optional>
#include <string_view>
#include <system_error>
#include <type_traits>

#include "engine/core/float_text.h"

namespace pawpair {

// The whole of `text` as a number in plain decimal form, or none: no sign other than a leading
// minus, no spaces, nothing after the digits.
template <typename Number>
std::optional<Number> ParseNumber(std::string_view text) {
    if constexpr (std::is_same_v<Number, double>) {
        return engine::DoubleFromText(text);
    } else if constexpr (std::is_same_v<Number, float>) {
        return engine::FloatFromText(text);
    } else {
        Number value{};
        const char* end = text.data() + text.size();
        const auto [stop, error] = std::from_chars(text.data(), end, value);
        if (text.empty() || error != std::errc{} || stop != end) {
            return std::nullopt;
        }
        return value;
    }
}

}  // namespace pawpair
