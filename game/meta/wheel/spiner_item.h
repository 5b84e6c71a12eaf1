#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/meta/wheel/spiner_bonus.h"

namespace pawpair {

// One segment of the wheel's disc: the prize's icon and amount, and the mark shown once it has
// been won.
class SpinerItem : public engine::Component {
  public:
    // Shows `bonus`: its icon at the sprite's own size, its amount in its colour; not collected.
    void Initialize(std::shared_ptr<const SpinerBonus> bonus);
    // Marks the prize as won.
    void Collect();

    std::shared_ptr<const SpinerBonus> spinerBonus;
    engine::WeakRef<engine::Image> image;
    engine::WeakRef<engine::Text> value;
    engine::WeakRef<engine::GameObject> done;
    engine::WeakRef<engine::GameObject> main;
};

}  // namespace pawpair
