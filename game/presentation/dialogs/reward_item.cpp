/*
 * Shows a reward's icon in its cell; when `image` refers to nothing the call has no effect.
 */
#include "game/presentation/dialogs/reward_item.h"

#include <utility>

namespace pawpair {

void RewardItem::Set(std::string icon) {
    if (engine::Image* shown = image.Get()) {
        shown->SetSprite(std::move(icon));
    }
}

}  // namespace pawpair
