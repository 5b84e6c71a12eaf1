#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/color.h"
#include "engine/render/font_metrics.h"
#include "engine/render/material.h"
#include "engine/render/texture_registry.h"

namespace pawpair::engine {

// What one frame shows, independent of any backend. engine/render/README.md is the contract.

// World items are in world units, seen through one of the list's views; screen items are in
// pixels from the bottom-left corner of the screen, x to the right and y up (as Input reports the
// pointer).
enum class DrawSpace : uint8_t { World, Screen };

// How much of a quad is drawn. Origins: Horizontal 0 left, 1 right; Vertical 0 bottom, 1 top;
// Radial360 0 bottom, 1 right, 2 top, 3 left, sweeping clockwise or not from there.
enum class FillMethod : uint8_t { None, Horizontal, Vertical, Radial360 };
struct Fill {
    FillMethod method = FillMethod::None;
    float amount = 1;  // [0, 1]
    int origin = 0;
    bool clockwise = true;
    friend bool operator==(Fill, Fill) = default;
};

// Corners in the order bottom-left, bottom-right, top-right, top-left of the quad's own
// rectangle, so texture v runs from the top pair to the bottom pair whatever the rotation.
using Corners = std::array<Vector3, 4>;

struct QuadDraw {
    Corners corners;
    std::string texture;  // a TextureRegistry name; empty: the quad is filled with the colour
    UvRect uv;
    Fill fill;
    friend bool operator==(const QuadDraw&, const QuadDraw&) = default;
};

// A polyline of constant width (in the units of its space) through its points, in order.
struct LineDraw {
    std::vector<Vector3> points;
    float width = 0;
    friend bool operator==(const LineDraw&, const LineDraw&) = default;
};

enum class TextAlignment : uint8_t {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

// A run of text laid out inside `box` by `alignment`, lines broken only at '\n'. `style.size` is
// the em in the units of the item's space.
struct TextDraw {
    std::string text;
    TextStyle style;
    TextAlignment alignment = TextAlignment::UpperLeft;
    Corners box;
    friend bool operator==(const TextDraw&, const TextDraw&) = default;
};

struct DrawItem {
    std::string source;  // name of the object that drew it
    DrawSpace space = DrawSpace::World;
    uint32_t view = 0;  // World items: index into DrawList::views
    // World items sort by layer rank, then order in layer, then depth (far first); screen
    // items come after every world item, in the order of their canvases and hierarchy.
    std::string sortingLayer;
    int layerRank = 0;
    int orderInLayer = 0;
    float depth = 0;  // World items: distance of their centre along the view's axis
    Color color;      // multiplies the texture; alpha 0 is invisible
    std::vector<MaterialFloat> materialFloats;
    bool greyed = false;  // drawn in shades of grey (Material::greyed)
    std::variant<QuadDraw, LineDraw, TextDraw> shape;
    friend bool operator==(const DrawItem&, const DrawItem&) = default;
};

// One camera's view of the world; a camera covers the whole screen.
struct DrawView {
    std::string camera;  // name of the camera's object
    // Column-major 4 x 4: a world point (x, y, z, 1) to clip space. After the divide by w, x and y
    // in [-1, 1] span the screen (+1 at the right and top) and z in [-1, 1] runs near to far.
    std::array<float, 16> viewProjection{};
    Vector3 position;  // of the camera, world space
    Vector3 forward;   // unit view axis
    int pixelWidth = 0;
    int pixelHeight = 0;
    friend bool operator==(const DrawView&, const DrawView&) = default;
};

struct DrawList {
    uint64_t frame = 0;
    // Of the build that made the list: a list built again gets another, one kept for a frame in
    // which nothing changed keeps its own (FrameRenderer). Zero for a list made otherwise.
    uint64_t revision = 0;
    int screenWidth = 0;  // pixels
    int screenHeight = 0;
    std::vector<DrawView> views;
    std::vector<DrawItem> items;  // back to front: drawn in this order
};

// A fill edge moved less than this, in pixels, shows no change worth a frame (the painter has no
// antialiasing, so the picture is at most half a pixel behind): a countdown bar shrinking a pixel
// every few seconds is drawn a few times a second, not sixty.
inline constexpr float kUnseenFillPixels = 0.5f;

// How far, in pixels, the edge of a screen quad's fill travels per unit of fill amount.
float FillTravel(const QuadDraw& quad);

// Whether two lists draw the same picture: all but their frame numbers and revisions are equal,
// except that a screen quad's fill may differ by less than kUnseenFillPixels of its edge's travel.
bool SamePicture(const DrawList& a, const DrawList& b);

}  // namespace pawpair::engine
