/*
 * Converts event keys to names and back by a linear search through one shared table, so the two
 * directions cannot disagree on a pair.
 */
#include "game/common/event_type.h"

#include <algorithm>
#include <array>
#include <utility>

namespace pawpair {
namespace {

// A new key needs a row here as well as its enumerator. The size is written out: more rows than it
// allows do not compile, while too few would leave pairs with key 0 and an empty name, which a
// lookup of empty text would then find.
constexpr std::array<std::pair<EventType, std::string_view>, 27> kNames{{
    {EventType::NONE, "NONE"},
    {EventType::ON_LANGUAGE_CHANGED, "ON_LANGUAGE_CHANGED"},
    {EventType::GDPR_CHANGED, "GDPR_CHANGED"},
    {EventType::ADS_SDK_INITIALIZED, "ADS_SDK_INITIALIZED"},
    {EventType::INCENTIVIZED_AVAILABILITY_CHANGED, "INCENTIVIZED_AVAILABILITY_CHANGED"},
    {EventType::INCENTIVIZED_EXPIRED, "INCENTIVIZED_EXPIRED"},
    {EventType::INCENTIVIZED_SHOW, "INCENTIVIZED_SHOW"},
    {EventType::INCENTIVIZED_RESULT_COMPLETE, "INCENTIVIZED_RESULT_COMPLETE"},
    {EventType::ADS_AUDIO_START, "ADS_AUDIO_START"},
    {EventType::ADS_AUDIO_FINISHED, "ADS_AUDIO_FINISHED"},
    {EventType::SEARCH_CHANGE, "SEARCH_CHANGE"},
    {EventType::SHUFFE_CHANGE, "SHUFFE_CHANGE"},
    {EventType::REMOVE_BOOM_CHANGED, "REMOVE_BOOM_CHANGED"},
    {EventType::DO_REMOVE_BOOM, "DO_REMOVE_BOOM"},
    {EventType::REVERT_CHANGED, "REVERT_CHANGED"},
    {EventType::TIME_CHANGE, "TIME_CHANGE"},
    {EventType::DO_PAIR, "DO_PAIR"},
    {EventType::DO_PAIR_FIRST, "DO_PAIR_FIRST"},
    {EventType::SFX_CHANGE, "SFX_CHANGE"},
    {EventType::SOUND_CHANGE, "SOUND_CHANGE"},
    {EventType::PET_CHANGED, "PET_CHANGED"},
    {EventType::COIN_CHANED, "COIN_CHANED"},
    {EventType::WHEEL_DONE, "WHEEL_DONE"},
    {EventType::CREATE_BOARD, "CREATE_BOARD"},
    {EventType::SCORE_CHANGED, "SCORE_CHANGED"},
    {EventType::RESET_MAP_NOTICE, "RESET_MAP_NOTICE"},
    {EventType::LEVEL_END, "LEVEL_END"},
}};

}  // namespace

std::string ToString(EventType type) {
    auto entry = std::find_if(kNames.begin(), kNames.end(),
                              [type](const auto& named) { return named.first == type; });
    if (entry == kNames.end()) {
        // A key that has an enumerator but no row in the table ends up here too, without a compile
        // error.
        return std::to_string(static_cast<int32_t>(type));
    }
    return std::string{entry->second};
}

// Numbers are not read back: ToString gives "11" for an unnamed value, yet "11" yields none here,
// so only keys in the table survive the round trip.
std::optional<EventType> EventTypeFromName(std::string_view name) {
    auto entry = std::find_if(kNames.begin(), kNames.end(),
                              [name](const auto& named) { return named.second == name; });
    if (entry == kNames.end()) {
        return std::nullopt;
    }
    return entry->first;
}

}  // namespace pawpair
