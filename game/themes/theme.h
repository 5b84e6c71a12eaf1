#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/themes/tile_data.h"

namespace pawpair {

// A set of tile models, one per tile kind: entry k of `sprites` is the look of kind k. Entry 0
// exists but is never shown, since kind 0 is an empty cell.
class Theme {
  public:
    // The theme's identity, a GUID in its standard text form; it also keys the unlock flag.
    std::string id;
    // Degrees added to the y rotation of every model of the theme.
    float rotationOffset = 0;
    std::vector<TileData> sprites;

    // The position in its catalogue's list.
    int32_t Index() const { return index_; }
    void SetIndex(int32_t index) { index_ = index; }

    // The entry at `index` clamped into the list, so a kind beyond the list shows the last model;
    // null only for an empty list.
    const TileData* GetSprite(int32_t index) const;

    // Kept in the player's store under id + "unlock" (1 or 0, no play-mode suffix), not in the
    // theme; a missing key reads as locked.
    bool unlock() const;
    void SetUnlock(bool value) const;
    void Unlock() const { SetUnlock(true); }

    // Gives a theme without an id a new random GUID.
    void GenerateID();

  private:
    int32_t index_ = 0;
};

}  // namespace pawpair
