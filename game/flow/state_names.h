#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "game/common/game_state.h"

namespace pawpair {

// The values of an enumeration that a state machine runs over, in declaration order, with their
// names: a specialisation gives `kStates`, an array of (value, name) pairs. Handler names are made
// from these names, so they must match the enumerators exactly.
template <class TState>
struct StateNames;

template <>
struct StateNames<GameState> {
    static constexpr std::array<std::pair<GameState, std::string_view>, 9> kStates{{
        {GameState::Entry, "Entry"},
        {GameState::LoadSavedGame, "LoadSavedGame"},
        {GameState::StartGame, "StartGame"},
        {GameState::EnterLevel, "EnterLevel"},
        {GameState::EndLevel, "EndLevel"},
        {GameState::Matching, "Matching"},
        {GameState::ResetMap, "ResetMap"},
        {GameState::CreateNextLevel, "CreateNextLevel"},
        {GameState::EndGame, "EndGame"},
    }};
};

}  // namespace pawpair
