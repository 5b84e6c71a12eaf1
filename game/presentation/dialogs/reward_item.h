#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"

namespace pawpair {

// One cell of the reward popup: the icon of a reward handed out.
class RewardItem : public engine::Component {
  public:
    // Puts the sprite named `icon` into `image`.
    void Set(std::string icon);

    engine::WeakRef<engine::Image> image;
};

}  // namespace pawpair
