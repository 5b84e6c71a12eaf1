#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <numbers>

#include <unistd.h>

#include "engine/audio/audio_output.h"
#include "engine/audio/recording_mixer.h"
#include "engine/backend/art.h"
#include "engine/backend/repaint_gate.h"
#include "engine/backend/sdl/emoji_sheet.h"
#include "engine/backend/sdl/sdl_driver.h"
#include "engine/backend/sdl/sdl_mixer.h"
#include "engine/backend/sdl/sdl_pixels.h"
#include "engine/backend/sdl/shape_art.h"
#include "engine/camera/camera.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/render/draw_view.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace pawpair::engine {
namespace {

// Both sides of the screen in pixels. The coordinates written out in the tests assume 200, so
// another size means working them out again.
constexpr int kSize = 200;

// True when the channels average more than 128: white sums to 765, black to 0, and the limit is
// 384. Alpha is not looked at.
bool Inked(Rgba8 pixel) {
    return pixel.r + pixel.g + pixel.b > 3 * 128;
}

// The fonts scripts/setup installs.
const FontChoice kFonts{.regular = {"Quicksand", "Regular", "fonts-quicksand"},
                        .bold = {"Quicksand", "Bold", "fonts-quicksand"},
                        .emoji = {"Noto Color Emoji", "", "fonts-noto-color-emoji"}};

// Offscreen, on black, so that anything drawn in white shows.
struct Offscreen : ::testing::Test {
    // Must stay declared before `world`, since members are initialised in order and `world` is
    // taken from the driver. Googletest builds the fixture anew for each test, so textures and
    // objects do not carry over.
    std::unique_ptr<SdlDriver> driver = Open();
    World& world = driver->world();

    static std::unique_ptr<SdlDriver> Open() {
        SdlSettings settings;
        settings.offscreen = true;
        settings.sound = false;
        settings.fontChoice = kFonts;
        settings.width = kSize;
        settings.height = kSize;
        auto driver = SdlDriver::Open(settings);
        if (driver) {
            driver->painter().SetBackground(Color::Black());
        }
        return driver;
    }

    // The list has no views, which is enough for items in screen space. Tests that draw in world
    // space add a view made from their camera.
    DrawList List(std::vector<DrawItem> items) const {
        DrawList list;
        list.screenWidth = kSize;
        list.screenHeight = kSize;
        list.items = std::move(items);
        return list;
    }

    // The pixel at a point given from the bottom-left corner, as the engine counts.
    static Rgba8 At(const PixelImage& image, float x, float y) {
        // A height of 200 turns y = 0 into row 199, the last one, and y = 150 into row 49.
        return image.At(static_cast<int>(x), image.height() - 1 - static_cast<int>(y));
    }

