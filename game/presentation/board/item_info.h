#pragma once

#include <cstdint>

#include "engine/core/component.h"

namespace pawpair {

// The tile kind a tile object shows: its cell's matrix value when it was last filled or swapped.
class ItemInfo final : public engine::Component {
  public:
    int32_t type = 0;
};

}  // namespace pawpair
