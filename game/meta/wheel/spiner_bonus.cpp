#include "game/meta/wheel/spiner_bonus.h"

#include <vector>

#include "engine/core/random_streams.h"
#include "game/flow/settings.h"
#include "game/meta/pets/pet_resource.h"

namespace pawpair {

void CoinBonus::Get() const {
    Settings::AddCoin(value);
}

void PetBonus::Get() const {
    const std::vector<PetData*> locked = PetResource::Instance().GetPetLockDatas();
    if (locked.empty()) {
        return;
    }
    const int32_t count = static_cast<int32_t>(locked.size());
    // A prize has no object of its own: the current world's, at the wheel or at the home screen
    // that grants a kept prize.
    engine::Rng& rules = engine::RandomStreams::Current().rules();
    locked[static_cast<size_t>(rules.Range(0, count))]->Unlock(true);
}

}  // namespace pawpair
