/*
 * Gives each game mode its fixed name, and falls back to the decimal number for a value outside
 * the enum.
 */
#include "game/common/game_mode.h"

namespace pawpair {

std::string ToString(GameMode mode) {
    switch (mode) {
        case GameMode::Leisure:
            return "Leisure";
        case GameMode::Time:
            return "Time";
        case GameMode::Challenge:
            return "Challenge";
        case GameMode::Survival:
            return "Survival";
    }
    return std::to_string(static_cast<int32_t>(mode));
}

}  // namespace pawpair
