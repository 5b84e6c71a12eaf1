/*
 * Maps difficulty values to fixed texts: a name for each value, and the name of the game it plays.
 */
#include "game/common/difficult_level.h"

namespace pawpair {

// Analytics dashboards count levels under these names ("Level_Hard_3"): never renamed.
std::string ToString(DifficultLevel level) {
    switch (level) {
        case DifficultLevel::Normal:
            return "Normal";
        case DifficultLevel::Hard:
            return "Hard";
        case DifficultLevel::Tutorial:
            return "Tutorial";
    }
    // Reached only by a number that matches no enumerator: 7 gives "7". Having no default case
    // lets compilers warn about a forgotten one.
    return std::to_string(static_cast<int32_t>(level));
}

std::string GameName(DifficultLevel level) {
    switch (level) {
        case DifficultLevel::Normal:
        case DifficultLevel::Tutorial:
            return "mini";
        case DifficultLevel::Hard:
            return "classic";
    }
    return "unknow";
}

}  // namespace pawpair
