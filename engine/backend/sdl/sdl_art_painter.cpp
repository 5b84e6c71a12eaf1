#include "engine/backend/sdl/sdl_art_painter.h"

#include <future>
#include <system_error>

#include "engine/backend/sdl/emoji_sheet.h"
#include "engine/backend/sdl/shape_art.h"

namespace pawpair::engine {

void SdlArtPainter::Paint(const ShapeArt& art) {
    // Shapes are pure pixel work, painted on threads of their own while start-up goes on.
    std::shared_future<PixelImage> painting;
    try {
        painting = std::async(std::launch::async, [art] { return PaintShape(art); }).share();
    } catch (const std::system_error&) {
        textures_.Add(art.name, PaintShape(art), art.pixelsPerUnit);
        return;
    }
    textures_.AddPainting(art.name, std::move(painting), art.pixelsPerUnit);
}

void SdlArtPainter::Paint(const EmojiSheetArt& sheet) {
    // The emoji font belongs to the main thread, so a sheet is drawn there, but only when it is
    // first drawn: the tile sets of themes a run never reaches cost nothing.
    FontLibrary& fonts = fonts_;
    textures_.AddPainting(sheet.name,
                          std::async(std::launch::deferred,
                                     [&fonts, sheet] { return DrawEmojiSheet(fonts, sheet).image; })
                              .share(),
                          sheet.pixelsPerUnit);
}

}  // namespace pawpair::engine
