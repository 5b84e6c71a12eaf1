#include "game/presentation/boosters/reward_data.h"

#include "game/flow/settings.h"

namespace pawpair {

void HintRewardData::GetBonus() const {
    Settings::AddSearch(count);
}

void ShuffleRewardData::GetBonus() const {
    Settings::AddShuffe(count);
}

void RevertRewardData::GetBonus() const {
    Settings::AddRevert(count);
}

void RemoveBoomStepData::GetBonus() const {
    Settings::AddRemoveBoomStep(count);
}

}  // namespace pawpair
