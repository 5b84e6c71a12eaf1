#pragma once

#include <cstdint>
#include <string>

#include "engine/sdk/analytics/analytics_sdk.h"
#include "game/common/difficult_level.h"

namespace pawpair {

// What the game reports about play, to the two analytics services of the current world's
// engine::RunServices: the event-analytics SDK (events with parameter maps, buffered) and the
// engine's analytics service (custom events by name). Every report is fire-and-forget: with no
// world, no service installed, or a service that throws, the report is dropped and the game goes
// on. A throwing service is logged as a warning the first time only in each world, so a broken
// SDK cannot flood the log. Main thread only.
//
// Callers use the typed events below rather than building names and parameters themselves.
class Analytics {
  public:
    enum class Send {
        Buffered,
        // Also asks the event-analytics SDK to send everything it has buffered, this event
        // included.
        Now,
    };
    enum class RatePlacement { WinPopup, PausePopup, RatePopup, LosePopup };
    enum class BoosterResult { Hint, Shuffe, Revert };

    // To the event-analytics SDK.
    static void LogEvent(const std::string& message, const engine::EventParameters& eventdata,
                         Send send = Send::Buffered);
    // To the engine's analytics service, with no parameters.
    static void LogEvent(const std::string& name);
    // To the engine's analytics service, with the single parameter parameterName -> data.
    static void LogEventString(const std::string& name, const std::string& parameterName,
                               const std::string& data);

    // "mini" for Normal and Tutorial, "classic" for Hard, "unknow" for any other value.
    static std::string GameName(DifficultLevel difficulty);
    // 1 while the platform reports a network connection; 0 when it reports none or no platform is
    // installed.
    static int32_t Connection();
    // "Level_" + the difficulty's name + "_" + level: "Level_Hard_7".
    static std::string LevelParameterName(DifficultLevel difficulty, int32_t level);

    // A board has been laid out: game name + "_level_start" with "level" (0 on the tutorial), sent
    // at once.
    static void LevelStart(DifficultLevel difficulty, int32_t level);
    // A level's dialog opens: game name + "_level_finish" with "level" and "result" ("Win" or
    // "Lose"), sent at once. The tutorial reports level 0 and stays buffered.
    static void LevelFinish(DifficultLevel difficulty, int32_t level, bool win);
    // The level state machine entered EndLevel or EndGame: "Win" or "Lose" to the engine's
    // service, the remaining seconds in their shortest text form under LevelParameterName.
    static void Win(DifficultLevel difficulty, int32_t level, float remainTime);
    static void Lose(DifficultLevel difficulty, int32_t level, float remainTime);

    // A rate button was pressed: "rate_us" with the app's version as "show_reason".
    static void RateUs(RatePlacement placement);
    // A booster button was pressed and its own precondition held.
    static void Booster(BoosterResult result);
    // A rewarded video was requested at `placement` ("Revive", "Search_Pair", "Shuffle",
    // "revert"); `connection` as Connection() gave it at the request, so that the watch report of
    // the same video carries the same value.
    static void VideoAdsAvailable(const std::string& placement, bool available, int32_t connection);
    // That video earned its reward (`watched`) or its fail callback ran.
    static void VideoAdsWatch(const std::string& placement, int32_t connection, bool watched);

    // The home screen's game buttons (Normal, Hard) and its pet shop.
    static void MiniGame();
    static void ClassicGame();
    static void OpenShopPet();
    // A pet was unlocked: "Buy_" + its id.
    static void BuyPet(const std::string& petId);
    // The lucky wheel starts a spin.
    static void WatchVideoWheel();
};

}  // namespace pawpair
