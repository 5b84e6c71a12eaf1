#pragma once

#include <filesystem>
#include <string>

namespace pawpair::engine {

// The font files the window backend draws with: Quicksand for interface text (regular and bold)
// and Noto Color Emoji for tile models, icons and emoji inside text.
struct FontFiles {
    std::filesystem::path regular;
    std::filesystem::path bold;
    std::filesystem::path emoji;
};

// Fills in, through fontconfig, every path that was left empty; a path that was set is taken as
// it is. False when a font cannot be found, with `error` naming the Debian package to install.
bool LocateFonts(FontFiles& files, std::string& error);

}  // namespace pawpair::engine
