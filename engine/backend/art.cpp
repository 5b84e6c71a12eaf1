/*
 * Computes the pixel sizes of described art and registers the art with the TextureRegistry. Both
 * Add overloads follow the same order: refuse art without a size, register the texture (and, for
 * an emoji sheet, a sprite per emoji), then pass the description to the painter if one is
 * installed. The sheet's size and its cell corners derive from the same column count, so sprites
 * stay inside the texture.
 */
#include "engine/backend/art.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/texture_registry.h"

namespace pawpair::engine {
namespace {

// Five emoji give ceil(2.24) = 3 columns. At least 1 is returned, so an empty sheet does not make
// callers divide by zero.
int Columns(size_t count) {
    return std::max(1, static_cast<int>(std::ceil(std::sqrt(static_cast<double>(count)))));
}

}  // namespace

PixelSize SizeOf(const ShapeLayer& layer) {
    if (const auto* shadow = std::get_if<SoftShadowLayer>(&layer)) {
        const int margin = static_cast<int>(std::ceil(shadow->blur));
        return {shadow->width + 2 * margin, shadow->height + 2 * margin};
    }
    const auto& rect = std::get<RoundedRectLayer>(layer);
    return {rect.width, rect.height};
}

PixelSize SizeOf(const ShapeArt& art) {
    // Starts at zero, so art without layers measures 0 x 0, and a layer reaching left of or above
    // the origin does not enlarge the art that way.
    PixelSize size;
    for (const ShapeLayer& layer : art.layers) {
        const PixelSize own = SizeOf(layer);
        const auto [x, y] = std::visit([](const auto& l) { return std::pair{l.x, l.y}; }, layer);
        size.width = std::max(size.width, x + own.width);
        size.height = std::max(size.height, y + own.height);
    }
    return size;
}

PixelSize SizeOf(const EmojiSheetArt& sheet) {
    const int columns = Columns(sheet.emoji.size());
    // Division rounded up: 5 emoji in 3 columns give (5 + 2) / 3 = 2 rows.
    const int rows = (static_cast<int>(sheet.emoji.size()) + columns - 1) / columns;
    return {columns * sheet.cell.width, rows * sheet.cell.height};
}

PixelPoint CellCorner(const EmojiSheetArt& sheet, size_t index) {
    const auto columns = static_cast<size_t>(Columns(sheet.emoji.size()));
    // Index 4 in 3 columns is column 1, row 1, so 16 x 24 cells put its corner at (16, 24).
    return {static_cast<int>(index % columns) * sheet.cell.width,
            static_cast<int>(index / columns) * sheet.cell.height};
}

Art::Art(World& world) : textures_{world.Service<TextureRegistry>()} {}

void Art::Add(const ShapeArt& art) {
    const PixelSize size = SizeOf(art);
    if (size.width <= 0 || size.height <= 0) {
        Log::Error("Art::Add : " + art.name + " has no size");
        return;
    }
    textures_.AddTexture(art.name, size.width, size.height, art.pixelsPerUnit);
    // Art keeps no descriptions, so a painter installed later is not handed art added before it.
    if (painter_) {
        painter_->Paint(art);
    }
}

void Art::Add(const EmojiSheetArt& sheet) {
    // Checked before anything is registered, so a refused sheet leaves neither a texture nor
    // sprites behind.
    if (sheet.emoji.empty() || sheet.cell.width <= 0 || sheet.cell.height <= 0) {
        Log::Error("Art::Add : the emoji sheet " + sheet.name + " has no size");
        return;
    }
    const PixelSize size = SizeOf(sheet);
    textures_.AddTexture(sheet.name, size.width, size.height, sheet.pixelsPerUnit);
    for (size_t i = 0; i < sheet.emoji.size(); ++i) {
        const PixelPoint corner = CellCorner(sheet, i);
        textures_.AddSprite(Sprite{.name = sheet.emoji[i].name,
                                   .texture = sheet.name,
                                   .x = corner.x,
                                   .y = corner.y,
                                   .width = sheet.cell.width,
                                   .height = sheet.cell.height,
                                   .pixelsPerUnit = sheet.pixelsPerUnit,
                                   .pivot = {0.5f, 0.5f}});
    }
    if (painter_) {
        painter_->Paint(sheet);
    }
}

}  // namespace pawpair::engine