    // Inked pixels along a row (counted from the bottom).
    static int InkAcross(const PixelImage& image, int y) {
        int count = 0;
        for (int x = 0; x < image.width(); ++x) {
            count += Inked(image.At(x, image.height() - 1 - y));
        }
        return count;
    }
};

// The corners run anticlockwise from the bottom-left one, and tests that build turned quads keep
// this order. Quad({}, {}) serves as a blank whose corners or shape the caller replaces.
DrawItem Quad(Vector2 min, Vector2 max, DrawSpace space = DrawSpace::Screen, float z = 0) {
    DrawItem item;
    item.space = space;
    item.shape = QuadDraw{.corners = {Vector3{min.x, min.y, z}, Vector3{max.x, min.y, z},
                                      Vector3{max.x, max.y, z}, Vector3{min.x, max.y, z}},
                          .texture = {},
                          .uv = {},
                          .fill = {}};
    return item;
}

TEST_F(Offscreen, FillsDrawTheirShareOfAQuad) {
    ASSERT_TRUE(driver);
    struct Case {
        const char* name;
        Fill fill;
        std::vector<Vector2> inked;  // (s, t) of the quad, t up
        std::vector<Vector2> blank;
    };
    // A fill lists its method, its share, the origin it grows from and whether it runs clockwise.
    // Origin 0 is the left or bottom edge, 1 the right edge in the horizontal cases, and 2 the top
    // in the radial ones. Going clockwise from the top, a quarter covers the upper right, and
    // three quarters leave just the upper left blank.
    const Case cases[] = {
        {"whole", {}, {{0.1f, 0.1f}, {0.9f, 0.9f}}, {}},
        {"left quarter", {FillMethod::Horizontal, 0.25f, 0, true}, {{0.1f, 0.5f}}, {{0.6f, 0.5f}}},
        {"right quarter", {FillMethod::Horizontal, 0.25f, 1, true}, {{0.9f, 0.5f}}, {{0.4f, 0.5f}}},
        {"bottom half", {FillMethod::Vertical, 0.5f, 0, true}, {{0.5f, 0.2f}}, {{0.5f, 0.8f}}},
        {"empty", {FillMethod::Horizontal, 0, 0, true}, {}, {{0.1f, 0.5f}, {0.9f, 0.5f}}},
        {"quarter clockwise from the top",
         {FillMethod::Radial360, 0.25f, 2, true},
         {{0.75f, 0.75f}},
         {{0.25f, 0.75f}, {0.75f, 0.25f}, {0.25f, 0.25f}}},
        {"quarter anticlockwise from the bottom",
         {FillMethod::Radial360, 0.25f, 0, false},
         {{0.75f, 0.25f}},
         {{0.25f, 0.25f}, {0.75f, 0.75f}}},
        {"three quarters clockwise from the top",
         {FillMethod::Radial360, 0.75f, 2, true},
         {{0.75f, 0.75f}, {0.75f, 0.25f}, {0.25f, 0.25f}},
         {{0.25f, 0.75f}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The quad is 160 pixels a side and starts at 20, so the share (0.1, 0.5) is looked up at
        // pixel (36, 100).
        DrawItem item = Quad({20, 20}, {180, 180});
        std::get<QuadDraw>(item.shape).fill = c.fill;
        const PixelImage image = driver->Capture(List({item}));
        for (Vector2 st : c.inked) {
            EXPECT_TRUE(Inked(At(image, 20 + st.x * 160, 20 + st.y * 160))) << st.x << "," << st.y;
        }
        for (Vector2 st : c.blank) {
            EXPECT_FALSE(Inked(At(image, 20 + st.x * 160, 20 + st.y * 160))) << st.x << "," << st.y;
        }
    }
}

// The painter blends translucent fills itself: the pixels SDL's renderer would give, each channel
// within one step, over the same pixels of a quad placed between them.
TEST_F(Offscreen, ATranslucentFillCoversAndBlendsAsTheRendererWould) {
    ASSERT_TRUE(driver);
    DrawItem under = Quad({0, 0}, {200, 120});
    under.color = {0.2f, 0.6f, 1, 1};
    DrawItem over = Quad({30.4f, 40.6f}, {170.5f, 160.5f});
    over.color = {1, 0.3f, 0.1f, 0.55f};
    const PixelImage painted = driver->Capture(List({under, over}));

    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, kSize, kSize, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(surface, nullptr);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    const auto fill = [&](const DrawItem& item, SDL_FRect rect) {
        const Rgba8 c = ToRgba8(item.color);
        SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
        SDL_RenderFillRectF(renderer, &rect);
    };
    // Top-left pixels, y down.
    fill(under, {0, 80, 200, 120});
    fill(over, {30.4f, 39.5f, 140.1f, 119.9f});
    SDL_RenderPresent(renderer);
    const PixelImage expected = ToPixelImage(*surface);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
    int wrong = 0;
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const Rgba8 a = painted.At(x, y);
            const Rgba8 b = expected.At(x, y);
            wrong += std::abs(a.r - b.r) > 1 || std::abs(a.g - b.g) > 1 || std::abs(a.b - b.b) > 1;
        }
    }
    EXPECT_EQ(wrong, 0);
}

TEST_F(Offscreen, WorldItemsGoThroughTheCameraAndLinesKeepTheirWidth) {
    ASSERT_TRUE(driver);
    GameObject& eye = world.CreateObject("eye");
    eye.transform().SetLocalPosition({0, 0, -10});
    Camera& camera = eye.AddComponent<Camera>();
    camera.orthographicSize = 10;  // 10 pixels per unit on a 200-pixel screen
    // The line keeps the item's default space, and the expected pixels hold only if that is the
    // world: 5 units right of the centre is 100 + 5 * 10 = 150.
    DrawItem line;
    line.shape = LineDraw{.points = {{-5, 0, 0}, {5, 0, 0}, {5, 5, 0}}, .width = 2};
    DrawItem square = Quad({-8, -8}, {-6, -6}, DrawSpace::World);
    DrawList list = List({line, square});
    list.views.push_back(MakeDrawView(camera, kSize, kSize));
    const PixelImage image = driver->Capture(list);
    // The line runs along y = 0 from x = 50 to 150 pixels, 20 pixels wide, then up.
    EXPECT_TRUE(Inked(At(image, 100, 108)));
    // Half the line's width is 10 pixels, so it ends at y = 110: 108 is inside and 113 outside. In
    // the same way (158, 140) lies on the upright part, which covers x = 140 to 160.
    EXPECT_FALSE(Inked(At(image, 100, 113)));
    EXPECT_TRUE(Inked(At(image, 158, 140)));
    EXPECT_FALSE(Inked(At(image, 100, 140)));
    // The square from -8 to -6 units covers pixels 20 to 40 both ways.
    EXPECT_TRUE(Inked(At(image, 30, 30)));
    EXPECT_FALSE(Inked(At(image, 45, 45)));

    camera.orthographic = false;
    camera.fieldOfView = 90;  // half the view is 10 units wide at the quad's distance
    // The eye is at z = -10, so the second quad, at z = -20, is behind it and may add no ink
    // beside the first.
    DrawList perspective = List(
        {Quad({-5, -5}, {5, 5}, DrawSpace::World), Quad({-2, -2}, {2, 2}, DrawSpace::World, -20)});
    perspective.views.push_back(MakeDrawView(camera, kSize, kSize));
    const PixelImage seen = driver->Capture(perspective);
    // At a distance of 10 the view spans 20 units over 200 pixels, so the quad, 10 units wide,
    // should ink 100 pixels of the middle row. The tolerance of 2 allows for rounding at its two
    // edges.
    EXPECT_NEAR(InkAcross(seen, 100), 100, 2);
}

TEST_F(Offscreen, TextIsPlacedByItsAlignmentAndTakesTheRoomItMeasures) {
    ASSERT_TRUE(driver);
    const TextStyle style{.font = {}, .size = 40, .bold = true};
    // The letter H has upright strokes at both ends, so its ink comes close to both sides of the
    // measured width.
    const Vector2 measured = world.Service<Fonts>().Measure("HHHH", style);
    // Real metrics, not the fixed-advance stand-in.
    EXPECT_NE(measured.x, FixedAdvanceFontMetrics{}.Measure("HHHH", style).x);
    for (TextAlignment alignment : {TextAlignment::MiddleLeft, TextAlignment::MiddleRight}) {
        DrawItem item = Quad({0, 50}, {200, 150});
        // The box is read from the old quad while the new text is still being built; the
        // assignment that replaces the quad comes after.
        item.shape = TextDraw{.text = "HHHH",
                              .style = style,
                              .alignment = alignment,
                              .box = std::get<QuadDraw>(item.shape).corners};
        const PixelImage image = driver->Capture(List({item}));
        // Both start outside the image, so a row without ink leaves `last` at -1 and the assertion
        // after the loop stops the test.
        int first = kSize;
        int last = -1;
        for (int x = 0; x < kSize; ++x) {
            if (Inked(At(image, static_cast<float>(x), 100))) {
                first = std::min(first, x);
                last = x;
            }
        }
        ASSERT_GE(last, 0);
        if (alignment == TextAlignment::MiddleLeft) {
            EXPECT_LE(first, 6);
        } else {
            EXPECT_GE(last, kSize - 7);
        }
        // Ink leaves out the small gaps the font keeps beside its letters, hence a tolerance of 8
        // pixels instead of equality.
        EXPECT_NEAR(static_cast<float>(last - first), measured.x, 8.0f);
    }
}

TEST_F(Offscreen, ArtIsSampledNearItsSizeOnScreenAndGreysOut) {
    ASSERT_TRUE(driver);
    // Stripes one texel wide: drawn at a quarter of their size they blend to grey, which only
    // a halved copy gives; the full-size texture would show pure black or white.
    PixelImage stripes{128, 128};
    for (int y = 0; y < 128; ++y) {
        for (int x = 0; x < 128; ++x) {
            stripes.At(x, y) = x % 2 ? Rgba8{255, 255, 255, 255} : Rgba8{0, 0, 0, 255};
        }
    }
    ASSERT_TRUE(driver->textures().Add("stripes", stripes));
    DrawItem small = Quad({10, 10}, {42, 42});
    std::get<QuadDraw>(small.shape).texture = "stripes";
    const Rgba8 sampled = At(driver->Capture(List({small})), 26, 26);
    EXPECT_NEAR(sampled.r, 128, 20);

    DrawItem orange = Quad({50, 50}, {150, 150});
    orange.color = {1, 0.5f, 0, 1};
    orange.greyed = true;
    const Rgba8 greyed = At(driver->Capture(List({orange})), 100, 100);
    EXPECT_EQ(greyed.r, greyed.g);
    EXPECT_EQ(greyed.g, greyed.b);

    // Art greyed: the luminance of each texel, its pixels read back from the texture.
    PixelImage halves{64, 64};
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            halves.At(x, y) = x < 32 ? Rgba8{255, 0, 0, 255} : Rgba8{0, 255, 0, 255};
        }
    }
    ASSERT_TRUE(driver->textures().Add("halves", halves));
    DrawItem art = Quad({50, 50}, {114, 114});
    std::get<QuadDraw>(art.shape).texture = "halves";
    art.greyed = true;
    const PixelImage grey = driver->Capture(List({art}));
    EXPECT_EQ(At(grey, 60, 80), Greyed({255, 0, 0, 255}));
    EXPECT_EQ(At(grey, 100, 80), Greyed({0, 255, 0, 255}));
}

