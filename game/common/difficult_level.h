#pragma once

#include <cstdint>
#include <string>

namespace pawpair {

enum class DifficultLevel : int32_t { Normal = 0, Hard = 1, Tutorial = 2 };

// The value's name ("Hard"); a number without a name gives its decimal text. Part of stored keys,
// like the names of GameMode.
std::string ToString(DifficultLevel level);

// The name of the game a difficulty plays, the prefix of its levels' analytics events: "mini" for
// Normal and the tutorial, "classic" for Hard, "unknow" for any other value.
std::string GameName(DifficultLevel level);

}  // namespace pawpair
