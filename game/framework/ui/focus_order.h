#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/ui/rect_transform.h"

namespace pawpair::framework {

// Where an arrow key moves the focus.
enum class FocusMove : uint8_t { Left, Right, Up, Down };

// The order in which Tab walks rectangles on the screen (pixels, origin bottom left, y up): in
// rows from the top, each row left to right. A rectangle joins the row of the highest one not yet
// placed when its middle lies within that one's height. Returns indices into `rects`; equal
// places keep their order in `rects`.
std::vector<size_t> ReadingOrder(std::span<const engine::Rect> rects);

// The rectangle an arrow moves to from rects[from]: of those whose middle lies that way from
// from's middle (beyond it, and at most twice as far off the straight line as along it), the
// nearest, a step off the line counting twice a step along it; ties go to the earlier in `rects`.
// None when nothing lies that way.
std::optional<size_t> NextInDirection(std::span<const engine::Rect> rects, size_t from,
                                      FocusMove move);

}  // namespace pawpair::framework