TEST_F(Offscreen, TurnedArtIsSampledSmoothlyAndKeepsItsPlace) {
    ASSERT_TRUE(driver);
    // White over its left half, black over its right: drawn turned, the edge between them blends
    // where linear sampling draws it and steps from black to white where the nearest texel does.
    PixelImage halves{64, 64};
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            halves.At(x, y) = x < 32 ? Rgba8{255, 255, 255, 255} : Rgba8{0, 0, 0, 255};
        }
    }
    ASSERT_TRUE(driver->textures().Add("halves", halves));
    struct Case {
        const char* name;
        float degrees;
        bool upsideDown;  // a mirror image, as a negative scale makes it
        UvRect uv;
        Vector2 white;  // a point on the white half, from the quad's centre
    };
    // The cosine and sine of 20 degrees are about 0.94 and 0.34, so this is the point 25 pixels
    // from the centre along the quad's own left direction. Turning the quad upside down flips its
    // up axis and leaves this point alone; mirroring the texture moves white to the opposite side.
    const Vector2 left{-25 * 0.94f, -25 * 0.34f};  // of the quad turned 20 degrees
    const Case cases[] = {
        {"a quarter turn", 90, false, {}, {0, -25}},
        {"turned a little", 20, false, {}, left},
        {"turned upside down", 20, true, {}, left},
        {"turned, its texture mirrored", 20, false, {1, 0, 0, 1}, {-left.x, -left.y}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const float radians = c.degrees * std::numbers::pi_v<float> / 180;
        // `across` and `up` reach from the centre to the edges, so the quad is 120 pixels a side
        // and shows 64 texels enlarged almost twice.
        const Vector3 across{std::cos(radians) * 60, std::sin(radians) * 60, 0};
        const Vector3 up = Vector3{-std::sin(radians) * 60, std::cos(radians) * 60, 0} *
                           (c.upsideDown ? -1.0f : 1.0f);
        const Vector3 centre{100, 100, 0};
        DrawItem item = Quad({}, {});
        QuadDraw& quad = std::get<QuadDraw>(item.shape);
        quad.texture = "halves";
        quad.uv = c.uv;
        quad.corners = {centre - across - up, centre + across - up, centre + across + up,
                        centre - across + up};
        const PixelImage image = driver->Capture(List({item}));
        EXPECT_GT(At(image, centre.x + c.white.x, centre.y + c.white.y).r, 200);
        EXPECT_LT(At(image, centre.x - c.white.x, centre.y - c.white.y).r, 50);
        // Counts pixels near the centre that are neither close to white nor to black. The edge
        // crosses this 40 x 40 square, so linear sampling leaves a band of mixed pixels along it,
        // well over 20, while the nearest texel would give almost none.
        int blended = 0;
        for (int y = 80; y < 120; ++y) {
            for (int x = 80; x < 120; ++x) {
                const uint8_t r = image.At(x, y).r;
                blended += r > 40 && r < 215;
            }
        }
        EXPECT_GT(blended, 20);
    }
}

