#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/backend/pixel_rect.h"
#include "engine/render/draw_list.h"

namespace pawpair::engine {

// Where the picture of `next` may differ from that of `shown`, as a few rectangles of output
// pixels inside `output`: the old and the new place of every item that appears, vanishes or
// changes (items compared exactly), from each item's bounds (where the painter puts its pixels,
// one per item of its list). Elsewhere both lists draw the same items in the same order. None when
// the lists are seen through other views or on another screen, or so much changed that the whole
// picture is as cheap.
std::optional<std::vector<PixelRect>> ChangedArea(const DrawList& shown,
                                                  std::span<const PixelRect> shownBounds,
                                                  const DrawList& next,
                                                  std::span<const PixelRect> nextBounds,
                                                  const PixelRect& output);

}  // namespace pawpair::engine
