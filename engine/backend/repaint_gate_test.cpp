/*
 * Checks when RepaintGate asks for a paint and which rectangles it then gives for presenting. The
 * tests start from one four-item frame, change a copy of it and feed both to a gate in order,
 * since each answer depends on the frame the gate took before. No renderer is involved: the item
 * bounds are invented numbers, chosen so that the expected rectangles can be worked out by hand.
 */
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <optional>

#include "engine/backend/repaint_gate.h"

namespace pawpair::engine {
namespace {

using Surroundings = RepaintGate::Surroundings;

// A board-like frame: a textured world tile seen by a camera, a line and a label on top.
DrawList Frame() {
    DrawList list;
    list.frame = 7;
    list.screenWidth = 540;
    list.screenHeight = 960;
    DrawView& view = list.views.emplace_back();
    view.camera = "Main Camera";
    view.viewProjection[0] = 0.1f;
    view.forward = {0, 0, 1};
    DrawItem tile;
    tile.source = "tile";
    tile.shape = QuadDraw{
        .corners = {Vector3{0, 0, 0}, Vector3{1, 0, 0}, Vector3{1, 1, 0}, Vector3{0, 1, 0}},
        .texture = "sheet",
        .uv = {0, 0, 0.5f, 0.5f},
        .fill = {}};
    DrawItem line;
    line.source = "line";
    line.shape = LineDraw{.points = {{0, 0, 0}, {2, 0, 0}}, .width = 0.1f};
    DrawItem label;
    label.source = "label";
    label.space = DrawSpace::Screen;
    label.shape = TextDraw{.text = "Level 3", .style = {}, .alignment = {}, .box = {}};
    DrawItem bar;
    bar.source = "bar";
    bar.space = DrawSpace::Screen;
    bar.shape = QuadDraw{.corners = {Vector3{70, 900, 0}, Vector3{470, 900, 0},
                                     Vector3{470, 920, 0}, Vector3{70, 920, 0}},
                         .texture = "",
                         .uv = {},
                         .fill = {.method = FillMethod::Horizontal, .amount = 0.5f}};
    // The order matters: TileOf and BarFillOf, like the cases below, reach the items by index, and
    // std::get throws when the item there has another shape.
    list.items = {tile, line, label, bar};
    return list;
}

// The output is as large as the list's screen, so one screen unit is one pixel and the bar from x
// = 70 to 470 is 400 pixels wide.
const Surroundings kAround{
    .outputWidth = 540, .outputHeight = 960, .background = {1, 1, 1, 1}, .texturesVersion = 4};

QuadDraw& TileOf(DrawList& list) {
    return std::get<QuadDraw>(list.items[0].shape);
}

// The 400-pixel countdown bar, half full.
Fill& BarFillOf(DrawList& list) {
    return std::get<QuadDraw>(list.items[3].shape).fill;
}

TEST(RepaintGate, PaintsOnlyAFrameThatLooksDifferentFromTheOneShown) {
    struct Case {
        const char* name;
        std::function<void(DrawList&, Surroundings&)> change;
        bool paints;
    };
    // Each case changes one thing in a second copy of the frame. The bar's cases rest on its
    // width: 1/400 of the amount moves its edge by one pixel, 0.1/400 by a tenth of one.
    const Case cases[] = {
        {"the same frame", [](DrawList&, Surroundings&) {}, false},
        {"only the frame number", [](DrawList& l, Surroundings&) { l.frame = 8; }, false},
        {"a colour", [](DrawList& l, Surroundings&) { l.items[1].color.a = 0.5f; }, true},
        {"a position", [](DrawList& l, Surroundings&) { TileOf(l).corners[2].x = 1.01f; }, true},
        {"a text",
         [](DrawList& l, Surroundings&) { std::get<TextDraw>(l.items[2].shape).text = "Level 4"; },
         true},
        {"a texture", [](DrawList& l, Surroundings&) { TileOf(l).texture = "other"; }, true},
        {"a sprite's rectangle", [](DrawList& l, Surroundings&) { TileOf(l).uv.u1 = 1; }, true},
        {"a fill", [](DrawList& l, Surroundings&) { TileOf(l).fill.amount = 0.5f; }, true},
        {"a bar's fill by a tenth of a pixel",
         [](DrawList& l, Surroundings&) { BarFillOf(l).amount -= 0.1f / 400; }, false},
        {"a bar's fill by a pixel",
         [](DrawList& l, Surroundings&) { BarFillOf(l).amount -= 1.0f / 400; }, true},
        {"a bar's fill unseen, with its colour",
         [](DrawList& l, Surroundings&) {
             BarFillOf(l).amount -= 0.1f / 400;
             // The edge alone moves too little to be seen, but that tolerance must not hide
             // another change in the same item.
             l.items[3].color.r = 0.5f;
         },
         true},
        {"a greying material",
         [](DrawList& l, Surroundings&) {
             l.items[0].materialFloats = {{"_Intensity", 1}};
         },
         true},
        {"an item less", [](DrawList& l, Surroundings&) { l.items.pop_back(); }, true},
        {"the camera", [](DrawList& l, Surroundings&) { l.views[0].viewProjection[12] = 1; }, true},
        {"the screen size", [](DrawList& l, Surroundings&) { l.screenWidth = 600; }, true},
        {"the window's pixels", [](DrawList&, Surroundings& s) { s.outputHeight = 1920; }, true},
        {"the background", [](DrawList&, Surroundings& s) { s.background.g = 0.5f; }, true},
        {"a texture uploaded again", [](DrawList&, Surroundings& s) { ++s.texturesVersion; }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new gate for each case, so that no case is compared with what an earlier one left as
        // shown.
        RepaintGate gate;
        EXPECT_TRUE(gate.NeedsPaint(Frame(), kAround));
        DrawList next = Frame();
        Surroundings around = kAround;
        c.change(next, around);
        EXPECT_EQ(gate.NeedsPaint(next, around), c.paints);
        // The frame painted is the one shown from then on.
        EXPECT_FALSE(gate.NeedsPaint(next, around));
    }
}

TEST(RepaintGate, ACountdownBarShrinkingEveryFrameRepaintsOnlyAsItsEdgeMovesOnScreen) {
    RepaintGate gate;
    DrawList frame = Frame();
    EXPECT_TRUE(gate.NeedsPaint(frame, kAround));
    // Four minutes' bar of 400 pixels loses a pixel in 36 frames; a second is 60.
    int paints = 0;
    for (int step = 0; step < 60; ++step) {
        // A step is 400 / 14400, or 1/36 of a pixel, and sixty of them make about 1.67 pixels. The
        // gate keeps the last painted list when it answers false, so the small steps add up
        // against that list instead of being forgiven one by one. The range from 2 to 4 leaves
        // room for how the edge rounds.
        BarFillOf(frame).amount -= 1.0f / (240 * 60);
        paints += gate.NeedsPaint(frame, kAround) ? 1 : 0;
    }
    EXPECT_GE(paints, 2);
    EXPECT_LE(paints, 4);
}

// Where each item of Frame() puts its pixels, as the painter would say.
std::vector<PixelRect> BoundsOf(const DrawList& list) {
    std::vector<PixelRect> bounds;
    for (size_t i = 0; i < list.items.size(); ++i) {
        // Item i covers x from 100 * i to 100 * i + 40, so the items lie apart and an expected
        // rectangle tells which item it came from.
        bounds.push_back({static_cast<int>(i) * 100, 10, 40, 40});
    }
    return bounds;
}

TEST(RepaintGate, AFrameIsPresentedOnlyWhereItsItemsChangedOrWereLeftUnsettled) {
    using Parts = std::optional<std::vector<PixelRect>>;
    const auto rects = [](const Parts& parts) {
        std::vector<std::array<int, 4>> out;
        // No value and an empty list both come out empty here, so the cases that expect the whole
        // output compare with std::nullopt directly.
        for (const PixelRect& r : parts.value_or(std::vector<PixelRect>{})) {
            out.push_back({r.x, r.y, r.w, r.h});
        }
        return out;
    };
    RepaintGate gate;
    DrawList frame = Frame();
    ASSERT_TRUE(gate.NeedsPaint(frame, kAround));
    // Nothing was shown before the first frame.
    EXPECT_EQ(gate.ChangedParts(BoundsOf(frame)), std::nullopt);

    // The line moves: its old place and its new one, joined as they overlap.
    DrawList moved = frame;
    std::get<LineDraw>(moved.items[1].shape).points[1].x = 3;
    std::vector<PixelRect> movedBounds = BoundsOf(moved);
    // The old place runs from x = 100 to 140 and the new one from 120 to 160, which gives one
    // rectangle 60 wide. The bounds are moved by hand, as nothing here derives them from the
    // line's points.
    movedBounds[1].x += 20;
    ASSERT_TRUE(gate.NeedsPaint(moved, kAround));
    EXPECT_EQ(rects(gate.ChangedParts(movedBounds)),
              (std::vector<std::array<int, 4>>{{100, 10, 60, 40}}));

    // Art drawn scaled is painted again where it lies, though nothing else changed.
    gate.Spoil({{300, 10, 40, 40}});
    ASSERT_TRUE(gate.NeedsPaint(moved, kAround));
    EXPECT_EQ(rects(gate.ChangedParts(movedBounds)),
              (std::vector<std::array<int, 4>>{{300, 10, 40, 40}}));
    // The spoiled part was used up by the paint before, so the same list is again the picture
    // shown.
    EXPECT_FALSE(gate.NeedsPaint(moved, kAround));

    // An item gone, the label that follows it keeps its place in the list: only the gone one's.
    DrawList fewer = moved;
    fewer.items.erase(fewer.items.begin() + 1);
    std::vector<PixelRect> fewerBounds = movedBounds;
    // Bounds are matched to items by index, so the erased item's rectangle has to go with it.
    fewerBounds.erase(fewerBounds.begin() + 1);
    ASSERT_TRUE(gate.NeedsPaint(fewer, kAround));
    EXPECT_EQ(rects(gate.ChangedParts(fewerBounds)),
              (std::vector<std::array<int, 4>>{{120, 10, 40, 40}}));

    // Half the window or more, another view, an uncovered window: all of it.
    DrawList big = fewer;
    big.items[0].color.r = 0.5f;
    std::vector<PixelRect> bigBounds = fewerBounds;
    // 540 x 500 is 270000 pixels, more than half of the output's 518400.
    bigBounds[0] = {0, 0, 540, 500};
    ASSERT_TRUE(gate.NeedsPaint(big, kAround));
    EXPECT_EQ(gate.ChangedParts(bigBounds), std::nullopt);
    DrawList turned = big;
    // Through another view each world item may land elsewhere, so comparing item by item would say
    // nothing about the pixels.
    turned.views[0].viewProjection[12] = 1;
    ASSERT_TRUE(gate.NeedsPaint(turned, kAround));
    EXPECT_EQ(gate.ChangedParts(bigBounds), std::nullopt);
    gate.Invalidate();
    // The list is unchanged, so only the invalidation makes it paint; with nothing trusted as
    // shown before, there is no earlier frame to take a difference from.
    ASSERT_TRUE(gate.NeedsPaint(turned, kAround));
    EXPECT_EQ(gate.ChangedParts(bigBounds), std::nullopt);
}

TEST(RepaintGate, NothingShownIsTrustedOnceInvalidated) {
    RepaintGate gate;
    gate.NeedsPaint(Frame(), kAround);
    gate.Invalidate();
    EXPECT_TRUE(gate.NeedsPaint(Frame(), kAround));
    // The paint asked for after invalidating makes the frame count as shown again.
    EXPECT_FALSE(gate.NeedsPaint(Frame(), kAround));
}

}  // namespace
}  // namespace pawpair::engine