// A texture of one colour is drawn as a fill: its colour times the item's, greyed with the item,
// and whatever the quad's size, with no copy to wait for.
TEST_F(Offscreen, APlainTextureIsAFillOfItsColourTimesTheTint) {
    ASSERT_TRUE(driver);
    PixelImage plain{8, 8};
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            plain.At(x, y) = {255, 128, 0, 255};
        }
    }
    ASSERT_TRUE(driver->textures().Add("plain", plain));
    DrawItem wide = Quad({-50, 20}, {250, 180});
    std::get<QuadDraw>(wide.shape).texture = "plain";
    wide.color = {1, 1, 0.5f, 1};
    const PixelImage image = driver->Capture(List({wide}));
    EXPECT_TRUE(driver->painter().settled());
    EXPECT_EQ(At(image, 100, 100), (Rgba8{255, 128, 0, 255}));
    EXPECT_EQ(At(image, 100, 190), (Rgba8{0, 0, 0, 255}));
    wide.greyed = true;
    wide.color = Color::White();
    const Rgba8 grey = At(driver->Capture(List({wide})), 100, 100);
    EXPECT_EQ(grey, Greyed(Rgba8{255, 128, 0, 255}));
}

TEST_F(Offscreen, ArtScaledOrTintedAtRestIsDrawnFromACopyOfItsSizeAndTintMadeOnceSettled) {
    ASSERT_TRUE(driver);
    PixelImage white{64, 64};
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            white.At(x, y) = {255, 255, 255, 255};
        }
    }
    white.At(0, 0) = {0, 0, 0, 255};  // not plain, which would be a fill
    ASSERT_TRUE(driver->textures().Add("art", white));
    const auto art = [&](Vector2 min, Vector2 max, Color color) {
        DrawItem item = Quad(min, max);
        std::get<QuadDraw>(item.shape).texture = "art";
        item.color = color;
        return item;
    };
    DrawListPainter& painter = driver->painter();
    painter.Paint(List({art({10, 10}, {74, 74}, Color::White())}));
    EXPECT_TRUE(painter.settled()) << "at its own size, untinted: copied texel for texel";
    struct Case {
        const char* name;
        DrawItem item;
    };
    const Case cases[] = {
        {"scaled", art({10, 10}, {60, 60}, Color::White())},
        {"tinted", art({10, 10}, {74, 74}, {1, 0, 0, 1})},
        {"tinted otherwise", art({10, 10}, {74, 74}, {0, 0, 1, 1})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The window would otherwise keep the first picture, drawn before the copy existed.
        for (uint64_t i = 1; i < SdlTextures::kSettleFrames; ++i) {
            painter.Paint(List({c.item}));
            EXPECT_FALSE(painter.settled());
        }
        const PixelImage image = driver->Capture(List({c.item}));
        EXPECT_TRUE(painter.settled());
        // The copy shows the tint of its own item, not one made before for another.
        const Rgba8 expected = ToRgba8(c.item.color);
        EXPECT_EQ(At(image, 40, 40), expected);
    }
    // Mirrored (a pet walking to the left): the texture flipped, before its copy is made and after.
    DrawItem mirrored = art({10, 10}, {74, 74}, Color::White());
    Corners& corners = std::get<QuadDraw>(mirrored.shape).corners;
    std::swap(corners[0], corners[1]);
    std::swap(corners[2], corners[3]);
    for (uint64_t i = 0; i <= SdlTextures::kSettleFrames; ++i) {
        const PixelImage image = driver->Capture(List({mirrored}));
        EXPECT_EQ(At(image, 73, 73), (Rgba8{0, 0, 0, 255})) << i;
        EXPECT_EQ(At(image, 10, 73), (Rgba8{255, 255, 255, 255})) << i;
    }
    EXPECT_TRUE(painter.settled());
    // Growing every frame, as in a zoom: no copy is made, and none is waited for at the end.
    for (int i = 0; i < 10; ++i) {
        const float grown = 50 + static_cast<float>(i);
        painter.Paint(List({art({10, 10}, {grown, grown}, Color::White())}));
        EXPECT_FALSE(painter.settled());
    }
    // Larger than the output: drawn scaled for good, never copied, so already settled.
    painter.Paint(List({art({-20, -20}, {260, 260}, {0.5f, 1, 0.5f, 1})}));
    EXPECT_TRUE(painter.settled());
}

// Triangles the software renderer fills a pixel at a time (a sheared or perspective quad) are drawn
// once into a copy when they hold still: the same pixels, each channel within a step, and a copy
// of their own for another tint.
TEST_F(Offscreen, ArtDrawnAsTrianglesIsCopiedOnceItHoldsStill) {
    ASSERT_TRUE(driver);
    PixelImage halves{64, 64};
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            halves.At(x, y) = x < 32 ? Rgba8{255, 255, 255, 255} : Rgba8{40, 160, 60, 128};
        }
    }
    ASSERT_TRUE(driver->textures().Add("halves", halves));
    const auto slanted = [](Color color) {
        DrawItem item = Quad({}, {});
        QuadDraw& quad = std::get<QuadDraw>(item.shape);
        quad.texture = "halves";
        quad.corners = {Vector3{20.3f, 30, 0}, Vector3{150, 40.6f, 0}, Vector3{170, 160, 0},
                        Vector3{45, 140.2f, 0}};
        item.color = color;
        return item;
    };
    DrawListPainter& painter = driver->painter();
    DrawItem under = Quad({0, 0}, {200, 200});
    under.color = {0.2f, 0.3f, 0.9f, 1};
    for (const Color tint : {Color{1, 0.8f, 0.6f, 1}, Color{0.5f, 1, 1, 0.7f}}) {
        const DrawList list = List({under, slanted(tint)});
        const size_t held = driver->textures().copiesHeld();
        const PixelImage filled = driver->Capture(list);
        for (uint64_t i = 2; i < SdlTextures::kStillFrames; ++i) {
            painter.Paint(list);
        }
        EXPECT_EQ(driver->textures().copiesHeld(), held);
        const PixelImage copied = driver->Capture(list);
        EXPECT_EQ(driver->textures().copiesHeld(), held + 1);
        int wrong = 0;
        for (int y = 0; y < kSize; ++y) {
            for (int x = 0; x < kSize; ++x) {
                const Rgba8 a = filled.At(x, y);
                const Rgba8 b = copied.At(x, y);
                wrong +=
                    std::abs(a.r - b.r) > 1 || std::abs(a.g - b.g) > 1 || std::abs(a.b - b.b) > 1;
            }
        }
        EXPECT_EQ(wrong, 0);
    }
}

