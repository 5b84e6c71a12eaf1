#pragma once

#include <any>

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/framework/ui/mono_frame.h"

namespace pawpair {

// The dialog of a won level, opened by the board on the game manager's LEVEL_END, 0.5 s after the
// last pair went. It shows the way to the next reward, which comes every fifth level.
class WinUI : public framework::MonoFrame {
  public:
    static constexpr int kRewardEvery = 5;
    // The level after which the rating popup is offered to a player who has not rated.
    static constexpr int kRatingLevel = 5;

    // Shows the frame with `data`, the LevelEnd of the level just won: what it paid, the rating
    // popup at kRatingLevel, then its progress: (level mod 5) / 5 and "n/5", or, on a reward
    // level, the reward popup over everything, the reward icon hidden and the bar left as built.
    void Show(const std::any& data) override;
    // The next level, then the dialog closes.
    void Continue();
    void Rate();
    void OnShare();
    // Closed only by going on to the next level.
    void OnBackKey() override {}

    engine::WeakRef<engine::GameObject> rewardIcon;
    engine::WeakRef<engine::Image> process;  // fill amount: progress toward the next reward
    engine::WeakRef<engine::Text> info;      // the progress as a count of five, "3/5"
    // What the level paid, "+350", beside the balance; "+0" for a level won before.
    engine::WeakRef<engine::Text> paid;
};

}  // namespace pawpair
