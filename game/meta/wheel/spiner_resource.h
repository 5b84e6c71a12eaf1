#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/rng.h"
#include "game/meta/wheel/spiner_bonus.h"

namespace pawpair {

// The wheel's disc has this many segments, 45 degrees each, in the order of a group's prizes.
inline constexpr int kWheelSegments = 8;
// Spin angles run over the integers from kLowestSpinAngle to -1.
inline constexpr int32_t kLowestSpinAngle = -360;

// The prizes of one wheel layout; the i-th belongs on the wheel's i-th segment.
struct SpinerBonusGroup {
    // The first prize in list order whose range holds `angle`; null when none does.
    const SpinerBonus* GetSpinerBonus(int32_t angle) const;

    // Shared with the wheels that show them, which may outlive a reload of the content.
    std::vector<std::shared_ptr<const SpinerBonus>> spinerBonus;
};

// The wheel's catalogue, read from the data asset "SpinerResource".
class SpinerResource {
  public:
    static constexpr const char* kResourceName = "SpinerResource";
    // Far more than a wheel shows; the bound keeps the load's checks of every prize quick.
    static constexpr size_t kMaxGroups = 32;
    static constexpr size_t kMaxPrizesPerGroup = 64;

    // Loaded on first use and kept for the run; null, with one error line, when it is missing or
    // cannot be read.
    static const SpinerResource* Instance();
    // Whether the catalogue has a group to put on the wheel.
    static bool HasGroups();

    // A group drawn uniformly from `random`; null when there is none.
    const SpinerBonusGroup* GetSpinerBonusGroup(engine::Rng& random) const;

    std::vector<SpinerBonusGroup> spinerBonusGroups;
};

// A group is refused with one error naming it and the reason, unless: it has at least
// kWheelSegments prizes, the first kWheelSegments of them together cover every spin angle, each
// prize has a known kind ("CoinBonus", "PetBonus"), a range within the spin angles with angleMax
// at most angleMin, an icon and a colour ("#RRGGBB"), a coin prize a value from 1 to the 32-bit
// limit, and no prize is listed twice. A document without a "spinerBonusGroups" list is not read.
void from_json(const nlohmann::json& json, SpinerResource& resource);

}  // namespace pawpair
