#include "engine/backend/sdl/font_files.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cctype>
#include <memory>

namespace pawpair::engine {
namespace {

struct Wanted {
    const char* pattern;  // fontconfig pattern
    const char* family;   // what the match must be, or fontconfig's fallback was returned
    const char* package;
};

bool SameName(std::string a, std::string b) {
    auto lower = [](std::string& s) {
        std::transform(s.begin(), s.end(), s.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    };
    lower(a);
    lower(b);
    return a == b;
}

std::filesystem::path Match(FcConfig* config, const Wanted& wanted) {
    std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> pattern{
        FcNameParse(reinterpret_cast<const FcChar8*>(wanted.pattern)), FcPatternDestroy};
    if (!pattern) {
        return {};
    }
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
    return reinterpret_cast<const char*>(file);
}

}  // namespace

bool LocateFonts(FontFiles& files, std::string& error) {
    const std::pair<std::filesystem::path*, Wanted> wanted[] = {
        {&files.regular, {"Quicksand:style=Regular", "Quicksand", "fonts-quicksand"}},
        {&files.bold, {"Quicksand:style=Bold", "Quicksand", "fonts-quicksand"}},
        {&files.emoji, {"Noto Color Emoji", "Noto Color Emoji", "fonts-noto-color-emoji"}},
    };
    std::unique_ptr<FcConfig, decltype(&FcConfigDestroy)> config{FcInitLoadConfigAndFonts(),
                                                                 FcConfigDestroy};
    for (const auto& [path, font] : wanted) {
        if (!path->empty()) {
            continue;
        }
        if (config) {
            *path = Match(config.get(), font);
        }
        if (path->empty()) {
            error = std::string{"The font \""} + font.pattern +
                    "\" is not installed: install the Debian package " + font.package +
                    " (scripts/setup does), or name the font file in the backend's settings";
            return false;
        }
    }
    return true;
}

}  // namespace pawpair::engine
