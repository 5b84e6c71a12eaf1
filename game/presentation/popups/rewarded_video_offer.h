#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "game/common/game_state.h"

namespace pawpair {

// One use of something for a rewarded video: a booster whose count is 0, the lose dialog's
// revive, the lucky wheel's spin.
struct RewardedVideoOffer {
    // The placement reported to analytics ("Search_Pair", "Revive", ...); none for a video shown
    // without the video reports (the lucky wheel logs its own event).
    std::optional<std::string> placement;
    // True: ask first, "WATCH" / "NO" under "You must see the ad to use it". False: show the
    // video at once (the revive, whose button already says what it costs).
    bool askFirst = true;
    // `apply` belongs to this object and is skipped once it is gone; empty for none.
    engine::WeakRef<engine::Component> owner;
    // `apply` runs only while the running game's level is still in this state when the video has
    // been watched (a replay, the way home or the level's end may come first); none for an offer
    // outside a game.
    std::optional<GameState> levelState;
    std::function<void()> apply;
    // The answer and the title of the popup that says no video is loaded.
    std::string noVideoAnswer = "YES";
    std::string noVideoTitle = "ADS NOT LOAD";
};

// Offers the video. With none loaded it says so (by default "YES" under "ADS NOT LOAD") and
// applies nothing; a video closed early applies nothing either. Returns false, logged, when nothing
// could be offered (no frame stack or popup, no AdsCenter).
bool OfferRewardedVideo(RewardedVideoOffer offer);

}  // namespace pawpair
