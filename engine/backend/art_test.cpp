/*
 * Checks how generated art is measured and registered, and how images are scaled. The Art tests
 * take the service from a headless world and install a painter that only notes names, so that what
 * was registered and what was handed on for painting are checked separately. The image test needs
 * no world and works on pixels alone.
 */
#include "engine/backend/art.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/backend/headless/headless_driver.h"
#include "engine/backend/pixel_image.h"
#include "engine/core/log.h"
#include "engine/render/texture_registry.h"

namespace pawpair::engine {
namespace {

// One named row of the size table; the name becomes the test's suffix, so it must be unique and
// hold only characters gtest accepts.
struct SizeCase {
    const char* name;
    ShapeArt art;
    PixelSize size;
};

class ShapeSize : public ::testing::TestWithParam<SizeCase> {};

TEST_P(ShapeSize, IsTheBoundingBoxOfItsLayers) {
    EXPECT_EQ(SizeOf(GetParam().art), GetParam().size);
}

// In the last row the width is max(128, 4 + 100) = 128 and the height max(10 + 128, 100) = 138, so
// neither layer alone gives the answer.
INSTANTIATE_TEST_SUITE_P(
    Art, ShapeSize,
    ::testing::Values(
        SizeCase{
            "Rectangle", {"r", {RoundedRectLayer{.width = 320, .height = 128}}, 100}, {320, 128}},
        // The blur is rounded up and added on every side.
        SizeCase{"Shadow",
                 {"s", {SoftShadowLayer{.width = 32, .height = 20, .blur = 15.5f}}, 100},
                 {64, 52}},
        SizeCase{"OffsetLayers",
                 {"t",
                  {RoundedRectLayer{.y = 10, .width = 128, .height = 128},
                   RoundedRectLayer{.x = 4, .width = 100, .height = 100}},
                  100},
                 {128, 138}}),
    [](const auto& test) { return std::string{test.param.name}; });

// Keeps what it was asked to paint.
class RecordingPainter final : public ArtPainter {
  public:
    // Holds a reference because Art takes ownership of the painter, while the test still has to
    // read the names.
    explicit RecordingPainter(std::vector<std::string>& painted) : painted_{painted} {}
    void Paint(const ShapeArt& art) override { painted_.push_back(art.name); }
    void Paint(const EmojiSheetArt& sheet) override { painted_.push_back(sheet.name); }

  private:
    std::vector<std::string>& painted_;
};

TEST(Art, AnEmojiSheetRegistersOneCellSpritePerEmojiInRows) {
    HeadlessDriver driver;
    std::vector<std::string> painted;
    Art& art = driver.world().Service<Art>();
    art.InstallPainter(std::make_unique<RecordingPainter>(painted));
    art.Add(
        EmojiSheetArt{.name = "sheet",
                      .cell = {16, 24},
                      .pixelsPerUnit = 8,
                      .emoji = {{"a", "🐱"}, {"b", "🦊"}, {"c", "🐭"}, {"d", "🐹"}, {"e", "🐰"}}});
    EXPECT_THAT(painted, ::testing::ElementsAre("sheet"));
    const TextureRegistry& textures = driver.world().Service<TextureRegistry>();
    const Texture* sheet = textures.FindTexture("sheet");
    ASSERT_NE(sheet, nullptr);
    // Five cells fill rows of three.
    EXPECT_EQ(sheet->width, 48);
    EXPECT_EQ(sheet->height, 48);
    // Emoji 4 in rows of three sits in column 1, row 1: x = 1 x 16 and y = 1 x 24.
    const Sprite* last = textures.FindSprite("e");
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->x, 16);
    EXPECT_EQ(last->y, 24);
    EXPECT_EQ(last->width, 16);
    EXPECT_EQ(last->pixelsPerUnit, 8);
}

TEST(Art, ArtWithoutASizeIsRefusedAndNotPainted) {
    HeadlessDriver driver;
    std::vector<std::string> painted;
    Art& art = driver.world().Service<Art>();
    art.InstallPainter(std::make_unique<RecordingPainter>(painted));
    // In place before the adds, so that the errors they log are captured.
    ScopedLogCapture log;
    // No layers gives an empty bounding box; the sheet below has a width but cells of height 0, so
    // one zero side is enough for a refusal.
    art.Add(ShapeArt{"nothing", {}, 100});
    art.Add(EmojiSheetArt{
        .name = "flat", .cell = {16, 0}, .pixelsPerUnit = 100, .emoji = {{"a", "🐱"}}});
    EXPECT_TRUE(painted.empty());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Art::Add : nothing has no size"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Art::Add : the emoji sheet flat has no size"));
    EXPECT_EQ(driver.world().Service<TextureRegistry>().FindTexture("flat"), nullptr);
}

// A red square in the middle of a clear (transparent black) image, scaled far down and up: the
// black of the clear pixels never darkens its edge, and it covers the same share of the image.
TEST(PixelImage, ScaledEitherWayKeepsTheColourAndTheShareCovered) {
    PixelImage square{64, 64};
    for (int y = 22; y < 42; ++y) {
        for (int x = 22; x < 42; ++x) {
            square.At(x, y) = {255, 0, 0, 255};
        }
    }
    // 12 goes through halved copies (64, 32, 16) and then bilinear; 200 is bilinear from the
    // start.
    for (int size : {12, 200}) {
        SCOPED_TRACE(size);
        const PixelImage scaled = square.Scaled(size, size);
        ASSERT_EQ(scaled.width(), size);
        ASSERT_EQ(scaled.height(), size);
        double covered = 0;
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                const Rgba8 p = scaled.At(x, y);
                covered += p.a / 255.0;
                if (p.a > 0) {
                    // Edge pixels may be partly clear, but their colour must stay pure red.
                    ASSERT_EQ(p, (Rgba8{255, 0, 0, p.a})) << x << ", " << y;
                }
            }
        }
        // The square covers 400 of 4096 pixels, about 0.098; summed alpha counts a half-clear edge
        // pixel as half covered.
        EXPECT_NEAR(covered / (size * size), 20.0 * 20 / (64 * 64), 0.01);
        EXPECT_EQ(scaled.At(size / 2, size / 2).a, 255);
        EXPECT_EQ(scaled.At(0, 0).a, 0);
    }
}

}  // namespace
}  // namespace pawpair::engine
