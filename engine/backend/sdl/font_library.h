#pragma once

#include <SDL2/SDL_ttf.h>

#include <map>
#include <memory>
#include <unordered_map>
#include <utility>

#include "engine/backend/sdl/font_files.h"

namespace pawpair::engine {

enum class FontFace : uint8_t { Regular, Bold, Emoji };

// The open fonts, by face and pixel size, and their metrics in em so that layout scales with
// any size. Text falls back to the emoji face for code points the text face lacks.
class FontLibrary {
  public:
    // Noto Color Emoji holds bitmaps of one size only: it is opened at this size and scaled.
    static constexpr int kEmojiNativeSize = 109;

    // Null, with the reason logged, when a font file cannot be opened. SDL_ttf must be running.
    static std::unique_ptr<FontLibrary> Open(const FontFiles& files);
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // The face that draws `point` in text of the given weight.
    FontFace FaceFor(char32_t point, bool bold) const;
    // Opened on first use; the emoji face exists at its native size only.
    TTF_Font* Font(FontFace face, int pixelSize);

    // In em of the face: the pen's advance for a code point, the baseline below the line's top
    // and the distance between lines.
    float AdvanceEm(FontFace face, char32_t point) const;
    float AscentEm(FontFace face) const;
    float LineHeightEm() const;
    // Pixels per em of a face opened at `pixelSize`.
    static int NominalSize(FontFace face, int pixelSize);

  private:
    explicit FontLibrary(FontFiles files) : files_{std::move(files)} {}
    TTF_Font* Reference(FontFace face) const;

    FontFiles files_;
    std::map<std::pair<FontFace, int>, TTF_Font*> fonts_;
    mutable std::unordered_map<uint64_t, float> advances_;
};

// Code points that take no room of their own: the emoji presentation selector and the joiner.
bool IsZeroWidth(char32_t point);

}  // namespace pawpair::engine
