/*
 * Makes one button do two things: GetReward grants while `main` is active and starts the close
 * afterwards. Grant draws the rewards, stores them together with clearing the mark set by Show,
 * and then builds the cells through AddCell, so a cell that cannot be made costs the picture and
 * not the reward.
 */
#include "game/presentation/dialogs/reward_popup.h"

#include <string>

#include "engine/core/random_streams.h"
#include "engine/routine/routines.h"
#include "engine/ui/rect_transform.h"
#include "game/audio/sound_manager.h"
#include "game/common/prefs_store.h"
#include "game/common/report.h"
#include "game/flow/settings.h"
#include "game/presentation/dialogs/reward_item.h"

namespace pawpair {

void RewardPopup::Show(const std::any& data) {
    MonoFrame::Show(data);
    Settings::SetGiftKept(1);
    PrefsStore::Save();
}

void RewardPopup::GetReward() {
    // An active `main` means nothing has been granted yet. Grant switches it off before anything
    // else, so a second press cannot grant again.
    if (main && main->activeSelf()) {
        Grant();
        return;
    }
    // The button stays up for the frame the close waits; more presses meanwhile close nothing
    // more.
    if (closing_) {
        return;
    }
    closing_ = true;
    engine::Routines::Start(*this, CloseNextFrame(*this));
}

std::vector<std::shared_ptr<const RewardData>> RewardPopup::GetRewardDatas(
    int32_t count, engine::Rng& random) const {
    std::vector<std::shared_ptr<const RewardData>> drawn;
    if (rewardDatas.empty() || count <= 0) {
        return drawn;
    }
    const auto choices = static_cast<int32_t>(rewardDatas.size());
    for (int32_t i = 0; i < count; ++i) {
        drawn.push_back(rewardDatas[static_cast<size_t>(random.Range(0, choices))]);
    }
    return drawn;
}

void RewardPopup::Grant() {
    main->SetActive(false);
    if (finish) {
        finish->SetActive(true);
    }
    engine::Rng& rules = engine::RandomStreams::Of(*this).rules();
    // The upper bound of Range is exclusive, so this is Range(1, 4) and gives 1, 2 or 3. The count
    // is drawn before the rewards from the same stream; changing that order would change what a
    // seed grants.
    const std::vector<std::shared_ptr<const RewardData>> drawn =
        GetRewardDatas(rules.Range(kFewestRewards, kMostRewards + 1), rules);
    // Granted and forgotten together: a kill keeps the gift to offer or has paid it.
    PrefsStore::WriteTogether([&drawn] {
        for (const auto& reward : drawn) {
            reward->GetBonus();
        }
        Settings::SetGiftKept(0);
    });
    PrefsStore::Save();
    if (drawn.empty()) {
        Report::Warning("RewardPopup::GetReward", "no rewards to draw from");
        if (message) {
            message->SetText(kNothingDrawnText);
        }
        return;
    }
    for (size_t i = 0; i < drawn.size(); ++i) {
        engine::GameObject* cell = AddCell(*drawn[i]);
        if (cell == nullptr || cellSpacing == 0) {
            continue;
        }
        if (auto* rect = cell->GetComponent<engine::RectTransform>()) {
            // Centres the row on 0: three cells get -1, 0 and 1, two get -0.5 and 0.5, which at a
            // spacing of 100 is -50 and 50. `drawn` is not empty here, so the unsigned size() - 1
            // cannot wrap.
            const float offset = static_cast<float>(i) - static_cast<float>(drawn.size() - 1) / 2;
            rect->SetAnchoredPosition({offset * cellSpacing, rect->anchoredPosition().y});
        }
    }
    SoundManager::PlayBoomExplosion();
}

engine::GameObject* RewardPopup::AddCell(const RewardData& reward) {
    if (rewardItemTemplate == nullptr) {
        Report::Error("RewardPopup::GetReward", "no reward cell template");
        return nullptr;
    }
    engine::GameObject* cell = engine::Instantiate(*rewardItemTemplate, parent.Get());
    if (cell == nullptr) {
        return nullptr;
    }
    if (auto* item = cell->GetComponent<RewardItem>()) {
        item->Set(reward.icon);
        item->SetWorth(reward.count);
    } else {
        Report::Error("RewardPopup::GetReward", rewardItemTemplate->path() + " has no RewardItem");
    }
    // Switched on after it is filled, so a template kept inactive does not show an empty cell.
    cell->SetActive(true);
    items.emplace_back(*cell);
    return cell;
}

engine::Routine RewardPopup::CloseNextFrame(engine::WeakRef<RewardPopup> popup) {
    co_await engine::NextFrame();
    if (popup) {
        popup->OnCloseButtonClicked();
    }
}

}  // namespace pawpair
