/*
 * Offers a rewarded video and applies its reward under conditions. With no video loaded a notice
 * opens; otherwise the video starts at once or after "WATCH". GuardedApply wraps the reward so
 * that owner and level are checked when the video completes, not when it is offered.
 */
#include "game/presentation/popups/rewarded_video_offer.h"

#include <memory>
#include <utility>

#include "game/common/report.h"
#include "game/flow/game_manager.h"
#include "game/presentation/popups/yes_no_popup.h"
#include "game/services/ads/ads_center.h"
#include "game/services/ads/media.h"

namespace pawpair {
namespace {

constexpr const char* kOrigin = "OfferRewardedVideo";

// The completion as the offer allows it: only while its owner lives and its level is in its state.
std::function<void()> GuardedApply(const RewardedVideoOffer& offer) {
    // Weak references only: the video may outlive the scene that offered it.
    engine::WeakRef<GameManager> game;
    // If a level state is required but no game runs now, the reference stays empty and the
    // completion applies nothing.
    if (offer.levelState) {
        if (GameManager* running = GameManager::Instance()) {
            game = *running;
        }
    }
    // Noted now, since later an empty reference could mean either that no owner was given or that
    // the owner is gone.
    const bool hasOwner = static_cast<bool>(offer.owner);
    return [offer, game, hasOwner] {
        if (hasOwner && !offer.owner) {
            return;
        }
        if (offer.levelState && (!game || game->state() != *offer.levelState)) {
            return;
        }
        if (offer.apply) {
            offer.apply();
        }
    };
}

bool ShowVideo(const RewardedVideoOffer& offer) {
    if (!offer.placement) {
        Media::Show(Ads::Type::Rewarded, GuardedApply(offer), nullptr);
        return true;
    }
    AdsCenter* ads = AdsCenter::Instance();
    if (ads == nullptr) {
        Report::Error(kOrigin, "no AdsCenter to show " + *offer.placement);
        return false;
    }
    ads->ShowReward(*offer.placement, GuardedApply(offer), nullptr);
    return true;
}

}  // namespace

bool OfferRewardedVideo(RewardedVideoOffer offer) {
    if (!Media::RewardedLoaded()) {
        // No text for the second answer hides its button. True here means that the notice opened,
        // not a video.
        return YesNoPopup::Ask(
            {offer.noVideoAnswer, std::nullopt, offer.noVideoTitle, nullptr, nullptr});
    }
    if (!offer.askFirst) {
        return ShowVideo(offer);
    }
    // The question is answered after this function returns, so the action shares ownership of the
    // offer.
    auto shared = std::make_shared<RewardedVideoOffer>(std::move(offer));
    return YesNoPopup::Ask({"WATCH", "NO", "You must see the ad to use it",
                            [shared] { ShowVideo(*shared); }, nullptr});
}

}  // namespace pawpair
