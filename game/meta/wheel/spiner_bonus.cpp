#include "game/meta/wheel/spiner_bonus.h"

#include "game/flow/settings.h"

namespace pawpair {

void CoinBonus::Get() const {
    Settings::AddCoin(value);
}

}  // namespace pawpair
