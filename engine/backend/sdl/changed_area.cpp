#include "engine/backend/sdl/changed_area.h"

#include <algorithm>

namespace pawpair::engine {
namespace {

// More changed items than this are taken for a new picture (a scrolled list, a new screen).
constexpr size_t kMostChangedItems = 64;

int64_t Area(const SDL_Rect& r) {
    return static_cast<int64_t>(r.w) * r.h;
}

SDL_Rect Union(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect both;
    SDL_UnionRect(&a, &b, &both);
    return both;
}

// Two rectangles are presented as one when they overlap or the one around both is little
// larger than the two: fewer, larger updates cost less than many small ones.
bool WorthJoining(const SDL_Rect& a, const SDL_Rect& b) {
    return SDL_HasIntersection(&a, &b) == SDL_TRUE ||
           4 * Area(Union(a, b)) <= 5 * (Area(a) + Area(b));
}

std::vector<SDL_Rect> Joined(std::vector<SDL_Rect> rects) {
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

std::optional<std::vector<SDL_Rect>> ChangedArea(const DrawList& shown,
                                                 std::span<const SDL_Rect> shownBounds,
                                                 const DrawList& next,
                                                 std::span<const SDL_Rect> nextBounds,
                                                 const SDL_Rect& output) {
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
    std::vector<SDL_Rect> changed;
    const auto take = [&](const SDL_Rect& bounds) {
        SDL_Rect inside;
        if (SDL_IntersectRect(&bounds, &output, &inside) == SDL_TRUE) {
            changed.push_back(inside);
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
