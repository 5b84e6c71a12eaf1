#pragma once

#include "engine/backend/art.h"
#include "engine/backend/sdl/font_library.h"
#include "engine/backend/sdl/sdl_textures.h"

namespace pawpair::engine {

// Draws art descriptions into SdlTextures; the driver installs it into the world's Art. Shapes
// are painted on other threads and taken when first drawn; emoji sheets are drawn on the main
// thread (the emoji font is its) when first drawn.
class SdlArtPainter final : public ArtPainter {
  public:
    SdlArtPainter(SdlTextures& textures, FontLibrary& fonts) : textures_{textures}, fonts_{fonts} {}

    void Paint(const ShapeArt& art) override;
    void Paint(const EmojiSheetArt& sheet) override;

  private:
    SdlTextures& textures_;
    FontLibrary& fonts_;
};

}  // namespace pawpair::engine
