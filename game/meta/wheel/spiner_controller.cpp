/*
 * Draws the wheel's prizes, gives a spin for a watched video and plays it out. Start draws the
 * group and fills the segments; Run offers the video, whose reward calls RandomRotation to pick an
 * angle and its prize, keep the prize and start Rotation. Rotation turns the disc, grants the
 * prize, closes the frame and sends WHEEL_DONE. No spin begins without spinerBonusGroup, and
 * running blocks another until the turn and its pause are over.
 */
#include "game/meta/wheel/spiner_controller.h"

#include <algorithm>
#include <any>

#include "engine/core/math.h"
#include "engine/core/random_streams.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/routine/routines.h"
#include "engine/tween/ease.h"
#include "game/audio/sound_manager.h"
#include "game/common/report.h"
#include "game/framework/event_dispatcher.h"
#include "game/meta/wheel/wheel_prize.h"
#include "game/meta/wheel/wheel_ui.h"
#include "game/presentation/popups/rewarded_video_offer.h"
#include "game/services/ads/media.h"
#include "game/services/analytics.h"

namespace pawpair {

const std::vector<std::shared_ptr<const SpinerBonus>>& SpinerController::SpinerBonus() const {
    // The method's name hides the type inside this class, hence the namespace. The empty list is
    // static because the method returns a reference.
    static const std::vector<std::shared_ptr<const pawpair::SpinerBonus>> none;
    return spinerBonusGroup ? spinerBonusGroup->spinerBonus : none;
}

void SpinerController::Start() {
    const SpinerResource* resource = SpinerResource::Instance();
    engine::Rng& rules = engine::RandomStreams::Of(*this).rules();
    if (const SpinerBonusGroup* group =
            resource != nullptr ? resource->GetSpinerBonusGroup(rules) : nullptr) {
        spinerBonusGroup = *group;
    }
    Initialize();
    if (engine::Text* label = prizeText.Get()) {
        label->gameObject().SetActive(false);
    }
    if (!spinerBonusGroup) {
        Report::Warning("SpinerController::Start", "no prize group to put on the wheel");
        if (framework::RippleButton* spin = button.Get()) {
            spin->interactable = false;
        }
    }
}

void SpinerController::Initialize() {
    const auto& prizes = SpinerBonus();
    // The shorter list sets the count: with eight segments and six prizes, the last two segments
    // are left as built.
    for (size_t i = 0; i < spinerItems.size() && i < prizes.size(); ++i) {
        if (SpinerItem* item = spinerItems[i].Get()) {
            item->Initialize(prizes[i]);
        }
    }
}

void SpinerController::Run() {
    if (running || !spinerBonusGroup) {
        return;
    }
    RewardedVideoOffer offer;
    // No placement: the spin is reported by its own event, not by the video reports.
    offer.askFirst = false;
    offer.owner = *this;
    // The reward may come after the wheel is gone; the weak reference is then empty and nothing is
    // drawn.
    offer.apply = [wheel = engine::WeakRef<SpinerController>{*this}] {
        if (SpinerController* live = wheel.Get()) {
            live->RandomRotation();
        }
    };
    offer.noVideoAnswer = "Yes";
    offer.noVideoTitle = "Ads not load!";
    OfferRewardedVideo(std::move(offer));
}

void SpinerController::RandomRotation() {
    // Checked again, since running is set only once Rotation begins, and another offer may have
    // been taken before that.
    if (running || !spinerBonusGroup) {
        return;
    }
    const int32_t angle = engine::RandomStreams::Of(*this).rules().Range(kLowestSpinAngle, 0);
    const pawpair::SpinerBonus* won = spinerBonusGroup->GetSpinerBonus(angle);
    const auto& prizes = SpinerBonus();
    // GetSpinerBonus gives a bare pointer; the search finds the shared pointer to the same object,
    // which spinerBonus can then hold.
    const auto prize = std::find_if(prizes.begin(), prizes.end(),
                                    [won](const auto& shown) { return shown.get() == won; });
    if (prize == prizes.end()) {
        Report::Error("SpinerController::RandomRotation",
                      "no prize covers the angle " + std::to_string(angle));
        return;
    }
    spinerBonus = *prize;
    // Stays empty if no segment shows the prize; the wheel then turns and pays as usual, and only
    // the segment's mark is left out.
    engine::WeakRef<SpinerItem> item;
    for (const engine::WeakRef<SpinerItem>& segment : spinerItems) {
        if (segment && segment->spinerBonus == spinerBonus) {
            item = segment;
            break;
        }
    }
    drawnAngle_ = angle;
    // Paid for: from here a spin cut short still pays at the next home screen.
    WheelPrize::Keep(*spinerBonus);
    engine::Routines::Start(*this, Rotation(item, angle));
    if (framework::RippleButton* spin = button.Get()) {
        spin->gameObject().SetActive(false);
    }
    Analytics::LogEvent("Watch_Video_Wheel");
}

engine::Routine SpinerController::Rotation(engine::WeakRef<SpinerItem> item, int32_t angle) {
    running = true;
    // The reward may come while the video is still on the screen: the turn is for the player to
    // watch, so it starts once the video has closed.
    co_await engine::WaitUntil([] { return !Media::Showing(); });
    SoundManager::PlayPrizeWheel();
    // An angle of -90 gives 2520 + 90 = 2610 degrees: seven turns and a quarter.
    const float target = TargetRotation(angle);
    // Unscaled, so that the wheel turns whatever the game's time scale. The ease reaches 1 in
    // float a few frames early; the turn ends when its five seconds have.
    double elapsed = 0;
    bool ended = false;
    while (!ended) {
        co_await engine::NextFrame();
        elapsed += engine::Time::unscaledDeltaTime();
        ended = engine::HasElapsed(elapsed, kSpinSeconds);
        // Halfway, at 2.5 s, OutQuint gives 1 - 0.5^5 = 0.96875, about 2528 of 2610 degrees. The
        // last pass uses exactly 1, so the disc stops on the target however long the final frame
        // was.
        const float t = ended ? 1
                              : engine::Evaluate(engine::Ease::OutQuint,
                                                 static_cast<float>(elapsed / kSpinSeconds));
        if (engine::GameObject* disc = main.Get()) {
            disc->transform().SetLocalEulerAngles({0, 0, engine::Lerp(0.0f, target, t)});
        }
    }
    if (SpinerItem* segment = item.Get()) {
        segment->Collect();
    }
    Announce(WheelPrize::Grant(*spinerBonus));
    SoundManager::PlayBonus();
    co_await engine::WaitSeconds(kPauseSeconds);
    // Cleared before the close; the event that follows reads no member of the wheel, and its
    // listeners find running already false.
    running = false;
    CloseFrame();
    framework::EventDispatcher::Instance().Dispatch(EventType::WHEEL_DONE, std::any{});
}

void SpinerController::Announce(const std::string& won) {
    if (engine::Text* label = prizeText.Get()) {
        label->SetText(won);
        label->gameObject().SetActive(true);
    }
}

// Goes up from the wheel's own object through its parents and closes the nearest WheelUI; with
// none, nothing happens.
void SpinerController::CloseFrame() {
    for (engine::Transform* node = &transform(); node != nullptr; node = node->parent()) {
        if (WheelUI* frame = node->gameObject().GetComponent<WheelUI>()) {
            frame->OnCloseButtonClicked();
            return;
        }
    }
}

}  // namespace pawpair
