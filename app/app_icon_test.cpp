#include "app/app_icon.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "content/fonts.h"
#include "engine/backend/sdl/sdl_driver.h"

namespace pawpair::app {
namespace {

using engine::PixelImage;
using engine::Rgba8;

bool Coloured(Rgba8 p) {
    return p.a == 255 && std::max({p.r, p.g, p.b}) - std::min({p.r, p.g, p.b}) > 80;
}

bool White(Rgba8 p) {
    return p.a == 255 && std::min({p.r, p.g, p.b}) > 220;
}

// At the smallest size and the largest: the corners clear, the tile's face white beside the
// animal, and the animal in colour over a good share of the middle, all of it well inside.
TEST(AppIcon, AnAnimalInTheMiddleOfTheBoardsTileAtEverySize) {
    engine::SdlSettings settings;
    settings.offscreen = true;
    settings.sound = false;
    settings.fontChoice = content::Fonts();
    auto driver = engine::SdlDriver::Open(settings);
    ASSERT_NE(driver, nullptr);
    for (int size : {48, 512}) {
        SCOPED_TRACE(size);
        const PixelImage icon = DrawAppIcon(driver->fonts(), size);
        ASSERT_EQ(icon.width(), size);
        ASSERT_EQ(icon.height(), size);
        for (int corner : {0, size - 1}) {
            EXPECT_EQ(icon.At(corner, 0).a, 0);
            EXPECT_EQ(icon.At(corner, size - 1).a, 0);
        }
        EXPECT_TRUE(White(icon.At(size * 15 / 100, size / 2)));
        EXPECT_TRUE(White(icon.At(size / 2, size * 15 / 100)));
        int coloured = 0;
        int outside = 0;
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                if (Coloured(icon.At(x, y))) {
                    ++coloured;
                    outside +=
                        std::max(std::abs(2 * x - size), std::abs(2 * y - size)) > size * 7 / 10;
                }
            }
        }
        EXPECT_GT(coloured, size * size / 6);
        EXPECT_EQ(outside, 0);
    }
}

}  // namespace
}  // namespace pawpair::app
