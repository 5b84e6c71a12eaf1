#include "engine/backend/sdl/sdl_art_painter.h"

#include "engine/backend/sdl/emoji_sheet.h"
#include "engine/backend/sdl/shape_art.h"

namespace pawpair::engine {

void SdlArtPainter::Paint(const ShapeArt& art) {
    textures_.Add(art.name, PaintShape(art), art.pixelsPerUnit);
}

void SdlArtPainter::Paint(const EmojiSheetArt& sheet) {
    PaintEmojiSheet(textures_, fonts_, sheet);
}

}  // namespace pawpair::engine
