/*
 * Resolves font requests to files through fontconfig. Each request becomes a pattern string, which
 * is parsed, completed by substitution and matched, and the answer counts only if its family is
 * the one requested. An empty path means "not found" between the matching step and the loop over
 * the faces, which turns it into an error text and stops at the first face that fails.
 */
#include "engine/backend/sdl/font_files.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cctype>
#include <memory>

namespace pawpair::engine {
namespace {

// Takes copies so that both can be lowered in place. The unsigned char parameter matters:
// std::tolower is undefined for negative char values.
bool SameName(std::string a, std::string b) {
    auto lower = [](std::string& s) {
        std::transform(s.begin(), s.end(), s.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    };
    lower(a);
    lower(b);
    return a == b;
}

// Family "Foo" with style "Bold" gives "Foo:style=Bold"; without a style the family stands alone.
// The error message shows the same text that was searched for.
std::string PatternOf(const FontRequest& font) {
    return font.style.empty() ? font.family : font.family + ":style=" + font.style;
}

// The match must be of the family asked for, or fontconfig returned its fallback.
std::filesystem::path Match(FcConfig* config, const FontRequest& wanted) {
    std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> pattern{
        FcNameParse(reinterpret_cast<const FcChar8*>(PatternOf(wanted).c_str())), FcPatternDestroy};
    if (!pattern) {
        return {};
    }
    // FcFontMatch expects both substitutions to have been made, the configuration's rules first
    // and then the defaults for whatever is still unset.
    FcConfigSubstitute(config, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result = FcResultNoMatch;
    std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> match{
        FcFontMatch(config, pattern.get(), &result), FcPatternDestroy};
    FcChar8* family = nullptr;
    FcChar8* file = nullptr;
    if (!match || FcPatternGetString(match.get(), FC_FAMILY, 0, &family) != FcResultMatch ||
        FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch ||
        !SameName(reinterpret_cast<const char*>(family), wanted.family)) {
        return {};
    }
    // The string belongs to the match, so it is copied into the path before the pattern is
    // destroyed on return.
    return reinterpret_cast<const char*>(file);
}

}  // namespace

bool LocateFonts(FontFiles& files, const FontChoice& choice, std::string& error) {
    struct Wanted {
        const char* face;
        std::filesystem::path* path;
        const FontRequest* font;
    };
    const Wanted wanted[] = {
        {"regular", &files.regular, &choice.regular},
        {"bold", &files.bold, &choice.bold},
        {"emoji", &files.emoji, &choice.emoji},
    };
    // Without a configuration nothing is matched, and the first face with an empty path ends in
    // the "not installed" error.
    std::unique_ptr<FcConfig, decltype(&FcConfigDestroy)> config{FcInitLoadConfigAndFonts(),
                                                                 FcConfigDestroy};
    for (const Wanted& face : wanted) {
        // Paths filled before a later face fails stay filled, so a repeated call skips them.
        if (!face.path->empty()) {
            continue;
        }
        if (face.font->family.empty()) {
            error = std::string{"No font is named for the "} + face.face + " face";
            return false;
        }
        if (config) {
            *face.path = Match(config.get(), *face.font);
        }
        if (face.path->empty()) {
            error = "The font \"" + PatternOf(*face.font) +
                    "\" is not installed: install the Debian package " + face.font->package +
                    " (scripts/setup does), or name the font file in the backend's settings";
            return false;
        }
    }
    return true;
}

}  // namespace pawpair::engine
