#include "app/app_icon.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "content/game_art.h"
#include "engine/backend/art.h"
#include "engine/backend/sdl/emoji_sheet.h"
#include "engine/backend/sdl/shape_art.h"

namespace pawpair::app {
namespace {

// Laid out on a 160-unit square: the tile is 128 units wide, as its art is 128 pixels.
constexpr float kIconUnits = 160;
// The animal's longer side over the tile's width, as on the board (a 5.6-unit model on a 7.2-unit
// base).
constexpr float kAnimalShare = 5.6f / 7.2f;
// Noto Color Emoji's glyphs fit in 136 x 128 pixels.
constexpr engine::PixelSize kEmojiCell{160, 160};

struct Box {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// The smallest box around every pixel that is not clear; none when all are.
std::optional<Box> InkedBox(const engine::PixelImage& image) {
    int left = image.width();
    int top = image.height();
    int right = -1;
    int bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.At(x, y).a > 0) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    if (right < 0) {
        return std::nullopt;
    }
    return Box{left, top, right - left + 1, bottom - top + 1};
}

// The animal alone, cut to its own pixels; none when the font drew nothing.
std::optional<engine::PixelImage> Animal(engine::FontLibrary& fonts) {
    const engine::EmojiSheetArt sheet{
        .name = "AppIcon", .cell = kEmojiCell, .emoji = {{"AppIcon/animal", kAppIconEmoji}}};
    const engine::EmojiSheetPixels drawn = engine::DrawEmojiSheet(fonts, sheet);
    const std::optional<Box> box = InkedBox(drawn.image);
    if (!box) {
        return std::nullopt;
    }
    engine::PixelImage animal{box->width, box->height};
    animal.DrawOver(drawn.image, -box->x, -box->y);
    return animal;
}

}  // namespace

engine::PixelImage DrawAppIcon(engine::FontLibrary& fonts, int size) {
    engine::PixelImage icon{size, size};
    const float unit = static_cast<float>(size) / kIconUnits;
    const engine::ShapeArt tile = content::TileBaseArt(unit);
    const engine::PixelSize tileSize = engine::SizeOf(tile);
    // The shadow falls a little below the tile; the two together sit in the middle.
    const int drop = static_cast<int>(std::lround(4 * unit));
    const float blur = 6 * unit;
    const int x = (size - tileSize.width) / 2;
    const int y = (size - tileSize.height - drop) / 2;
    const int spread = static_cast<int>(std::ceil(blur));
    icon.DrawOver(engine::SoftShadow(tileSize.width, tileSize.height, 26 * unit, blur, 0.35f),
                  x - spread, y + drop - spread);
    icon.DrawOver(engine::PaintShape(tile), x, y);

    const std::optional<engine::PixelImage> animal = Animal(fonts);
    if (!animal) {
        return icon;
    }
    // On the tile's square face, above its rim.
    const int face = tileSize.width;
    const float fit = kAnimalShare * static_cast<float>(face) /
                      static_cast<float>(std::max(animal->width(), animal->height()));
    const int width =
        std::max(1, static_cast<int>(std::lround(static_cast<float>(animal->width()) * fit)));
    const int height =
        std::max(1, static_cast<int>(std::lround(static_cast<float>(animal->height()) * fit)));
    icon.DrawOver(animal->Scaled(width, height), x + (face - width) / 2, y + (face - height) / 2);
    return icon;
}

}  // namespace pawpair::app
