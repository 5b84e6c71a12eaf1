#pragma once

#include <any>
#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "game/common/event_type.h"
#include "game/themes/tile_data.h"

namespace pawpair {

// One tile of the board: shows the model of its kind on a holder whose parent, the pivot, rocks
// while the tile is selected.
class SquareView final : public engine::Component {
  public:
    // Rest scale of a tile root, on all axes.
    static constexpr float kRestScale = 0.63f;
    // The model sits this far above the tile base, in the tile's local units.
    static constexpr float kModelLift = 0.7f;

    // The model holder; its parent is the pivot.
    engine::WeakRef<engine::GameObject> parent;
    engine::WeakRef<engine::GameObject> modelInstance;
    // Active while the tile is selected.
    engine::WeakRef<engine::GameObject> effect;
    int32_t col = 0;
    int32_t row = 0;
    // Rest rotation of the pivot, local Euler angles in degrees.
    engine::Vector3 rotationCache;
    // The bomb counter on the tile, if one is placed (none is yet); it goes when the tile is
    // hidden.
    engine::WeakRef<engine::GameObject> boom;

    // Shows `g`'s model for the cell (row, col), turned by `rotationOffset` degrees about y (the
    // theme's), and brings the pivot to rest. A model path that is not registered leaves the tile
    // without a model (logged).
    void Set(const TileData& g, int32_t col, int32_t row, float rotationOffset);
    // The selection: a short scale shake, then endless rocking by +-20 degrees, effect on.
    void SetPress();
    // Back to rest: scale, pivot rotation, effect off, rocking stopped.
    void Reset();
    // The pair was accepted: the model goes, the tile base stays until it is hidden. The removal
    // calls it on its two tiles; tiles hear no pair events, which would call every tile per pair.
    void OnPairEvent();

  protected:
    void OnDisable() override;

  private:
    engine::GameObject* Pivot() const;
};

}  // namespace pawpair
