/*
 * Reads the pet catalogue from JSON, checks it entry by entry and keeps one copy for each world.
 * Instance loads the asset on first use; from_json passes each entry to Parse, which gives either
 * a finished pet or the reason it is refused, so one bad entry does not cost the others. The lists
 * of used and locked pets are worked out on each call from the stored state and point into that
 * copy.
 */
#include "game/meta/pets/pet_resource.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/utf8.h"
#include "engine/core/world.h"
#include "engine/resources/content_files.h"
#include "engine/resources/resources.h"
#include "game/common/json_lists.h"
#include "game/common/json_numbers.h"
#include "game/common/report.h"

namespace pawpair {
namespace {

constexpr const char* kOrigin = "PetResource::Instance";

// The world's copy of the catalogue; PetData pointers handed out stay valid for the world's life.
struct LoadedPets {
    explicit LoadedPets(engine::World&) {}
    // Empty only until the first call of Instance; a failed load fills it with an empty catalogue.
    std::optional<PetResource> resource;
};

bool IdIsWellFormed(const std::string& id) {
    constexpr std::string_view kPrefix = "pet_";
    // Something must follow the prefix: "pet_" alone is refused, "pet_cat" passes and "pet_Cat"
    // does not. The loop compares single bytes, so letters outside ASCII fail too.
    if (id.size() <= kPrefix.size() || !id.starts_with(kPrefix)) {
        return false;
    }
    for (char c : id) {
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_')) {
            return false;
        }
    }
    return true;
}

// A positive finite number, or `fallback` when the entry does not give one.
std::optional<float> PositiveOf(const nlohmann::json& entry, const char* key, float fallback) {
    const auto found = entry.find(key);
    if (found == entry.end()) {
        return fallback;
    }
    // A key that is absent takes the fallback, but one that is present and wrong gives none, so a
    // mistake in the catalogue is reported and not hidden by the default.
    if (!found->is_number()) {
        return std::nullopt;
    }
    const auto value = found->get<double>();
    // The upper bound keeps the conversion to float in range: 1e39 is a finite double but too
    // large for a float.
    if (!std::isfinite(value) || value <= 0 || value > std::numeric_limits<float>::max()) {
        return std::nullopt;
    }
    return static_cast<float>(value);
}

// A missing key and a value that is not a string both give an empty text, which Parse refuses for
// id, name and emoji alike.
std::string TextOf(const nlohmann::json& entry, const char* key) {
    const auto found = entry.find(key);
    return found != entry.end() && found->is_string() ? found->get<std::string>() : std::string{};
}

// The pet the entry describes, or why it cannot be one.
struct Parsed {
    std::optional<PetData> pet;
    std::string fault;
};

// Stops at the first fault. The fault is worded to follow "pet <index> " in the error, as in "pet
// 3 has no name". `seen` holds the ids of accepted entries only, so a refused entry does not block
// a later one with the same id.
Parsed Parse(const nlohmann::json& entry, const std::set<std::string>& seen) {
    if (!entry.is_object()) {
        return {.pet = {}, .fault = "is not an object"};
    }
    PetData pet;
    pet.id = TextOf(entry, "id");
    if (!IdIsWellFormed(pet.id)) {
        return {.pet = {}, .fault = "needs an id of \"pet_\" and lower-case letters, digits or _"};
    }
    if (seen.contains(pet.id)) {
        return {.pet = {}, .fault = "repeats the id " + pet.id};
    }
    pet.Name = TextOf(entry, "name");
    if (pet.Name.empty()) {
        return {.pet = {}, .fault = "has no name"};
    }
    // Without a cost the pet keeps the default of 300; 0 is allowed and makes it free.
    if (const auto cost = entry.find("cost"); cost != entry.end()) {
        const std::optional<int32_t> value =
            WholeNumberIn(*cost, 0, std::numeric_limits<int32_t>::max());
        if (!value) {
            return {.pet = {},
                    .fault = "needs a whole cost from 0 to " +
                             std::to_string(std::numeric_limits<int32_t>::max())};
        }
        pet.Cost = *value;
    }
    pet.emoji = TextOf(entry, "emoji");
    if (!IsSingleEmoji(pet.emoji)) {
        return {.pet = {}, .fault = "has an unknown emoji"};
    }
    const std::optional<float> size = PositiveOf(entry, "size", pet.size);
    const std::optional<float> scale = PositiveOf(entry, "scale", pet.scale);
    if (!size || !scale) {
        return {.pet = {}, .fault = "needs a positive size and scale"};
    }
    pet.size = *size;
    pet.scale = *scale;
    pet.Model = "Models/Pets/" + pet.id;
    return {.pet = std::move(pet), .fault = {}};
}

bool IsPictograph(char32_t c) {
    return (c >= 0x1F300 && c <= 0x1FAFF) || (c >= 0x2600 && c <= 0x27BF);
}

// These may follow a pictograph any number of times without beginning another emoji.
bool IsModifier(char32_t c) {
    return c == 0xFE0F || (c >= 0x1F3FB && c <= 0x1F3FF) || (c >= 0xE0020 && c <= 0xE007F);
}

}  // namespace

