#pragma once

#include <any>

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/framework/ui/mono_frame.h"

namespace pawpair {

// The dialog of a won level, opened by the board 0.5 s after the last pair went. It shows the
// way to the next reward, which comes every fifth level.
class WinUI : public framework::MonoFrame {
  public:
    static constexpr int kRewardEvery = 5;
    // The level after which the rating popup is offered to a player who has not rated.
    static constexpr int kRatingLevel = 5;

    // Shows the frame and what the level paid, offers the rating popup at kRatingLevel, then the
    // progress of the level just won: (level mod 5) / 5 and "n/5", or, on a reward level, opens the
    // reward popup over everything, hides the reward icon and leaves the bar as built.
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
