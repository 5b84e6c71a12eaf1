#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>

namespace pawpair::engine {

// A rectangle of whole pixels of a picture: (x, y) its top-left corner from the picture's
// top-left, w x h its size. It covers nothing when either size is 0 or less.
struct PixelRect {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;

    bool empty() const { return w <= 0 || h <= 0; }
    int64_t area() const { return static_cast<int64_t>(w) * h; }
    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

// What both cover; none when that is nothing.
inline std::optional<PixelRect> Intersection(const PixelRect& a, const PixelRect& b) {
    if (a.empty() || b.empty()) {
        return std::nullopt;
    }
    const int left = std::max(a.x, b.x);
    const int top = std::max(a.y, b.y);
    const PixelRect both{left, top, std::min(a.x + a.w, b.x + b.w) - left,
                         std::min(a.y + a.h, b.y + b.h) - top};
    return both.empty() ? std::nullopt : std::optional{both};
}

inline bool Overlap(const PixelRect& a, const PixelRect& b) {
    return Intersection(a, b).has_value();
}

// The least rectangle around both; one that covers nothing adds nothing.
inline PixelRect Union(const PixelRect& a, const PixelRect& b) {
    if (a.empty()) {
        return b.empty() ? PixelRect{} : b;
    }
    if (b.empty()) {
        return a;
    }
    const int left = std::min(a.x, b.x);
    const int top = std::min(a.y, b.y);
    return {left, top, std::max(a.x + a.w, b.x + b.w) - left, std::max(a.y + a.h, b.y + b.h) - top};
}

}  // namespace pawpair::engine
