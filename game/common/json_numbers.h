#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>

#include <nlohmann/json.hpp>

namespace pawpair {

// A catalogue's whole number (a count, a price, an angle) within [lowest, highest]; none for a
// fraction, a text, or a number out of range, however large.
inline std::optional<int32_t> WholeNumberIn(const nlohmann::json& value, int32_t lowest,
                                            int32_t highest) {
    if (value.is_number_unsigned()) {
        const auto number = value.get<uint64_t>();
        return highest >= 0 && number >= static_cast<uint64_t>(std::max(lowest, 0)) &&
                       number <= static_cast<uint64_t>(highest)
                   ? std::optional{static_cast<int32_t>(number)}
                   : std::nullopt;
    }
    if (value.is_number_integer()) {
        const auto number = value.get<int64_t>();
        return number >= lowest && number <= highest ? std::optional{static_cast<int32_t>(number)}
                                                     : std::nullopt;
    }
    return std::nullopt;
}

}  // namespace pawpair
