// The catalogue of events the game reports: names, parameter names and value types are what the
// analytics dashboards count on, so none of them may change.

#include <string>

#include "engine/core/build_info.h"
#include "game/common/float_text.h"
#include "game/services/analytics.h"

namespace pawpair {
namespace {

// Each enumerator returns inside the switch, so the last line serves only a value outside the
// enum. Without a `default`, compilers can warn when a new enumerator has no text.
const char* RatePlacementText(Analytics::RatePlacement placement) {
    switch (placement) {
        case Analytics::RatePlacement::WinPopup:
            return "win_popup";
        case Analytics::RatePlacement::PausePopup:
            return "pause_popup";
        case Analytics::RatePlacement::RatePopup:
            return "rate_popup";
        case Analytics::RatePlacement::LosePopup:
            return "lose_popup";
    }
    return "unknow";
}

const char* BoosterResultText(Analytics::BoosterResult result) {
    switch (result) {
        case Analytics::BoosterResult::Hint:
            return "hint";
        case Analytics::BoosterResult::Shuffe:
            return "shuffe";
        case Analytics::BoosterResult::Revert:
            return "revert";
    }
    return "unknow";
}

}  // namespace

std::string Analytics::GameName(DifficultLevel difficulty) {
    // The full qualification matters: a plain GameName here would find this member first and call
    // itself without end.
    return ::pawpair::GameName(difficulty);
}

// The level is used as given, even for the tutorial, unlike LevelStart and LevelFinish, which
// report 0 there.
std::string Analytics::LevelParameterName(DifficultLevel difficulty, int32_t level) {
    return "Level_" + ToString(difficulty) + "_" + std::to_string(level);
}

// Hard level 7 sends "classic_level_start" with 7; the tutorial sends "mini_level_start" with 0,
// whatever `level` holds. The level goes out as a number, not as text.
void Analytics::LevelStart(DifficultLevel difficulty, int32_t level) {
    const int32_t reported = difficulty == DifficultLevel::Tutorial ? 0 : level;
    LogEvent(GameName(difficulty) + "_level_start", {{"level", reported}}, Send::Now);
}

// Losing Hard level 7 sends "classic_level_finish" with level 7 and "Lose". Only the tutorial's
// finish waits in the buffer; its start is sent at once.
void Analytics::LevelFinish(DifficultLevel difficulty, int32_t level, bool win) {
    const bool tutorial = difficulty == DifficultLevel::Tutorial;
    LogEvent(GameName(difficulty) + "_level_finish",
             {{"level", tutorial ? 0 : level}, {"result", win ? "Win" : "Lose"}},
             tutorial ? Send::Buffered : Send::Now);
}

// The difficulty and level are in the parameter's name and the time is its value, so each level
// has a parameter of its own, such as "Level_Hard_7".
void Analytics::Win(DifficultLevel difficulty, int32_t level, float remainTime) {
    LogEventString("Win", LevelParameterName(difficulty, level), FloatToText(remainTime));
}

void Analytics::Lose(DifficultLevel difficulty, int32_t level, float remainTime) {
    LogEventString("Lose", LevelParameterName(difficulty, level), FloatToText(remainTime));
}

// `rate_result` is the same text on every press, so within one app version only `placement` tells
// the events apart.
void Analytics::RateUs(RatePlacement placement) {
    LogEvent("rate_us", {{"show_reason", std::string{engine::AppVersion()}},
                         {"placement", RatePlacementText(placement)},
                         {"rate_result", "unknow"}});
}

void Analytics::Booster(BoosterResult result) {
    LogEvent("booster", {{"result", BoosterResultText(result)}});
}

void Analytics::VideoAdsAvailable(const std::string& placement, bool available,
                                  int32_t connection) {
    LogEvent("video_ads_available", {{"ad_type", "Rewarded"},
                                     {"placement", placement},
                                     {"result", available ? "success" : "not_available"},
                                     {"connection", connection}});
}

// Uses the same `ad_type`, `placement` and `connection` keys as VideoAdsAvailable, so the two
// reports of one video can be compared.
void Analytics::VideoAdsWatch(const std::string& placement, int32_t connection, bool watched) {
    LogEvent("video_ads_watch", {{"ad_type", "Rewarded"},
                                 {"placement", placement},
                                 {"result", watched ? "Watched" : "Close"},
                                 {"connection", connection}});
}

// A single argument picks the LogEvent overload for the engine's analytics service, so this event
// does not pass through the event-analytics SDK or its buffer. The four reports below do the same.
void Analytics::MiniGame() {
    LogEvent("MiniGame");
}

void Analytics::ClassicGame() {
    LogEvent("ClassicGame");
}

void Analytics::OpenShopPet() {
    LogEvent("Open_Shop_Pet");
}

// The id is part of the event name, so each pet is counted as its own event: the id "cat" gives
// "Buy_cat".
void Analytics::BuyPet(const std::string& petId) {
    LogEvent("Buy_" + petId);
}

void Analytics::WatchVideoWheel() {
    LogEvent("Watch_Video_Wheel");
}

}  // namespace pawpair
