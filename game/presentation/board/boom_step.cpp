/*
 * Shows a bomb's counter one below the given value, or nothing without a text.
 */
#include "game/presentation/board/boom_step.h"

#include <string>

namespace pawpair {

void BoomStep::Set(int32_t value) {
    if (engine::TextMesh* text = countText.Get()) {
        // Widened first, so subtracting 1 cannot overflow at INT32_MIN.
        text->SetText(std::to_string(static_cast<int64_t>(value) - 1));
    }
}

}  // namespace pawpair
