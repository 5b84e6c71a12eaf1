// pawpair-icon: draws the game's icon for the desktop's icon theme, with the game's own art.
//   pawpair-icon FOLDER NAME SIZE...
// writes FOLDER/<SIZE>x<SIZE>/apps/NAME.png for each size, as share/icons/hicolor lays them out.
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "app/app_icon.h"
#include "content/fonts.h"
#include "engine/backend/sdl/png_file.h"
#include "engine/backend/sdl/sdl_driver.h"

namespace {

constexpr int kSmallest = 16;
constexpr int kLargest = 1024;

}  // namespace

int main(int argc, char** argv) {
    // The program name, folder, name and at least one size make four. Wrong arguments exit with 2,
    // a failure to draw or write with 1.
    if (argc < 4) {
        std::fprintf(stderr, "usage: pawpair-icon FOLDER NAME SIZE...\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    const std::string name = argv[2];
    std::vector<int> sizes;
    // All sizes are checked before the driver opens or a folder is made, so a bad last size leaves
    // nothing half written.
    for (int i = 3; i < argc; ++i) {
        const std::string_view text = argv[i];
        int size = 0;
        // from_chars stops at the first character that is no digit: "48px" gives 48 with end at
        // the p, so end must also reach the end of the text.
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), size);
        if (error != std::errc{} || end != text.data() + text.size() || size < kSmallest ||
            size > kLargest) {
            std::fprintf(stderr, "pawpair-icon: a size is a number of pixels from %d to %d: %s\n",
                         kSmallest, kLargest, argv[i]);
            return 2;
        }
        sizes.push_back(size);
    }
    // Offscreen: the driver is here for the fonts, and needs no display.
    pawpair::engine::SdlSettings settings;
    settings.offscreen = true;
    // The driver's own screen stays tiny; each icon's size goes to DrawAppIcon instead.
    settings.width = 8;
    settings.height = 8;
    settings.sound = false;
    settings.fontChoice = pawpair::content::Fonts();
    auto driver = pawpair::engine::SdlDriver::Open(settings);
    if (!driver) {
        std::fprintf(stderr, "pawpair-icon: cannot draw (the line above says why)\n");
        return 1;
    }
    // Size 48 goes to FOLDER/48x48/apps/NAME.png. The first failure ends the run, and icons
    // already written stay.
    for (int size : sizes) {
        const std::string square = std::to_string(size) + "x" + std::to_string(size);
        const std::filesystem::path file = folder / square / "apps" / (name + ".png");
        std::error_code error;
        // With an error_code this reports failure instead of throwing, and folders that already
        // exist are no error.
        std::filesystem::create_directories(file.parent_path(), error);
        if (error ||
            !pawpair::engine::SavePng(pawpair::app::DrawAppIcon(driver->fonts(), size), file)) {
            std::fprintf(stderr, "pawpair-icon: cannot write %s\n", file.c_str());
            return 1;
        }
    }
    return 0;
}
