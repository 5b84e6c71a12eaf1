#pragma once

#include <filesystem>
#include <string>

#include "engine/backend/font_choice.h"

namespace pawpair::engine {

// The font files the window backend draws with: the interface text face (regular and bold) and
// the colour emoji face for the emoji art and emoji inside text.
struct FontFiles {
    std::filesystem::path regular;
    std::filesystem::path bold;
    std::filesystem::path emoji;
};

// Fills in, through fontconfig, every path that was left empty with the font `choice` asks for; a
// path that was set is taken as it is. False when a font is not named or cannot be found, with
// `error` saying which and the Debian package to install.
bool LocateFonts(FontFiles& files, const FontChoice& choice, std::string& error);

}  // namespace pawpair::engine
