#pragma once

#include <cstdint>

#include "game/level/wallet.h"

namespace pawpair {

// The game's booster counts: the hint, shuffle and undo counts of the player's profile (Settings,
// whose writes raise SEARCH_CHANGE, SHUFFE_CHANGE and REVERT_CHANGED), and the extra-time count of
// the running game, whose writes raise TIME_CHANGE.
class ProfileWallet final : public Wallet {
  public:
    int32_t Count(Booster booster) const override;

    int32_t TimeNum() const { return timeNum_; }
    void SetTimeNum(int32_t value);

  protected:
    void Take(Booster booster) override;

  private:
    int32_t timeNum_ = 0;
};

}  // namespace pawpair
