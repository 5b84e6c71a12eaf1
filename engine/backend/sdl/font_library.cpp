/*
 * Opens fonts on demand, keeps them by face and size, and tells which face draws a code point and
 * how much room it takes in em. Opening the library loads each face at a reference size, and the
 * const metric queries read those fonts, so they never have to open one. Measured advances are
 * cached as well.
 */
#include "engine/backend/sdl/font_library.h"

#include "engine/core/log.h"

namespace pawpair::engine {
namespace {

// Text metrics are read at this size and scaled to the em.
constexpr int kReferenceSize = 64;

const std::filesystem::path& FileOf(const FontFiles& files, FontFace face) {
    switch (face) {
        case FontFace::Regular:
            return files.regular;
        case FontFace::Bold:
            return files.bold;
        case FontFace::Emoji:
            break;
    }
    return files.emoji;
}

}  // namespace

bool IsZeroWidth(char32_t point) {
    return point == 0xFE0F || point == 0xFE0E || point == 0x200D;
}

// Loading every reference font here is what lets Reference use at() without a missing key. On
// failure the half-filled library is destroyed, which closes the faces already opened.
std::unique_ptr<FontLibrary> FontLibrary::Open(const FontFiles& files) {
    std::unique_ptr<FontLibrary> library{new FontLibrary{files}};
    for (FontFace face : {FontFace::Regular, FontFace::Bold, FontFace::Emoji}) {
        if (!library->Font(face, kReferenceSize)) {
            return nullptr;
        }
    }
    return library;
}

// The map owns the fonts, so pointers handed out by Font end here. The library must go before
// SDL_ttf is shut down.
FontLibrary::~FontLibrary() {
    for (auto& [key, font] : fonts_) {
        TTF_CloseFont(font);
    }
}

int FontLibrary::NominalSize(FontFace face, int pixelSize) {
    return face == FontFace::Emoji ? kEmojiNativeSize : pixelSize;
}

// Emoji requests of any size share one entry: 20 and 64 both look up 109. A failed open is not
// stored, so the next call tries and logs again.
TTF_Font* FontLibrary::Font(FontFace face, int pixelSize) {
    const int size = NominalSize(face, pixelSize);
    auto found = fonts_.find({face, size});
    if (found != fonts_.end()) {
        return found->second;
    }
    const std::filesystem::path& file = FileOf(files_, face);
    TTF_Font* font = TTF_OpenFont(file.c_str(), size);
    if (!font) {
        Log::Error("FontLibrary : cannot open " + file.string() + ": " + TTF_GetError());
        return nullptr;
    }
    fonts_.emplace(std::pair{face, size}, font);
    return font;
}

TTF_Font* FontLibrary::Reference(FontFace face) const {
    return fonts_.at({face, NominalSize(face, kReferenceSize)});
}

// Code points below 0x2000 stay with the text face without asking either font. One that neither
// face provides also goes to the text face.
FontFace FontLibrary::FaceFor(char32_t point, bool bold) const {
    const FontFace text = bold ? FontFace::Bold : FontFace::Regular;
    if (point < 0x2000 || TTF_GlyphIsProvided32(Reference(text), point)) {
        return text;
    }
    return TTF_GlyphIsProvided32(Reference(FontFace::Emoji), point) ? FontFace::Emoji : text;
}

float FontLibrary::AdvanceEm(FontFace face, char32_t point) const {
    if (IsZeroWidth(point)) {
        return 0;
    }
    // The face fills the high 32 bits and the code point the low ones, so faces cannot collide:
    // Bold (1) with 'A' (0x41) gives 0x100000041.
    const uint64_t key = (static_cast<uint64_t>(face) << 32) | point;
    if (auto cached = advances_.find(key); cached != advances_.end()) {
        return cached->second;
    }
    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
    TTF_GlyphMetrics32(Reference(face), point, &minX, &maxX, &minY, &maxY, &advance);
    // An advance of 32 pixels in a text face is 32 / 64 = 0.5 em; the emoji face is divided by 109
    // instead.
    const float em =
        static_cast<float>(advance) / static_cast<float>(NominalSize(face, kReferenceSize));
    advances_.emplace(key, em);
    return em;
}

float FontLibrary::AscentEm(FontFace face) const {
    return static_cast<float>(TTF_FontAscent(Reference(face))) /
           static_cast<float>(NominalSize(face, kReferenceSize));
}

float FontLibrary::LineHeightEm() const {
    return static_cast<float>(TTF_FontLineSkip(Reference(FontFace::Regular))) / kReferenceSize;
}

}  // namespace pawpair::engine
