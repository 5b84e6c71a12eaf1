#pragma once

#include <SDL2/SDL.h>

#include <optional>
#include <span>
#include <vector>

#include "engine/render/draw_list.h"

namespace pawpair::engine {

// Where the picture of `next` may differ from that of `shown`, as a few rectangles of renderer
// pixels inside `output`: the old and the new place of every item that appears, vanishes or
// changes (items compared exactly), from each item's bounds (DrawListPainter::Bounds, one per
// item of its list). Elsewhere both lists draw the same items in the same order. None when the
// lists are seen through other views or on another screen, or so much changed that the whole
// picture is as cheap.
std::optional<std::vector<SDL_Rect>> ChangedArea(const DrawList& shown,
                                                 std::span<const SDL_Rect> shownBounds,
                                                 const DrawList& next,
                                                 std::span<const SDL_Rect> nextBounds,
                                                 const SDL_Rect& output);

}  // namespace pawpair::engine
