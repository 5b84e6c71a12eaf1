#pragma once

#include <cstdint>

namespace pawpair {

// Every game is launched in Time; the other modes exist only as stored values.
enum class GameMode : int32_t { Leisure = 0, Time = 1, Challenge = 2, Survival = 3 };

}  // namespace pawpair
