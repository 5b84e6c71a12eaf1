#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/rng.h"
#include "engine/resources/resources.h"
#include "engine/routine/routine.h"
#include "engine/ui/text.h"
#include "game/framework/ui/mono_frame.h"
#include "game/presentation/boosters/reward_data.h"

namespace pawpair {

// The popup of every fifth level won, with a single button. The first press draws one to three
// rewards (from the world's rules stream), grants them at once and shows their icons; the second
// closes the popup a frame later. The gift is kept in the profile of the way of playing
// (Settings::GiftKept) from the moment the popup opens until it is granted, so that a game closed
// before the press offers it again at the next start of that way of playing (KeptOffers).
class RewardPopup : public framework::MonoFrame {
  public:
    static constexpr int32_t kFewestRewards = 1;
    static constexpr int32_t kMostRewards = 3;
    // Shown in `message` when there was nothing to draw from.
    static constexpr const char* kNothingDrawnText = "No reward this time";

    // Shows the frame and keeps its gift, flushed.
    void Show(const std::any& data) override;
    // The popup's button.
    void GetReward();
    // Its one button both grants and closes.
    void OnBackKey() override {}
    // `count` rewards drawn uniformly from rewardDatas with `random`, with repetition; empty when
    // there is nothing to draw from.
    std::vector<std::shared_ptr<const RewardData>> GetRewardDatas(int32_t count,
                                                                  engine::Rng& random) const;

    std::vector<std::shared_ptr<const RewardData>> rewardDatas;
    // One reward cell, carrying a RewardItem.
    const engine::Template* rewardItemTemplate = nullptr;
    engine::WeakRef<engine::GameObject> main;    // before the rewards
    engine::WeakRef<engine::GameObject> finish;  // the rewards granted
    engine::WeakRef<engine::GameObject> parent;  // where the cells go
    // Says so in the finish state when nothing was drawn; may be left empty.
    engine::WeakRef<engine::Text> message;
    // Horizontal distance between the centres of neighbouring cells, which stand in a row centred
    // on `parent`; 0 leaves every cell where its template puts it.
    float cellSpacing = 0;
    std::vector<engine::WeakRef<engine::GameObject>> items;

  private:
    void Grant();
    engine::GameObject* AddCell(const RewardData& reward);
    static engine::Routine CloseNextFrame(engine::WeakRef<RewardPopup> popup);

    bool closing_ = false;
};

}  // namespace pawpair
