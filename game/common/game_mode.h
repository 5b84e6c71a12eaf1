#pragma once

#include <cstdint>
#include <string>

namespace pawpair {

// Every game is launched in Time; the other modes exist only as stored values.
enum class GameMode : int32_t { Leisure = 0, Time = 1, Challenge = 2, Survival = 3 };

// The value's name ("Time"); a number without a name gives its decimal text. Stored keys are
// built from it (the best score of Time on Normal lives under TimeNormal), so names never change.
std::string ToString(GameMode mode);

}  // namespace pawpair