// A still scene with a few things moving over it, frame by frame: a walker at its own size, a
// turning tile, a label, a line, a quad that jumps far from where it was and one that vanishes.
std::vector<DrawList> MovingScene(const std::function<DrawList(std::vector<DrawItem>)>& list) {
    std::vector<DrawList> frames;
    for (int f = 0; f < 6; ++f) {
        const auto step = static_cast<float>(f);
        DrawItem sky = Quad({0, 0}, {200, 185});  // the top strip is the background
        sky.color = {0.2f, 0.4f, 0.8f, 1};
        // Seen in perspective: triangles over the whole scene.
        DrawItem ground = Quad({}, {});
        QuadDraw& groundQuad = std::get<QuadDraw>(ground.shape);
        groundQuad.texture = "halves";
        groundQuad.corners = {Vector3{10, 10, 0}, Vector3{190, 25, 0}, Vector3{160, 130, 0},
                              Vector3{35, 120, 0}};
        DrawItem walker = Quad({20 + 7 * step, 40 + 2 * step}, {52 + 7 * step, 72 + 2 * step});
        std::get<QuadDraw>(walker.shape).texture = "walker";
        const float radians = 0.3f * step;
        const Vector3 across{std::cos(radians) * 15, std::sin(radians) * 15, 0};
        const Vector3 up{-std::sin(radians) * 15, std::cos(radians) * 15, 0};
        const Vector3 centre{140, 150, 0};
        DrawItem tile = Quad({}, {});
        QuadDraw& tileQuad = std::get<QuadDraw>(tile.shape);
        tileQuad.texture = "halves";
        tileQuad.corners = {centre - across - up, centre + across - up, centre + across + up,
                            centre - across + up};
        DrawItem label = Quad({30 + 3 * step, 150}, {110 + 3 * step, 180});
        label.shape = TextDraw{.text = "Paw " + std::to_string(f),
                               .style = {.font = {}, .size = 22, .bold = true},
                               .alignment = TextAlignment::MiddleCenter,
                               .box = std::get<QuadDraw>(label.shape).corners};
        DrawItem line;
        line.space = DrawSpace::Screen;
        line.color = {1, 0.9f, 0.2f, 1};
        line.shape =
            LineDraw{.points = {{100, 20 + 4 * step, 0}, {130, 35, 0}, {170, 20, 0}}, .width = 5};
        DrawItem jumper = f < 3 ? Quad({150, 60}, {170, 80}) : Quad({step, 180}, {20 + step, 195});
        jumper.color = {0.9f, 0.2f, 0.3f, 0.7f};
        std::vector<DrawItem> items{sky, ground, walker, tile, label, line, jumper};
        // A sign drawn scaled, from frame 2 on, that the place the jumper leaves crosses: while
        // it waits for its copy it cannot be cut, so the part grows over it.
        if (f >= 2) {
            DrawItem sign = Quad({160, 70}, {198, 108});
            std::get<QuadDraw>(sign.shape).texture = "walker";
            items.push_back(sign);
        }
        if (f < 2) {
            DrawItem blink = Quad({60, 100}, {80, 110});
            blink.color = {1, 1, 1, 1};
            items.insert(items.begin() + 3, blink);
        }
        frames.push_back(list(std::move(items)));
    }
    return frames;
}

TEST_F(Offscreen, PaintingOnlyTheChangedPartsGivesThePicturePaintedWhole) {
    ASSERT_TRUE(driver);
    PixelImage halves{64, 64};
    PixelImage walker{32, 32};
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            halves.At(x, y) = x < 32 ? Rgba8{255, 255, 255, 255} : Rgba8{40, 160, 60, 255};
            if (x < 32 && y < 32) {
                // A disc with soft edges, see-through around it.
                const float r =
                    std::hypot(static_cast<float>(x) - 15.5f, static_cast<float>(y) - 15.5f);
                walker.At(x, y) = {250, 200, 120,
                                   static_cast<uint8_t>(std::clamp(14 - r, 0.0f, 1.0f) * 255)};
            }
        }
    }
    ASSERT_TRUE(driver->textures().Add("halves", halves));
    ASSERT_TRUE(driver->textures().Add("walker", walker));
    DrawListPainter& painter = driver->painter();
    const RepaintGate::Surroundings around{kSize, kSize, Color::Black(),
                                           driver->textures().version()};
    RepaintGate gate;
    const std::vector<DrawList> frames = MovingScene([this](auto items) { return List(items); });
    int partial = 0;
    for (size_t f = 0; f < frames.size(); ++f) {
        SCOPED_TRACE(f);
        const DrawList& frame = frames[f];
        const PixelImage whole = driver->Capture(frame);
        // The target shows the frame before, as a window keeps it.
        if (f > 0) {
            painter.Paint(frames[f - 1]);
        }
        ASSERT_TRUE(gate.NeedsPaint(frame, around));
        const std::vector<PixelRect> bounds = painter.Bounds(frame);
        auto parts = gate.ChangedParts(bounds);
        EXPECT_EQ(parts.has_value(), f > 0);
        const std::optional<std::vector<PixelRect>> changed = parts;
        if (!parts || !painter.PaintParts(frame, bounds, *parts)) {
            continue;
        }
        ++partial;
        // Where the jumper leaves the sign before it has its copy.
        EXPECT_EQ(*parts != *changed, f == 3);
        const PixelImage painted = driver->Pixels();
        int wrong = 0;
        for (int y = 0; y < kSize; ++y) {
            for (int x = 0; x < kSize; ++x) {
                wrong += painted.At(x, y) != whole.At(x, y);
            }
        }
        EXPECT_EQ(wrong, 0);
    }
    EXPECT_EQ(partial, static_cast<int>(frames.size()) - 1);
}

