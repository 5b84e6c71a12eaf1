#pragma once

#include <cstdint>

namespace pawpair {

// The states of a level's state machine.
enum class GameState : int32_t {
    Entry = 0,
    LoadSavedGame = 1,
    StartGame = 2,
    EnterLevel = 3,
    EndLevel = 4,
    Matching = 5,
    ResetMap = 6,
    CreateNextLevel = 7,
    EndGame = 8,
};

}  // namespace pawpair
