/*
 * Turns the JSON catalogue of themes into a ThemeResource and finds the theme for a level, index
 * or id. Reading goes from from_json through ReadTheme to ReadOffset and Bounded, and the first
 * bad value throws through Refuse, so one faulty entry refuses the whole catalogue. The lookups
 * return pointers into `themes`, which hold only as long as that vector is not changed. GenerateID
 * and Initialize write to the themes or their unlock flags, and ids have to exist before flags are
 * stored under them.
 */
#include "game/themes/theme_resource.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/resources/content_files.h"
#include "engine/resources/resources.h"
#include "game/common/json_lists.h"
#include "game/common/report.h"

namespace pawpair {
namespace {

// Throws an exception of the JSON library's own family, so a caller that catches
// nlohmann::json::exception gets these refusals together with the library's type and missing-key
// errors.
[[noreturn]] void Refuse(const std::string& why, const nlohmann::json& where) {
    throw nlohmann::json::other_error::create(501, "ThemeResource : " + why, &where);
}

// A model is placed on a tile whose base is 7.2 of its units wide: an offset beyond this leaves
// the tile's cell altogether.
constexpr double kMaxOffset = 10;
// A full turn either way; the limit itself is still accepted.
constexpr double kMaxRotationDegrees = 360;

// A stream prints six significant digits at most, so a message reads "1e+39" or "360", where
// std::to_string would give forty digits or "360.000000".
std::string Shown(double value) {
    std::ostringstream text;
    text << value;
    return text.str();
}

// A number of the catalogue, read as a double and checked before it is narrowed: a float cannot
// hold 1e39, and an infinite or absurd angle or offset would throw the model off the board.
float Bounded(const nlohmann::json& number, double limit, const std::string& what,
              const nlohmann::json& where) {
    if (!number.is_number()) {
        Refuse(what + " must be a number, not " + number.dump(), where);
    }
    const auto value = number.get<double>();
    if (!std::isfinite(value) || std::abs(value) > limit) {
        Refuse(what + " is " + Shown(value) + ", out of range [" + Shown(-limit) + ", " +
                   Shown(limit) + "]",
               where);
    }
    return static_cast<float>(value);
}

// A missing offset means zero, but one that is present must be an array of three: even an explicit
// null is refused.
engine::Vector3 ReadOffset(const nlohmann::json& entry, const std::string& name) {
    auto found = entry.find("offset");
    if (found == entry.end()) {
        return engine::Vector3::Zero();
    }
    if (!found->is_array() || found->size() != 3) {
        Refuse(name + ": an offset is three numbers, not " + found->dump(), *found);
    }
    // The text carries the whole offset, so an error shows both the triple and the number at
    // fault, as in "the offset [0,1e+39,0] is 1e+39".
    const std::string what = name + ": the offset " + found->dump();
    return {Bounded((*found)[0], kMaxOffset, what, *found),
            Bounded((*found)[1], kMaxOffset, what, *found),
            Bounded((*found)[2], kMaxOffset, what, *found)};
}

Theme ReadTheme(const nlohmann::json& json, size_t position) {
    Theme theme;
    theme.id = json.value("id", std::string{});
    // Built before the checks below so that each can name the theme; the position still identifies
    // it when the id is empty.
    const std::string name = "theme " + std::to_string(position) + " (\"" + theme.id + "\")";
    if (auto rotation = json.find("rotationOffset"); rotation != json.end()) {
        theme.rotationOffset =
            Bounded(*rotation, kMaxRotationDegrees, name + ": \"rotationOffset\"", *rotation);
    }
    const nlohmann::json& sprites = json.at("sprites");
    // size() also counts the members of a JSON object, hence the is_array test beside it. The
    // bound is checked before any entry is read.
    if (sprites.is_array() && sprites.size() > ThemeResource::kMaxSprites) {
        Refuse(name + " has " + std::to_string(sprites.size()) + " tile entries, more than " +
                   std::to_string(ThemeResource::kMaxSprites),
               sprites);
    }
    // Something other than a list is reported as 0 entries, whatever its own size.
    if (!sprites.is_array() ||
        sprites.size() < static_cast<size_t>(ThemeResource::kMinimumSprites)) {
        Refuse(name + " has " + std::to_string(sprites.is_array() ? sprites.size() : 0) +
                   " tile entries; a Hard board needs at least " +
                   std::to_string(ThemeResource::kMinimumSprites),
               sprites);
    }
    // Entry 0 needs a model name like the others, although it is never shown.
    for (size_t k = 0; k < sprites.size(); ++k) {
        const nlohmann::json& entry = sprites[k];
        const auto model = entry.find("model");
        // find gives end() on a value that is not an object, so an entry written as a bare string
        // is refused here too.
        if (model == entry.end() || !model->is_string()) {
            Refuse(name + " has an entry without a model name: " + entry.dump(), entry);
        }
        theme.sprites.push_back(
            {model->get<std::string>(), ReadOffset(entry, name + " entry " + std::to_string(k))});
    }
    theme.SetIndex(static_cast<int32_t>(position));
    return theme;
}

}  // namespace

const ThemeResource* ThemeResource::Instance() {
    const ThemeResource* resource = engine::Resources::LoadData<ThemeResource>(kResourceName);
    // A catalogue that is there but could not be opened or was refused has been reported by
    // Resources, with the reason.
    if (resource == nullptr && engine::DataAssetMissing(kResourceName, ".json")) {
        Report::Error("ThemeResource::Instance",
                      std::string{"resource "} + kResourceName + " not found");
    }
    return resource;
}

// The empty check must come before the modulo, which would otherwise divide by zero. With 4 themes
// level 39 gives 3 mod 4 = 3 and level 40 gives 4 mod 4 = 0. A negative level can give a negative
// remainder, which Item clamps to the first theme.
const Theme* ThemeResource::CurrentTheme(int32_t level) const {
    if (themes.empty()) {
        return nullptr;
    }
    return Item((level / 10) % ThemeCount());
}

// Counts the unused entry 0 as well: a theme of 32 entries has the kinds 1 to 31.
int32_t ThemeResource::AnimalCount(int32_t level) const {
    const Theme* theme = CurrentTheme(level);
    return theme != nullptr ? static_cast<int32_t>(theme->sprites.size()) : 0;
}

const Theme* ThemeResource::Item(int32_t index) const {
    // For an empty list the upper bound would be -1, below the lower one, which std::clamp does
    // not allow.
    if (themes.empty()) {
        return nullptr;
    }
    return &themes[static_cast<size_t>(std::clamp(index, 0, ThemeCount() - 1))];
}

const Theme* ThemeResource::Item(std::string_view id) const {
    auto found = std::find_if(themes.begin(), themes.end(),
                              [id](const Theme& theme) { return theme.id == id; });
    return found != themes.end() ? &*found : nullptr;
}

// Compares addresses, not ids, so a copy of a listed theme gives -1.
int32_t ThemeResource::GetIndex(const Theme& theme) const {
    for (size_t i = 0; i < themes.size(); ++i) {
        if (&themes[i] == &theme) {
            return static_cast<int32_t>(i);
        }
    }
    return -1;
}

// The flag is stored under the theme's id, so GenerateID has to run first: an id given later would
// leave the flag behind under the old key. A theme that is already unlocked is not written again.
void ThemeResource::Initialize() {
    if (!themes.empty() && !themes.front().unlock()) {
        themes.front().Unlock();
    }
    for (size_t i = 0; i < themes.size(); ++i) {
        themes[i].SetIndex(static_cast<int32_t>(i));
    }
}

void ThemeResource::GenerateID() {
    for (Theme& theme : themes) {
        theme.GenerateID();
    }
}

void from_json(const nlohmann::json& json, ThemeResource& resource) {
    const nlohmann::json& themes =
        CatalogueList(json, "themes", ThemeResource::kMaxThemes, "ThemeResource");
    if (themes.empty()) {
        Refuse("the list of themes is empty", themes);
    }
    // Themes are appended one by one, so when a later one is refused, `resource` holds those read
    // before it.
    resource.themes.clear();
    for (size_t i = 0; i < themes.size(); ++i) {
        resource.themes.push_back(ReadTheme(themes[i], i));
    }
}

}  // namespace pawpair