bool IsSingleEmoji(std::string_view text) {
    const std::vector<char32_t> points = engine::DecodeUtf8(text);
    // True at the start and after each joiner, when a pictograph must come next. Pictograph,
    // joiner, pictograph is accepted as one emoji; two pictographs in a row fail at the second,
    // and a text ending in a joiner fails at the return.
    bool wantPictograph = true;
    for (const char32_t c : points) {
        // Malformed UTF-8 decodes as U+FFFD, which is none of these.
        if (wantPictograph) {
            if (!IsPictograph(c)) {
                return false;
            }
            wantPictograph = false;
        } else if (c == 0x200D) {
            wantPictograph = true;
        } else if (!IsModifier(c)) {
            return false;
        }
    }
    return !points.empty() && !wantPictograph;
}

PetResource& PetResource::Instance() {
    LoadedPets& loaded = engine::World::Current().Service<LoadedPets>();
    if (!loaded.resource) {
        const PetResource* read = engine::Resources::LoadData<PetResource>(kResourceName);
        // A catalogue that is there but unreadable has been reported by Resources, with the reason.
        if (read == nullptr && engine::DataAssetMissing(kResourceName, ".json")) {
            Report::Error(kOrigin, std::string{"resource "} + kResourceName + " not found");
        }
        // Stored even when the load failed, so later calls neither try again nor repeat the error.
        // The pets are copied because callers get pointers to them that are not const.
        loaded.resource = read != nullptr ? *read : PetResource{};
    }
    return *loaded.resource;
}

// The pointers stay good only while `petDatas` is neither resized nor refilled.
std::vector<PetData*> PetResource::GetPetUsedDatas() {
    std::vector<PetData*> used;
    for (PetData& pet : petDatas) {
        if (pet.Used()) {
            used.push_back(&pet);
        }
    }
    return used;
}

std::vector<PetData*> PetResource::GetPetLockDatas() {
    std::vector<PetData*> locked;
    for (PetData& pet : petDatas) {
        if (!pet.Unlocked()) {
            locked.push_back(&pet);
        }
    }
    return locked;
}

void PetResource::Init() {
    // Looks at ownership and not at use, so a first pet the player has withdrawn is not put out
    // again.
    if (!petDatas.empty() && !petDatas.front().Unlocked()) {
        petDatas.front().Unlock(true);
    }
}

void from_json(const nlohmann::json& json, PetResource& resource) {
    const nlohmann::json& pets = CatalogueList(json, "pets", PetResource::kMaxPets, "PetResource");
    resource.petDatas.clear();
    std::set<std::string> seen;
    for (size_t i = 0; i < pets.size(); ++i) {
        Parsed parsed = Parse(pets[i], seen);
        if (!parsed.pet) {
            // The entry is printed with broken UTF-8 replaced; by default dump throws on it, and
            // the error report would stop the whole load.
            Report::Error(
                kOrigin,
                "pet " + std::to_string(i) + " " + parsed.fault + ", so it is left out: " +
                    pets[i].dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
            continue;
        }
        // Must come before the move below, which leaves the parsed id unspecified.
        seen.insert(parsed.pet->id);
        resource.petDatas.push_back(std::move(*parsed.pet));
    }
    // Tests the list as read, not the result: when every entry was refused, each has already had
    // its own error.
    if (pets.empty()) {
        Report::Error(kOrigin, "the catalogue lists no pet");
    }
}

}  // namespace pawpair
