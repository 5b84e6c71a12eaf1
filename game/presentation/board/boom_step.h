#pragma once

#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/render/text_mesh.h"

namespace pawpair {

// The counter of a bomb on a tile: the moves left before it goes off, in 3D text over the tile.
// Nothing places bombs yet (MapUI::RemoveBoomStep); the piece is kept for when something does.
class BoomStep final : public engine::Component {
  public:
    // Shows value - 1.
    void Set(int32_t value);

    engine::WeakRef<engine::TextMesh> countText;
};

}  // namespace pawpair
