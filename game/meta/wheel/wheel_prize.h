#pragma once

#include <string>

#include "game/meta/wheel/spiner_bonus.h"

namespace pawpair {

// The prize of a spin under way, kept in the profile store from the draw until it is granted, so
// that a spin cut short (the game killed or closed, the scene left) still pays the video it cost:
// the next home screen grants it and starts the cooldown then.
class WheelPrize {
  public:
    static constexpr const char* kPendingKey = "WHEEL_PENDING_PRIZE";
    // What a pet prize says when no pet is left to win.
    static constexpr const char* kEveryPetOwned = "Every pet is yours";

    static void Keep(const SpinerBonus& prize);
    // Grants `prize`, forgets the kept one and starts the wheel's cooldown, in one write of the
    // store, so that a kill keeps all three or none. Returns what the player won, as the wheel
    // announces it: "+80 coins", "New pet: Whiskers", or that every pet is owned already.
    static std::string Grant(const SpinerBonus& prize);
    // Grants a kept prize, as Grant does; false when none is kept. One that cannot be read is
    // dropped with an error.
    static bool GrantKept();
};

}  // namespace pawpair
