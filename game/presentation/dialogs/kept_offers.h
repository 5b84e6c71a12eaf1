#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "game/framework/ui/stack_ui.h"

namespace pawpair {

// Opens again, as the game screen is made, what a game closed at a reward level left unanswered:
// the rating prompt (unless the player has rated since) and over it the reward popup with the gift
// this way of playing still has to grant, stacked as the win opened them. The player meets them
// before the level that follows, which stands paused beneath.
class KeptOffers final : public engine::Component {
  public:
    // The scene's frame stack.
    engine::WeakRef<framework::StackUI> stack;

  protected:
    void Awake() override;
};

}  // namespace pawpair
