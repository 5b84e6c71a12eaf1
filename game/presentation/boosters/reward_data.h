#pragma once

#include <cstdint>
#include <string>

namespace pawpair {

// A reward the reward popup can hand out: boosters added to a stored count, shown with `icon` (a
// sprite name).
class RewardData {
  public:
    virtual ~RewardData() = default;

    // Adds the reward to the profile; the count's change event fires, so its label updates.
    virtual void GetBonus() const = 0;

    std::string icon;
};

class HintRewardData final : public RewardData {
  public:
    void GetBonus() const override;
    int32_t count = 0;
};

class ShuffleRewardData final : public RewardData {
  public:
    void GetBonus() const override;
    int32_t count = 0;
};

class RevertRewardData final : public RewardData {
  public:
    void GetBonus() const override;
    int32_t count = 0;
};

class RemoveBoomStepData final : public RewardData {
  public:
    void GetBonus() const override;
    int32_t count = 0;
};

}  // namespace pawpair