TEST_F(Offscreen, ShapesPaintedAwayFromTheMainThreadAreMeasuredAndDrawnAtFirstUse) {
    ASSERT_TRUE(driver);
    Art& art = world.Service<Art>();
    art.Add(ShapeArt{.name = "dot",
                     .layers = {RoundedRectLayer{.width = 40, .height = 20, .radius = 4}},
                     .pixelsPerUnit = 100});
    // The size has to be right as soon as Add returns, whether or not the picture has been painted
    // by then.
    EXPECT_EQ(driver->textures().SizeOf("dot"), (Vector2{40, 20}));
    art.Add(ShapeArt{.name = "bar",
                     .layers = {RoundedRectLayer{.width = 64, .height = 16}},
                     .pixelsPerUnit = 100});
    // Pixels uploaded while a painting is under way replace it.
    ASSERT_TRUE(driver->textures().Add("bar", PixelImage{8, 8}));
    EXPECT_EQ(driver->textures().SizeOf("bar"), (Vector2{8, 8}));
    // The quad matches the shape's 40 x 20 pixels, so its centre (70, 60) is far from the rounded
    // corners.
    DrawItem item = Quad({50, 50}, {90, 70});
    std::get<QuadDraw>(item.shape).texture = "dot";
    EXPECT_TRUE(Inked(At(driver->Capture(List({item})), 70, 60)));
}

// A sheet is drawn when it is first drawn, so its emoji cost nothing until then.
TEST_F(Offscreen, EmojiBecomeNamedSpritesOfOneSheetDrawnWhenFirstShown) {
    ASSERT_TRUE(driver);
    ScopedLogCapture log;
    // The version of the textures stands in for a count of uploads: unchanged after Add, it shows
    // that the sheet has not been drawn. The empty log confirms it, since the warning about A
    // comes with the drawing.
    const uint64_t uploads = driver->textures().version();
    world.Service<Art>().Add(
        EmojiSheetArt{.name = "sheet",
                      .cell = {144, 136},
                      .pixelsPerUnit = 100,
                      .emoji = {{"cat", "🐱"}, {"fox", "🦊"}, {"not emoji", "A"}}});
    EXPECT_EQ(driver->textures().version(), uploads);
    EXPECT_TRUE(log.Lines().empty());
    const Sprite* cat = world.Service<TextureRegistry>().FindSprite("cat");
    ASSERT_NE(cat, nullptr);
    EXPECT_EQ(cat->texture, "sheet");
    DrawItem item = Quad({0, 0}, {200, 200});
    std::get<QuadDraw>(item.shape).texture = "sheet";
    std::get<QuadDraw>(item.shape).uv = world.Service<TextureRegistry>().UvOf(*cat);
    const Rgba8 face = At(driver->Capture(List({item})), 100, 90);
    // Red well above blue tells the coloured cat from a blank cell or a white outline.
    EXPECT_GT(face.r, face.b + 60);  // the cat is orange
    // Three emoji in cells of 144 x 136 are laid out two by two: 2 * 144 = 288 across and 2 * 136
    // = 272 down.
    EXPECT_EQ(driver->textures().SizeOf("sheet"), (Vector2{288, 272}));
    EXPECT_TRUE(log.Contains(LogLevel::Warning,
                             "DrawEmojiSheet : the emoji font cannot draw A for not emoji"));
}

TEST_F(Offscreen, AnEmojiLargerThanItsCellIsLeftOut) {
    ASSERT_TRUE(driver);
    ScopedLogCapture log;
    // The returned number counts the emoji that were drawn; one that does not fit is skipped with
    // a warning that names it and its sheet.
    const int drawn = PaintEmojiSheet(
        driver->textures(), driver->fonts(),
        EmojiSheetArt{
            .name = "tiny", .cell = {16, 16}, .pixelsPerUnit = 100, .emoji = {{"cat", "🐱"}}});
    EXPECT_EQ(drawn, 0);
    EXPECT_TRUE(
        log.Contains(LogLevel::Warning, "DrawEmojiSheet : cat is larger than the cells of tiny"));
}

// A button that counts its clicks.
class Counter final : public Component, public PointerClickHandler {
  public:
    int clicks = 0;
    void OnPointerClick(const PointerEventData&) override { ++clicks; }
};

// Remembers the application notifications it got.
class AppWatcher final : public Component {
  public:
    std::vector<std::string> heard;

  protected:
    void OnApplicationPause(bool paused) override { heard.push_back(paused ? "pause" : "resume"); }
    void OnApplicationQuit() override { heard.push_back("quit"); }
};

// SDL copies the event into its queue, so callers can change the same event and post it again, as
// the touch and hover tests do.
void Post(SDL_Event event) {
    SDL_PushEvent(&event);
}

// For button events; x and y are in SDL's coordinates, with y counted from the top.
SDL_Event Mouse(Uint32 type, int x, int y) {
    SDL_Event event{};
    event.type = type;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.x = x;
    event.button.y = y;
    return event;
}

SDL_Event Window(Uint8 what) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = what;
    return event;
}

