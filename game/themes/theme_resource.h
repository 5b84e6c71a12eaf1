#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "game/themes/theme.h"

namespace pawpair {

// The ordered list of tile themes, read from the data asset "ThemeResource". The theme follows
// the level: it changes every ten levels and cycles through the list. The catalogue sits below the
// game flow, so the level is given by the caller (the running game's GameManager::level).
class ThemeResource {
  public:
    // Content ships the catalogue under this name: never renamed.
    static constexpr const char* kResourceName = "ThemeResource";
    // A Hard board holds 52 pairs; the dealer places enough of them only with 19 kinds besides
    // the unused entry 0. A catalogue with a smaller theme is refused at load.
    static constexpr int32_t kMinimumSprites = 20;
    // A board never holds more kinds than a few dozen; the bounds keep a load quick.
    static constexpr size_t kMaxThemes = 64;
    static constexpr size_t kMaxSprites = 256;

    // The catalogue, loaded on first use and kept for the run, each theme's Index set to its
    // position; null, with one error line, when it is missing or refused (and read again on the
    // next call).
    static const ThemeResource* Instance();

    const std::vector<Theme>& Themes() const { return themes; }
    int32_t ThemeCount() const { return static_cast<int32_t>(themes.size()); }

    // The theme of `level`: position (level / 10) mod ThemeCount, clamped into the list, so levels
    // 1 to 9 use the first theme and 10 to 19 the second. Null for an empty list.
    const Theme* CurrentTheme(int32_t level) const;
    // Entries of the theme of `level`: the kind count bound for dealing that level's board
    // (kinds 1 to AnimalCount - 1); 0 for an empty list.
    int32_t AnimalCount(int32_t level) const;

    // The theme at `index` clamped into the list; null for an empty list.
    const Theme* Item(int32_t index) const;
    // The first theme with this id, or null.
    const Theme* Item(std::string_view id) const;
    // Position of this very theme in the list, or -1.
    int32_t GetIndex(const Theme& theme) const;

    // For preparing a catalogue: unlocks the first theme if it is locked, then numbers every
    // theme by its position.
    void Initialize();
    // For preparing a catalogue: a GUID for every theme without an id.
    void GenerateID();

    std::vector<Theme> themes;
};

// A catalogue with no theme, or with a theme of fewer than kMinimumSprites entries or an entry
// without a model name, is not read; the error names the theme.
void from_json(const nlohmann::json& json, ThemeResource& resource);

}  // namespace pawpair
