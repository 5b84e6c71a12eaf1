/*
 * Works out focus movement from rectangles alone, in coordinates where y grows upwards.
 * ReadingOrder groups the rectangles into rows, top to bottom, and lists each row from left to
 * right. NextInDirection compares middles and picks the cheapest rectangle lying roughly the way
 * of the move. Both answer with indices into the caller's span and keep no state.
 */
#include "game/framework/ui/focus_order.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace pawpair::framework {
namespace {

engine::Vector2 Middle(const engine::Rect& rect) {
    return {rect.x + rect.width * 0.5f, rect.y + rect.height * 0.5f};
}

engine::Vector2 DirectionOf(FocusMove move) {
    switch (move) {
        case FocusMove::Left:
            return {-1, 0};
        case FocusMove::Right:
            return {1, 0};
        case FocusMove::Up:
            return {0, 1};
        case FocusMove::Down:
            break;
    }
    return {0, -1};
}

// Less than a pixel: a middle this close along the way is not beyond.
constexpr float kBeyond = 0.5f;
// How much more a step off the straight line counts than a step along it, and how far off the
// line something may lie for each step along it and still be that way.
constexpr float kOffLineWeight = 2;
constexpr float kWidestOffLine = 2;

}  // namespace

std::vector<size_t> ReadingOrder(std::span<const engine::Rect> rects) {
    std::vector<size_t> byTop(rects.size());
    std::iota(byTop.begin(), byTop.end(), 0);
    // Sorts by top edge, highest first; the stable sort leaves equal tops in the caller's order.
    std::stable_sort(byTop.begin(), byTop.end(), [&](size_t a, size_t b) {
        return rects[a].y + rects[a].height > rects[b].y + rects[b].height;
    });
    std::vector<size_t> order;
    std::vector<bool> placed(rects.size(), false);
    for (const size_t leader : byTop) {
        if (placed[leader]) {
            continue;
        }
        const engine::Rect& row = rects[leader];
        std::vector<size_t> members;
        for (const size_t candidate : byTop) {
            const float middle = Middle(rects[candidate]).y;
            // A row is as tall as its leader, the highest rectangle not yet placed. With a leader
            // from y 100 to 150, a middle at 120 joins the row and one at 90 waits for a later
            // row.
            if (!placed[candidate] && middle >= row.y && middle <= row.y + row.height) {
                members.push_back(candidate);
            }
        }
        std::stable_sort(members.begin(), members.end(),
                         [&](size_t a, size_t b) { return rects[a].x < rects[b].x; });
        for (const size_t member : members) {
            placed[member] = true;
            order.push_back(member);
        }
    }
    return order;
}

std::optional<size_t> NextInDirection(std::span<const engine::Rect> rects, size_t from,
                                      FocusMove move) {
    if (from >= rects.size()) {
        return std::nullopt;
    }
    const engine::Vector2 way = DirectionOf(move);
    const engine::Vector2 start = Middle(rects[from]);
    std::optional<size_t> best;
    float bestCost = 0;
    for (size_t i = 0; i < rects.size(); ++i) {
        const engine::Vector2 offset = Middle(rects[i]) - start;
        // The way is a unit vector, so this dot product is the signed distance along it, negative
        // for what lies behind.
        const float along = offset.x * way.x + offset.y * way.y;
        if (i == from || !(along > kBeyond)) {
            continue;
        }
        // The size of the cross product is the distance from the straight line, whichever side the
        // middle is on.
        const float off = std::abs(offset.x * way.y - offset.y * way.x);
        if (off > kWidestOffLine * along) {
            continue;
        }
        // A middle 10 along and 4 off costs 18 and so beats one straight ahead at 20; at 10 along,
        // anything more than 20 off was already dropped.
        const float cost = along + kOffLineWeight * off;
        // The strict comparison lets the lower index win a tie.
        if (!best || cost < bestCost) {
            best = i;
            bestCost = cost;
        }
    }
    return best;
}

}  // namespace pawpair::framework
