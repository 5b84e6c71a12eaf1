#pragma once

namespace pawpair::engine {

// Linear RGBA, each channel in [0, 1]; alpha 1 is opaque.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    // Channel-wise product, as a tint combines with a texture or a vertex colour.
    friend constexpr Color operator*(Color x, Color y) {
        return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
    }
    friend bool operator==(Color, Color) = default;
};

Color Lerp(Color from, Color to, float t);

}  // namespace pawpair::engine
