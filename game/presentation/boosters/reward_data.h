#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace pawpair {

// A reward the reward popup can hand out: `count` boosters added to a stored count, shown with
// `icon` (a sprite name).
class RewardData {
  public:
    virtual ~RewardData() = default;

    // Adds the reward to the profile; the count's change event fires, so its label updates.
    virtual void GetBonus() const = 0;

    std::string icon;
    int32_t count = 0;
};

class HintRewardData final : public RewardData {
  public:
    void GetBonus() const override;
};

class ShuffleRewardData final : public RewardData {
  public:
    void GetBonus() const override;
};

class RevertRewardData final : public RewardData {
  public:
    void GetBonus() const override;
};

class RemoveBoomStepData final : public RewardData {
  public:
    void GetBonus() const override;
};

// The rewards the reward popup draws from, read from the data asset "RewardData". Each entry
// names its kind by class name ("HintRewardData", ...), a count of at least 1 and an icon.
class RewardResource {
  public:
    static constexpr const char* kResourceName = "RewardData";
    // The reward popup draws from these; it shows a few at a time.
    static constexpr size_t kMaxRewards = 16;

    // The catalogue, loaded on first use and kept for the run; null, with one error line, when it
    // is missing or cannot be read.
    static const RewardResource* Instance();

    // Shared with the popups that hand them out, which may outlive a reload of the content.
    std::vector<std::shared_ptr<const RewardData>> rewardDatas;
};

// An entry of an unknown kind, with a count below 1 (or not a 32-bit integer) or without an icon
// is refused with one error naming it; the others are kept. A document without a "rewards" list
// is not read at all.
void from_json(const nlohmann::json& json, RewardResource& resource);

}  // namespace pawpair
