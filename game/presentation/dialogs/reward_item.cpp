/*
 * Fills the two parts of a reward cell; a part that is not set or already gone is skipped
 * silently.
 */
#include "game/presentation/dialogs/reward_item.h"

#include <string>
#include <utility>

namespace pawpair {

void RewardItem::Set(std::string icon) {
    if (engine::Image* shown = image.Get()) {
        shown->SetSprite(std::move(icon));
    }
}

void RewardItem::SetWorth(int32_t count) {
    if (engine::Text* label = worth.Get()) {
        label->SetText("+" + std::to_string(count));
    }
}

}  // namespace pawpair