// A 60 x 40 control on a canvas, its centre at (100, 150) from the bottom-left.
GameObject& AddButton(World& world) {
    GameObject& canvas = world.CreateObject("canvas");
    canvas.AddComponent<RectTransform>();
    canvas.AddComponent<Canvas>();
    GameObject& button = canvas.CreateChild("button");
    auto& rect = button.AddComponent<RectTransform>();
    rect.SetSize({60, 40});
    // The offset is from the canvas's centre, (100, 100), so the button covers x = 70 to 130 and y
    // = 130 to 170 from the bottom, which is y = 30 to 70 for SDL.
    rect.SetAnchoredPosition({0, 50});
    button.AddComponent<Image>();
    return button;
}

TEST_F(Offscreen, ClickingAButtonWithTheMouseReachesIt) {
    ASSERT_TRUE(driver);
    GameObject& button = AddButton(world);
    Counter& counter = button.AddComponent<Counter>();
    driver->Step();

    // SDL counts y from the top: the button's centre is at (100, 50) there.
    Post(Mouse(SDL_MOUSEBUTTONDOWN, 100, 50));
    Post(Mouse(SDL_MOUSEBUTTONUP, 100, 50));
    // Press and release are handled within one Step, so a click shorter than a frame has to count
    // too.
    driver->Step();
    EXPECT_EQ(counter.clicks, 1);
    // 150 from the top is 50 from the bottom, below the button, so the count stays at 1.
    Post(Mouse(SDL_MOUSEBUTTONDOWN, 100, 150));
    Post(Mouse(SDL_MOUSEBUTTONUP, 100, 150));
    driver->Step();
    EXPECT_EQ(counter.clicks, 1);
}

TEST_F(Offscreen, TheMouseHoversAControlWithNoButtonHeld) {
    ASSERT_TRUE(driver);
    GameObject& button = AddButton(world);
    driver->Step();

    // The button state stays zero: hovering must follow from movement alone.
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.x = 100;
    motion.motion.y = 50;
    Post(motion);
    driver->Step();
    EXPECT_EQ(world.Service<EventSystem>().hoveredObject(), &button);
    motion.motion.y = 150;
    Post(motion);
    driver->Step();
    EXPECT_EQ(world.Service<EventSystem>().hoveredObject(), nullptr);
}

TEST_F(Offscreen, TheFirstTouchIsThePointerAndEscapeIsTheBackKey) {
    ASSERT_TRUE(driver);
    SDL_Event finger{};
    finger.type = SDL_FINGERDOWN;
    finger.tfinger.touchId = 1;
    finger.tfinger.fingerId = 7;
    // SDL gives touches as shares of the window from its top-left corner: 0.25 * 200 is 50 across,
    // and 50 from the top is 150 from the bottom.
    finger.tfinger.x = 0.25f;
    finger.tfinger.y = 0.25f;
    Post(finger);
    // The second finger lands while the first is still down. If it were taken for the pointer, the
    // position would be (150, 150) instead of (50, 150).
    finger.tfinger.fingerId = 8;
    finger.tfinger.x = 0.75f;
    Post(finger);
    SDL_Event escape{};
    escape.type = SDL_KEYDOWN;
    escape.key.keysym.sym = SDLK_ESCAPE;
    Post(escape);
    driver->Step();
    const Input& input = world.Service<Input>();
    EXPECT_TRUE(input.pointerWentDown());
    EXPECT_EQ(input.pointerPosition(), (Vector2{50, 150}));
    EXPECT_TRUE(input.KeyWentDown(Key::Escape));
}

// A posted key arrives as the keyboard's would: as an event of the next frame, not at once, and
// as the same key, for every key the game reads.
TEST_F(Offscreen, APostedKeyArrivesInTheNextFrameAsTheKeyboardsWould) {
    ASSERT_TRUE(driver);
    const Input& input = world.Service<Input>();
    for (size_t index = 0; index < kKeyCount; ++index) {
        const auto key = static_cast<Key>(index);
        SCOPED_TRACE(index);
        driver->PostKey(key, true);
        EXPECT_FALSE(input.KeyWentDown(key));
        driver->Step();
        EXPECT_TRUE(input.KeyWentDown(key));
        driver->PostKey(key, false);
        driver->Step();
        EXPECT_TRUE(input.KeyWentUp(key));
        EXPECT_FALSE(input.KeyHeld(key));
    }
}

// The second key of a kind counts as the same key: the keypad's Enter, the right Ctrl.
TEST_F(Offscreen, TheKeypadsEnterIsReturnAndEitherCtrlIsControl) {
    ASSERT_TRUE(driver);
    const Input& input = world.Service<Input>();
    for (const auto& [code, key] :
         {std::pair{SDLK_KP_ENTER, Key::Return}, std::pair{SDLK_RCTRL, Key::Control}}) {
        SDL_Event press{};
        press.type = SDL_KEYDOWN;
        press.key.keysym.sym = code;
        Post(press);
        driver->Step();
        EXPECT_TRUE(input.KeyWentDown(key)) << code;
    }
}

TEST_F(Offscreen, FocusAndMinimisingPauseAndResumeOnceAndClosingQuits) {
    ASSERT_TRUE(driver);
    AppWatcher& watcher = world.CreateObject("watcher").AddComponent<AppWatcher>();
    driver->Step();
    // Two reasons to pause arrive in one frame, yet the component may hear of it once. Regaining
    // focus removes one reason; the application resumes when the window is restored as well.
    Post(Window(SDL_WINDOWEVENT_FOCUS_LOST));
    Post(Window(SDL_WINDOWEVENT_MINIMIZED));
    Post(Window(SDL_WINDOWEVENT_FOCUS_GAINED));  // still minimised: stays paused
    driver->Step();
    EXPECT_THAT(watcher.heard, ::testing::ElementsAre("pause"));
    Post(Window(SDL_WINDOWEVENT_RESTORED));
    driver->Step();
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Post(quit);
    // The Step that handles the quit event already returns false, and components have been told by
    // then.
    EXPECT_FALSE(driver->Step());
    EXPECT_TRUE(driver->hasQuit());
    EXPECT_THAT(watcher.heard, ::testing::ElementsAre("pause", "resume", "quit"));
}

