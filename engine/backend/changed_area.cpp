#include "engine/backend/changed_area.h"

#include <algorithm>

namespace pawpair::engine {
namespace {

// More changed items than this are taken for a new picture (a scrolled list, a new screen).
constexpr size_t kMostChangedItems = 64;

// Two rectangles are presented as one when they overlap or the one around both is little
// larger than the two: fewer, larger updates cost less than many small ones.
bool WorthJoining(const PixelRect& a, const PixelRect& b) {
    return Overlap(a, b) || 4 * Union(a, b).area() <= 5 * (a.area() + b.area());
}

std::vector<PixelRect> Joined(std::vector<PixelRect> rects) {
    for (bool joined = true; joined;) {
        joined = false;
        for (size_t i = 0; i < rects.size() && !joined; ++i) {
            for (size_t j = i + 1; j < rects.size(); ++j) {
                if (WorthJoining(rects[i], rects[j])) {
                    rects[i] = Union(rects[i], rects[j]);
                    rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(j));
                    joined = true;
                    break;
                }
            }
        }
    }
    return rects;
}

}  // namespace

std::optional<std::vector<PixelRect>> ChangedArea(const DrawList& shown,
                                                  std::span<const PixelRect> shownBounds,
                                                  const DrawList& next,
                                                  std::span<const PixelRect> nextBounds,
                                                  const PixelRect& output) {
    if (shown.screenWidth != next.screenWidth || shown.screenHeight != next.screenHeight ||
        shown.views != next.views || shownBounds.size() != shown.items.size() ||
        nextBounds.size() != next.items.size()) {
        return std::nullopt;
    }
    const std::vector<DrawItem>& before = shown.items;
    const std::vector<DrawItem>& after = next.items;
    // The items both lists share at their start and at their end keep their order; between
    // them, lists of one length are compared item by item and others changed throughout.
    const size_t shorter = std::min(before.size(), after.size());
    size_t head = 0;
    while (head < shorter && before[head] == after[head]) {
        ++head;
    }
    size_t tail = 0;
    while (tail < shorter - head &&
           before[before.size() - 1 - tail] == after[after.size() - 1 - tail]) {
        ++tail;
    }
    std::vector<PixelRect> changed;
    const auto take = [&](const PixelRect& bounds) {
        if (const std::optional<PixelRect> inside = Intersection(bounds, output)) {
            changed.push_back(*inside);
        }
    };
    const bool pairwise = before.size() == after.size();
    for (size_t i = head; i < before.size() - tail; ++i) {
        if (!pairwise || before[i] != after[i]) {
            take(shownBounds[i]);
        }
    }
    for (size_t i = head; i < after.size() - tail; ++i) {
        if (!pairwise || before[i] != after[i]) {
            take(nextBounds[i]);
        }
    }
    if (changed.size() > kMostChangedItems) {
        return std::nullopt;
    }
    return Joined(std::move(changed));
}

}  // namespace pawpair::engine
