#pragma once

namespace pawpair::content {

// The board's tile template.
inline constexpr const char* kTileTemplate = "Board/Square";

// Registers the tile template (a collider on the root for taps, a pivot that rocks, the model
// holder under it and the selection effect, inactive) and one model per kind of every tile set,
// "Models/<set>/<kind>": a billboard of the emoji sprite "<set>/<kind>" (art.h).
void RegisterTiles();

}  // namespace pawpair::content
