#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace pawpair::engine {

// Lays out the active children of its object that have a RectTransform in rows of equal cells,
// left to right and top to bottom, as many to a row as the object's rectangle is wide enough for
// (at least one), the rows centred across it and hung from its top edge. It lays them out every
// frame before the interface draws, so cells added or switched on join at once.
class GridLayout final : public Component {
  public:
    Vector2 cellSize{100, 100};  // canvas units
    Vector2 spacing;

    // Places the children now.
    void Arrange();

  protected:
    void LateUpdate() override { Arrange(); }
};

}  // namespace pawpair::engine
