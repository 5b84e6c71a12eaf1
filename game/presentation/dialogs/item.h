#pragma once

#include <any>
#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace pawpair {

class View;

// One cell of a View.
class Item : public engine::Component {
  public:
    // Remembers the view and takes the next position in it (0 for the first cell). Derived cells
    // show `data` and call this.
    virtual void UpdateUI(View& owner, const std::any& data);
    // Redraws the cell; the base has nothing to draw.
    virtual void UpdateUI() {}

    engine::WeakRef<View> view;
    int32_t index = 0;
};

}  // namespace pawpair
