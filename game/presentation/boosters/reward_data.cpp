/*
 * Turns the "rewards" list of a JSON asset into shared, read-only reward objects and adds a
 * granted reward to the booster counts kept by Settings. Entries are read one at a time: Fault
 * looks for a reason to refuse an entry, and MakeKind builds those that pass. Both steps use the
 * same MakeKind and CountOf, so an entry without a fault can be built with no further checks.
 */
#include "game/presentation/boosters/reward_data.h"

#include <cstdint>
#include <filesystem>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/resources/content_files.h"
#include "engine/resources/resources.h"
#include "game/common/json_lists.h"
#include "game/common/json_numbers.h"
#include "game/common/report.h"
#include "game/flow/settings.h"

namespace pawpair {
namespace {

// Fills the reward while it is still mutable and returns it as a pointer to const, so its holders
// can share it but not change it.
template <class Kind>
std::shared_ptr<const RewardData> Make(int32_t count, std::string icon) {
    auto reward = std::make_shared<Kind>();
    reward->count = count;
    reward->icon = std::move(icon);
    return reward;
}

// The one place that maps a kind's name to its class; the match is exact, including case. Null
// means an unknown kind, and Fault relies on that, so a branch added here also makes the new kind
// acceptable there.
std::shared_ptr<const RewardData> MakeKind(const std::string& kind, int32_t count,
                                           std::string icon) {
    if (kind == "HintRewardData") {
        return Make<HintRewardData>(count, std::move(icon));
    }
    if (kind == "ShuffleRewardData") {
        return Make<ShuffleRewardData>(count, std::move(icon));
    }
    if (kind == "RevertRewardData") {
        return Make<RevertRewardData>(count, std::move(icon));
    }
    if (kind == "RemoveBoomStepData") {
        return Make<RemoveBoomStepData>(count, std::move(icon));
    }
    return nullptr;
}

// A count of at least 1 that fits the stored 32-bit counts.
std::optional<int32_t> CountOf(const nlohmann::json& value) {
    return WholeNumberIn(value, 1, std::numeric_limits<int32_t>::max());
}

// Why the entry cannot be granted, or none when it can.
std::optional<std::string> Fault(const nlohmann::json& entry) {
    // The checks stop at the first fault, so a refused entry gets a single reason.
    if (!entry.is_object()) {
        return "is not an object";
    }
    const auto kind = entry.find("kind");
    // The order matters: the iterator is dereferenced after the test against end(), and
    // get<std::string>() would throw on a value that is not a string. The reward built here is
    // thrown away; it just tests the name.
    if (kind == entry.end() || !kind->is_string() ||
        MakeKind(kind->get<std::string>(), 1, "") == nullptr) {
        return "has an unknown kind";
    }
    const auto count = entry.find("count");
    if (count == entry.end() || !CountOf(*count)) {
        return "needs a whole count from 1 to " +
               std::to_string(std::numeric_limits<int32_t>::max());
    }
    const auto icon = entry.find("icon");
    if (icon == entry.end() || !icon->is_string() || icon->get<std::string>().empty()) {
        return "has no icon";
    }
    return std::nullopt;
}

}  // namespace

// Nothing marks a reward as used, so calling this twice adds `count` twice; the same holds for the
// other kinds.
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

const RewardResource* RewardResource::Instance() {
    const RewardResource* resource = engine::Resources::LoadData<RewardResource>(kResourceName);
    // A catalogue that is there but unreadable has been reported by Resources, with the reason.
    if (resource == nullptr && engine::DataAssetMissing(kResourceName, ".json")) {
        Report::Error("RewardResource::Instance",
                      std::string{"resource "} + kResourceName + " not found");
    }
    return resource;
}

void from_json(const nlohmann::json& json, RewardResource& resource) {
    const nlohmann::json& rewards =
        CatalogueList(json, "rewards", RewardResource::kMaxRewards, "RewardResource");
    // Reading into a resource that already has rewards replaces them instead of appending.
    resource.rewardDatas.clear();
    for (size_t i = 0; i < rewards.size(); ++i) {
        const nlohmann::json& entry = rewards[i];
        if (std::optional<std::string> fault = Fault(entry)) {
            Report::Error("RewardResource::Instance", "reward " + std::to_string(i) + " " + *fault +
                                                          ", so it is left out: " + entry.dump());
            // `i` keeps counting refused entries, so the reported number is the position in the
            // document. With entry 1 refused, entry 2 ends up at rewardDatas[1].
            continue;
        }
        resource.rewardDatas.push_back(MakeKind(entry.at("kind").get<std::string>(),
                                                *CountOf(entry.at("count")),
                                                entry.at("icon").get<std::string>()));
    }
}

}  // namespace pawpair
