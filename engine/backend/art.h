#pragma once

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/render/color.h"

namespace pawpair::engine {

class World;
class TextureRegistry;

struct PixelSize {
    int width = 0;
    int height = 0;
    friend bool operator==(PixelSize, PixelSize) = default;
};

struct PixelPoint {
    int x = 0;  // pixels from the left
    int y = 0;  // pixels from the top
};

// Generated art is described, not drawn, so that a world without a screen still knows every
// sprite's size. Offsets and sizes are in pixels; (x, y) is a layer's top-left corner from the
// art's top-left corner.

// A rounded rectangle, its fill a vertical gradient from `top` to `bottom`, with an optional
// border inside its edge. A radius of half the smaller side makes a pill or a circle.
struct RoundedRectLayer {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    float radius = 0;
    Color top = Color::White();
    Color bottom = Color::White();
    float borderWidth = 0;
    Color border = Color::Black();
};

// The soft shadow (or glow, in a light colour) of a rounded rectangle of `width` x `height`:
// `opacity` at its core, fading out over `blur` pixels, so it covers `blur` (rounded up) more on
// every side.
struct SoftShadowLayer {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    float radius = 0;
    float blur = 0;
    float opacity = 0.5f;
    Color color = Color::Black();
};

using ShapeLayer = std::variant<RoundedRectLayer, SoftShadowLayer>;

// One texture drawn from layers, each over the ones before; it is as large as its layers reach.
struct ShapeArt {
    std::string name;
    std::vector<ShapeLayer> layers;
    float pixelsPerUnit = 100;
};

struct EmojiArt {
    std::string name;   // of the sprite
    std::string glyph;  // UTF-8, one emoji
};

// Emoji drawn once into one texture, each centred in a cell of its own and cut out as a sprite
// (pivot at its centre). Cells fill rows of ceil(sqrt(count)) from the top-left. Multiples of 8
// pixels keep every sprite in place on the texture's halved copies.
struct EmojiSheetArt {
    std::string name;
    PixelSize cell;
    float pixelsPerUnit = 100;
    std::vector<EmojiArt> emoji;
};

PixelSize SizeOf(const ShapeLayer& layer);
// The bounding box of the layers from the art's top-left corner.
PixelSize SizeOf(const ShapeArt& art);
PixelSize SizeOf(const EmojiSheetArt& sheet);
// Top-left corner of the cell of emoji `index`.
PixelPoint CellCorner(const EmojiSheetArt& sheet, size_t index);

// Turns descriptions into pixels; a backend that draws installs one.
class ArtPainter {
  public:
    virtual ~ArtPainter() = default;
    virtual void Paint(const ShapeArt& art) = 0;
    virtual void Paint(const EmojiSheetArt& sheet) = 0;
};

// The world's generated art (world.Service<Art>()). Adding art registers its textures and sprites
// with their sizes in the TextureRegistry, with or without a screen, and hands the description to
// the installed painter, if any, for its pixels.
class Art {
  public:
    explicit Art(World& world);

    void InstallPainter(std::unique_ptr<ArtPainter> painter) { painter_ = std::move(painter); }

    // Refused with an error when the art has no size.
    void Add(const ShapeArt& art);
    void Add(const EmojiSheetArt& sheet);

  private:
    TextureRegistry& textures_;
    std::unique_ptr<ArtPainter> painter_;
};

}  // namespace pawpair::engine
