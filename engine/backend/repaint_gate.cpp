/*
 * Compares each new draw list with the one last painted and, when they differ, keeps the older one
 * so that the changed parts can be worked out. NeedsPaint must come first: it moves the shown list
 * and its bounds aside, and ChangedParts then uses them up. Spoiled parts take the same two steps,
 * from spoiled_ to spoiledBefore_.
 */
#include "engine/backend/repaint_gate.h"

#include <algorithm>

#include "engine/backend/changed_area.h"

namespace pawpair::engine {
bool RepaintGate::NeedsPaint(const DrawList& list, const Surroundings& surroundings) {
    const bool trusted = shown_ && surroundings == surroundings_;
    // A list kept from the frame before is the picture shown; another is compared item by item.
    const bool kept = list.revision != 0 && list.revision == list_.revision;
    if (trusted && spoiled_.empty() && (kept || SamePicture(list, list_))) {
        return false;
    }
    spoiledBefore_ = std::move(spoiled_);
    spoiled_.clear();
    previous_.reset();
    // Bounds exist only if ChangedParts ran for the list shown; without them previous_ stays empty
    // and the next ChangedParts returns none.
    if (trusted && bounds_) {
        previous_ = std::move(list_);
        previousBounds_ = std::move(*bounds_);
    }
    bounds_.reset();
    shown_ = true;
    list_ = list;
    surroundings_ = surroundings;
    return true;
}

std::optional<std::vector<PixelRect>> RepaintGate::ChangedParts(
    const std::vector<PixelRect>& bounds) {
    std::optional<std::vector<PixelRect>> parts;
    if (shown_ && previous_) {
        const PixelRect output{0, 0, surroundings_.outputWidth, surroundings_.outputHeight};
        parts = ChangedArea(*previous_, previousBounds_, list_, bounds, output);
        for (const PixelRect& spoiled : spoiledBefore_) {
            if (const std::optional<PixelRect> inside = Intersection(spoiled, output);
                parts && inside) {
                parts->push_back(*inside);
            }
        }
        int64_t area = 0;
        for (const PixelRect& part : parts.value_or(std::vector<PixelRect>{})) {
            area += part.area();
        }
        // Overlapping parts count twice here. For an output of 540 x 960 the limit is 259200
        // pixels.
        if (2 * area >= output.area()) {
            parts.reset();
        }
    }
    previous_.reset();
    spoiledBefore_.clear();
    bounds_ = bounds;
    return parts;
}

void RepaintGate::Spoil(const std::vector<PixelRect>& parts) {
    spoiled_.insert(spoiled_.end(), parts.begin(), parts.end());
}

}  // namespace pawpair::engine
