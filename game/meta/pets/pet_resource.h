#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "game/meta/pets/pet_data.h"

namespace pawpair {

// The pet catalogue, read from the data asset "PetResource". Its order is the shop's order and
// decides which pet is withdrawn when too many are out.
class PetResource {
  public:
    static constexpr const char* kResourceName = "PetResource";
    // The shop shows every pet on one page.
    static constexpr size_t kMaxPets = 64;

    // The current world's catalogue, loaded on its first use there and kept. Empty, with one
    // error, when the asset is missing or cannot be read.
    static PetResource& Instance();

    int32_t PetCount() const { return static_cast<int32_t>(petDatas.size()); }
    // New lists in catalogue order, pointing into `petDatas`.
    std::vector<PetData*> GetPetUsedDatas();
    std::vector<PetData*> GetPetLockDatas();

    // Owns the first pet and puts it to use while it is not owned; nothing for an empty catalogue.
    void Init();

    std::vector<PetData> petDatas;
};

// Each entry is {"id", "name", "cost" (300 when absent), "emoji", "size", "scale"}. An id not of
// the form "pet_" and lower-case letters, digits or '_' (so no profile key is ever overwritten),
// a repeated id, an empty name, a cost outside 0 .. 2^31-1, anything but one emoji, or a size or
// scale that is not a positive number is refused with one error naming the entry, which is left
// out. An empty list is reported as such; a document without a "pets" list is not read at all.
void from_json(const nlohmann::json& json, PetResource& resource);

// True for one emoji: one pictograph, possibly with presentation selectors, skin tones, tags or
// joined (ZWJ) pictographs; false for text, several emoji or malformed UTF-8.
bool IsSingleEmoji(std::string_view text);

}  // namespace pawpair
