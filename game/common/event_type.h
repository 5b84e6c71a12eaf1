#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace pawpair {

// The keys of the global event dispatcher. Scene data stores the numbers and listeners configured
// by hand store the names, so neither may change. The comment of each key names the data object
// it is raised with; keys without one carry nothing (an empty object).
enum class EventType : int32_t {
    NONE = 0,  // never raised; registering under it is skipped by name-configured listeners
    ON_LANGUAGE_CHANGED = 1,
    GDPR_CHANGED = 2,
    ADS_SDK_INITIALIZED = 3,
    INCENTIVIZED_AVAILABILITY_CHANGED = 4,
    INCENTIVIZED_EXPIRED = 5,
    INCENTIVIZED_SHOW = 6,
    INCENTIVIZED_RESULT_COMPLETE = 7,
    ADS_AUDIO_START = 8,
    ADS_AUDIO_FINISHED = 9,
    SEARCH_CHANGE = 13,        // int32_t: hint boosters now owned
    SHUFFE_CHANGE = 14,        // int32_t: shuffle boosters now owned
    REMOVE_BOOM_CHANGED = 15,  // int32_t: bomb-removal boosters now owned
    DO_REMOVE_BOOM = 16,
    REVERT_CHANGED = 17,  // int32_t: undo boosters now owned
    TIME_CHANGE = 18,     // int32_t: add-time boosters left in the running game
    DO_PAIR = 19,         // the two removed tile objects, first then second
    DO_PAIR_FIRST = 20,   // the same two tile objects, raised before they move away
    SFX_CHANGE = 21,      // bool: the sound-effects switch
    SOUND_CHANGE = 22,    // bool: the music switch
    PET_CHANGED = 23,
    COIN_CHANED = 24,  // int32_t: the coin balance
    WHEEL_DONE = 25,
    CREATE_BOARD = 26,
    SCORE_CHANGED =
        27,  // int32_t: the score now shown, raised by the board view as it shows a pair
    RESET_MAP_NOTICE = 28,  // bool: a dead board waits for its reshuffle (true), or no longer
    LEVEL_END = 29,         // LevelEnd: a level was won or lost, raised as its dialog opens
};

// The key's name; a number that names no key gives its decimal text.
std::string ToString(EventType type);

// The key with exactly this name (case-sensitive), if any.
std::optional<EventType> EventTypeFromName(std::string_view name);

}  // namespace pawpair