TEST(SdlDriverSetup, WithoutAnAudioDeviceSoundsAreRecordedWithOneInformationLine) {
    ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    ScopedLogCapture log;
    SdlSettings settings;
    settings.offscreen = true;
    settings.fontChoice = kFonts;
    // Sound is left on, so opening tries the device and has to go on without it. The variable is
    // removed straight after, before an assertion can leave the test and pass the setting on to
    // later ones.
    auto driver = SdlDriver::Open(settings);
    ::unsetenv("SDL_AUDIODRIVER");
    ASSERT_TRUE(driver);
    EXPECT_NE(dynamic_cast<RecordingMixer*>(&driver->world().Service<AudioOutput>().mixer()),
              nullptr);
    int lines = 0;
    for (const LogLine& line : log.Lines()) {
        lines += line.message.find("no audio device") != std::string::npos;
        // Running without sound is a normal state, so no line may be logged as an error.
        EXPECT_NE(line.level, LogLevel::Error) << line.message;
    }
    EXPECT_EQ(lines, 1);
}

TEST(SdlDriverSetup, MissingFontsNameTheFileOrThePackage) {
    ScopedLogCapture log;
    SdlSettings settings;
    settings.offscreen = true;
    settings.sound = false;
    settings.fontChoice = kFonts;
    // A path that is given is used as it stands; fontconfig is asked for the paths left empty.
    // Opening must then fail on this file and name it in the last line logged.
    settings.fonts.regular = "/no/such/font.ttf";
    EXPECT_FALSE(SdlDriver::Open(settings));
    EXPECT_THAT(log.Lines().back().message, ::testing::HasSubstr("/no/such/font.ttf"));

    FontFiles unnamed;
    std::string error;
    EXPECT_FALSE(LocateFonts(unnamed, FontChoice{}, error));
    EXPECT_EQ(error, "No font is named for the regular face");

    // A fontconfig that knows no fonts at all.
    const auto config = std::filesystem::temp_directory_path() / "pawpair-no-fonts.conf";
    // The temporary stream is destroyed at the end of this statement, which writes out and closes
    // the file before fontconfig is pointed at it.
    std::ofstream{config} << "<?xml version=\"1.0\"?><fontconfig></fontconfig>\n";
    ::setenv("FONTCONFIG_FILE", config.c_str(), 1);
    FontFiles files;
    EXPECT_FALSE(LocateFonts(files, kFonts, error));
    ::unsetenv("FONTCONFIG_FILE");
    EXPECT_THAT(error, ::testing::HasSubstr("install the Debian package fonts-quicksand"));
}

TEST(SdlMixer, PlaysStopsAndEndsVoicesOnTheDummyDevice) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::string error;
    auto mixer = SdlMixer::Open(error);
    ::unsetenv("SDL_AUDIODRIVER");
    ASSERT_TRUE(mixer) << error;
    // 22050 samples at 22050 per second last one second, so the tone cannot end by itself during
    // the checks that follow. The blip's 441 samples last 20 ms.
    auto tone = std::make_shared<const AudioClip>("tone", 22050, std::vector<float>(22050, 0.1f));
    auto blip = std::make_shared<const AudioClip>("blip", 22050, std::vector<float>(441, 0.1f));
    mixer->Play(1, tone, {});
    mixer->PlayOneShot(2, tone, 0.5f, {});
    EXPECT_TRUE(mixer->IsPlaying(1));
    EXPECT_FALSE(mixer->IsPlaying(2));  // one-shots are not the source's own voice
    // The tone still has most of its second left, so it is Stop that ends the voice.
    mixer->Stop(1);
    EXPECT_FALSE(mixer->IsPlaying(1));
    mixer->Play(3, blip, {});
    // The dummy driver takes samples at about the pace of a real device. 400 ms leave ample room
    // for the 20 ms blip and the device's buffers of about 23 ms.
    SDL_Delay(400);
    EXPECT_FALSE(mixer->IsPlaying(3));
}

// The disk driver writes the mix to a file as a device would play it: each clip comes out at its
// length and level, one in the mix's own format as one that is converted.
TEST(SdlMixer, EachClipReachesTheDeviceAtItsLengthAndLevelWhateverItsRate) {
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("pawpair-mix-" + std::to_string(::getpid()));
    ::setenv("SDL_AUDIODRIVER", "disk", 1);
    ::setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    std::string error;
    auto mixer = SdlMixer::Open(error);
    ::unsetenv("SDL_AUDIODRIVER");
    ::unsetenv("SDL_DISKAUDIOFILE");
    ASSERT_TRUE(mixer) << error;
    // A tenth of a second each.
    auto own = std::make_shared<const AudioClip>("own", 22050, std::vector<float>(2205, 0.1f));
    auto other = std::make_shared<const AudioClip>("other", 44100, std::vector<float>(4410, 0.2f));
    mixer->Play(1, own, {});
    SDL_Delay(250);
    mixer->Play(2, other, {});
    SDL_Delay(300);
    mixer.reset();
    std::ifstream in{file, std::ios::binary};
    std::vector<float> mix(std::filesystem::file_size(file) / sizeof(float));
    in.read(reinterpret_cast<char*>(mix.data()), static_cast<std::streamsize>(mix.size() * 4));
    std::filesystem::remove(file);
    const auto near = [&](float level) {
        return static_cast<int>(
            std::ranges::count_if(mix, [level](float s) { return std::abs(s - level) < 0.01f; }));
    };
    EXPECT_NEAR(near(0.1f), 2205, 10);
    EXPECT_NEAR(near(0.2f), 2205, 10);
}

}  // namespace
}  // namespace pawpair::engine
