/*
 * Runs FitPortraitWindow over a table of desktops and frames and compares the window's own area,
 * without its frame, with exact integers.
 */
#include "engine/backend/sdl/window_fit.h"

#include <gtest/gtest.h>

namespace pawpair::engine {
namespace {

TEST(FitPortraitWindow, TheLargestPortraitWindowTheDesktopHasRoomForCentred) {
    struct Case {
        const char* desktop;
        DesktopRect usable;
        WindowFrame frame;
        DesktopRect window;
    };
    // With the 28-pixel title bar, 768 - 28 leaves 740 rows, 740 * 9 / 16 rounds down to 416, and
    // x is (1366 - 416) / 2 = 475. The phone is bound by width: 1600 rows would need 900 columns,
    // so 720 columns give 1280 rows. With no room the 9 x 16 minimum is centred on the origin,
    // where -9 / 2 truncates to -4.
    const Case cases[] = {
        {"1366 x 768 laptop", {0, 0, 1366, 768}, {}, {467, 0, 432, 768}},
        {"1366 x 768 under a 28-pixel title bar",
         {0, 0, 1366, 768},
         {28, 0, 0, 0},
         {475, 28, 416, 740}},
        {"1920 x 1080 with a panel on top", {0, 27, 1920, 1053}, {}, {664, 27, 592, 1053}},
        {"800 x 600", {0, 0, 800, 600}, {}, {231, 0, 337, 600}},
        {"3840 x 2160", {0, 0, 3840, 2160}, {}, {1312, 0, 1215, 2160}},
        {"a 1200 x 1920 portrait tablet", {0, 0, 1200, 1920}, {}, {60, 0, 1080, 1920}},
        {"a 1536 x 2048 portrait tablet", {0, 0, 1536, 2048}, {}, {192, 0, 1152, 2048}},
        {"a narrow portrait phone: width bound", {0, 0, 720, 1600}, {}, {0, 160, 720, 1280}},
        {"a second display to the right", {1920, 0, 1366, 768}, {}, {2387, 0, 432, 768}},
        {"framed on every side", {0, 0, 1000, 1000}, {30, 4, 4, 4}, {228, 30, 543, 966}},
        {"no room at all", {0, 0, 0, 0}, {}, {-4, -8, 9, 16}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.desktop);
        const DesktopRect window = FitPortraitWindow(c.usable, c.frame);
        EXPECT_EQ(window, c.window)
            << window.x << "," << window.y << " " << window.width << "x" << window.height;
    }
}

}  // namespace
}  // namespace pawpair::engine
