/*
 * Turns the wheel's JSON catalogue into prize groups and finds the prize that holds a spin angle.
 * from_json hands each listed group to ReadGroup, which has MakePrize build its prizes in order
 * and then tries the spin angles on the first eight. A fault travels back as text, is reported
 * with the group's index and costs only that group, so what from_json stores has passed the
 * checks. Instance fetches the loaded catalogue for HasGroups, while GetSpinerBonusGroup draws
 * from the groups that were kept.
 */
#include "game/meta/wheel/spiner_resource.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/resources/content_files.h"
#include "engine/resources/resources.h"
#include "game/common/json_lists.h"
#include "game/common/json_numbers.h"
#include "game/common/report.h"

namespace pawpair {
namespace {

constexpr const char* kOrigin = "SpinerResource::Instance";

// An absent field and a value that WholeNumberIn turns down both come back as nullopt, so callers
// need a single test for either.
std::optional<int32_t> FieldIn(const nlohmann::json& entry, const char* name, int32_t lowest,
                               int32_t highest) {
    const auto field = entry.find(name);
    return field == entry.end() ? std::nullopt : WholeNumberIn(*field, lowest, highest);
}

// Returns -1 for a character that is no hex digit, which ColorOf can tell apart from a real 0.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

// "#RRGGBB".
std::optional<engine::Color> ColorOf(const nlohmann::json& value) {
    if (!value.is_string()) {
        return std::nullopt;
    }
    const std::string text = value.get<std::string>();
    // The length test guards the loop below, whose highest index is 2 + 2 * 2 = 6.
    if (text.size() != 7 || text[0] != '#') {
        return std::nullopt;
    }
    float channels[3];
    for (int i = 0; i < 3; ++i) {
        const int high = HexDigit(text[1 + 2 * i]);
        const int low = HexDigit(text[2 + 2 * i]);
        if (high < 0 || low < 0) {
            return std::nullopt;
        }
        // "#FF8000" gives 255, 128 and 0, so the channels are 1.0, about 0.502 and 0.
        channels[i] = static_cast<float>(high * 16 + low) / 255.0f;
    }
    return engine::Color{channels[0], channels[1], channels[2], 1};
}

// The prize an entry describes, or why it describes none.
struct ReadPrize {
    // Null exactly when `fault` holds a reason; ReadGroup tests this pointer and not the text.
    std::shared_ptr<SpinerBonus> prize;
    std::string fault;
};

ReadPrize MakePrize(const nlohmann::json& entry) {
    if (!entry.is_object()) {
        return {nullptr, "is not an object"};
    }
    const auto kind = entry.find("kind");
    // A missing kind or one that is no string becomes an empty name, so it ends in the "unknown
    // kind" branch instead of throwing a type error.
    const std::string kindName =
        kind != entry.end() && kind->is_string() ? kind->get<std::string>() : std::string{};
    std::shared_ptr<SpinerBonus> prize;
    if (kindName == "CoinBonus") {
        const std::optional<int32_t> value =
            FieldIn(entry, "value", 1, std::numeric_limits<int32_t>::max());
        if (!value) {
            return {nullptr, "needs a whole value from 1 to " +
                                 std::to_string(std::numeric_limits<int32_t>::max())};
        }
        auto coins = std::make_shared<CoinBonus>();
        coins->value = *value;
        prize = coins;
    } else if (kindName == "PetBonus") {
        prize = std::make_shared<PetBonus>();
    } else {
        return {nullptr, "has an unknown kind"};
    }
    // The angles are negative, so angleMin is the end nearer zero: the first of eight equal
    // segments has angleMin -1 and angleMax -45.
    const std::optional<int32_t> upper = FieldIn(entry, "angleMin", kLowestSpinAngle, -1);
    const std::optional<int32_t> lower = FieldIn(entry, "angleMax", kLowestSpinAngle, -1);
    if (!upper || !lower || *lower > *upper) {
        return {nullptr, "needs angleMax up to angleMin, whole numbers from " +
                             std::to_string(kLowestSpinAngle) + " to -1"};
    }
    const auto icon = entry.find("icon");
    if (icon == entry.end() || !icon->is_string() || icon->get<std::string>().empty()) {
        return {nullptr, "has no icon"};
    }
    const auto color = entry.find("color");
    const std::optional<engine::Color> amountColor =
        color == entry.end() ? std::nullopt : ColorOf(*color);
    if (!amountColor) {
        return {nullptr, "has no colour \"#RRGGBB\""};
    }
    prize->angleMin = *upper;
    prize->angleMax = *lower;
    prize->icon = icon->get<std::string>();
    prize->color = *amountColor;
    return {prize, {}};
}

// The group an entry describes, or why it cannot go on the wheel.
std::optional<std::string> ReadGroup(const nlohmann::json& entry, SpinerBonusGroup& group) {
    // An entry that is no object takes the same way out as a missing key, and end() is never
    // dereferenced.
    const auto list = entry.is_object() ? entry.find("spinerBonus") : entry.end();
    if (list == entry.end() || !list->is_array()) {
        return "has no \"spinerBonus\" list";
    }
    if (list->size() < static_cast<size_t>(kWheelSegments)) {
        return "has " + std::to_string(list->size()) + " prizes for the wheel's " +
               std::to_string(kWheelSegments) + " segments";
    }
    // Checked before the loop, whose pairwise comparison grows with the square of the list: 64
    // prizes need at most 64 * 63 / 2 = 2016 comparisons.
    if (list->size() > SpinerResource::kMaxPrizesPerGroup) {
        return "has " + std::to_string(list->size()) + " prizes, more than " +
               std::to_string(SpinerResource::kMaxPrizesPerGroup);
    }
    for (size_t i = 0; i < list->size(); ++i) {
        for (size_t earlier = 0; earlier < i; ++earlier) {
            // Whole JSON values are compared, so two prizes that differ only in their icon are not
            // duplicates. The message names the later of the two.
            if ((*list)[earlier] == (*list)[i]) {
                return "lists prize " + std::to_string(i) + " twice";
            }
        }
        ReadPrize read = MakePrize((*list)[i]);
        if (!read.prize) {
            return "prize " + std::to_string(i) + " " + read.fault;
        }
        // A fault in a later prize leaves `group` partly filled; from_json then discards it.
        group.spinerBonus.push_back(std::move(read.prize));
    }
    // What the wheel shows must win every angle.
    const SpinerBonusGroup shown{
        {group.spinerBonus.begin(), group.spinerBonus.begin() + kWheelSegments}};
    // Only the first eight prizes are tried, because a ninth that spans -360 to -1 would otherwise
    // hide a gap between them. The scan starts at -360 and names the first angle it finds
    // uncovered.
    for (int32_t angle = kLowestSpinAngle; angle <= -1; ++angle) {
        if (shown.GetSpinerBonus(angle) == nullptr) {
            return "leaves the angle " + std::to_string(angle) + " to no prize on the wheel";
        }
    }
    return std::nullopt;
}

}  // namespace

const SpinerBonus* SpinerBonusGroup::GetSpinerBonus(int32_t angle) const {
    for (const std::shared_ptr<const SpinerBonus>& prize : spinerBonus) {
        // Both ends belong to the range: -45 still falls in -1 to -45, and -46 goes to the next
        // segment.
        if (prize->angleMax <= angle && angle <= prize->angleMin) {
            return prize.get();
        }
    }
    return nullptr;
}

const SpinerResource* SpinerResource::Instance() {
    const SpinerResource* resource = engine::Resources::LoadData<SpinerResource>(kResourceName);
    // A catalogue that is there but unreadable has been reported by Resources, with the reason.
    if (resource == nullptr && engine::DataAssetMissing(kResourceName, ".json")) {
        Report::Error(kOrigin, std::string{"resource "} + kResourceName + " not found");
    }
    return resource;
}

bool SpinerResource::HasGroups() {
    const SpinerResource* resource = Instance();
    // A catalogue can load and still have no group, when each one was refused.
    return resource != nullptr && !resource->spinerBonusGroups.empty();
}

const SpinerBonusGroup* SpinerResource::GetSpinerBonusGroup(engine::Rng& random) const {
    if (spinerBonusGroups.empty()) {
        return nullptr;
    }
    const int32_t count = static_cast<int32_t>(spinerBonusGroups.size());
    // The index is not checked, so the draw has to stay below `count`: with two groups only 0 and
    // 1 are valid. The returned pointer refers into the vector and holds only while that is
    // unchanged.
    return &spinerBonusGroups[static_cast<size_t>(random.Range(0, count))];
}

void from_json(const nlohmann::json& json, SpinerResource& resource) {
    const nlohmann::json& groups = CatalogueList(json, "spinerBonusGroups",
                                                 SpinerResource::kMaxGroups, "SpinerResource");
    // CatalogueList comes first, so a document it throws on leaves the earlier groups in place.
    resource.spinerBonusGroups.clear();
    for (size_t i = 0; i < groups.size(); ++i) {
        SpinerBonusGroup group;
        if (std::optional<std::string> fault = ReadGroup(groups[i], group)) {
            // The index is the place in the document. Once group 0 is left out, group 1 of the
            // document is stored at 0.
            Report::Error(kOrigin,
                          "group " + std::to_string(i) + " " + *fault + ", so it is left out");
            continue;
        }
        resource.spinerBonusGroups.push_back(std::move(group));
    }
}

}  // namespace pawpair
