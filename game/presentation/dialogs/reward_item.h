#pragma once

#include <cstdint>
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace pawpair {

// One cell of the reward popup: the icon of a reward handed out, and what it is worth under it.
class RewardItem : public engine::Component {
  public:
    // Puts the sprite named `icon` into `image`.
    void Set(std::string icon);
    // "+2" in `worth`, for a reward of two boosters.
    void SetWorth(int32_t count);

    engine::WeakRef<engine::Image> image;
    engine::WeakRef<engine::Text> worth;
};

}  // namespace pawpair
