#pragma once

#include <cstdint>

namespace pawpair {

enum class DifficultLevel : int32_t { Normal = 0, Hard = 1, Tutorial = 2 };

}  // namespace pawpair
