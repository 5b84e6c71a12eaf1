// The easing curves side by side: on each track a ball runs to the right and back with its
// curve, and below them a turn, a pulse, a fade and a shake.
#include <string>

#include "engine/tween/tweens.h"
#include "examples/example.h"
#include "examples/example_kit.h"

namespace pawpair::examples {

using namespace engine;

namespace {

// The distance the ball's centre travels, not the width of the drawn bar, which is 60 longer.
constexpr float kTrackLength = 560;  // canvas units
// Time for one way; there and back takes 3.2 s.
constexpr float kRunSeconds = 1.6f;

struct Curve {
    const char* name;
    Ease ease;
};
// The order here is the order of the tracks from top to bottom, and each name serves as both the
// caption and the ball's object name.
constexpr Curve kCurves[] = {
    {"Linear", Ease::Linear},       {"InOutSine", Ease::InOutSine},
    {"OutQuad", Ease::OutQuad},     {"InOutCubic", Ease::InOutCubic},
    {"InExpo", Ease::InExpo},       {"OutBack", Ease::OutBack},
    {"InOutBack", Ease::InOutBack}, {"OutElastic", Ease::OutElastic},
    {"OutBounce", Ease::OutBounce}, {"InOutCirc", Ease::InOutCirc},
};
// Fewer colours than curves, so AddTrack wraps around: index 7 takes 7 % 5 = 2, yellow.
constexpr Color kBallColors[] = {palette::kPink, palette::kOrange, palette::kYellow,
                                 palette::kGreen, palette::kBlue};

void AddTrack(GameObject& canvas, int index, const Curve& curve) {
    // Tracks go down from the top edge in steps of 118: index 0 lies at -300 and index 9 at -1362.
    // More curves would run on towards the showcase row at the bottom.
    const float y = -300 - static_cast<float>(index) * 118;
    const Vector2 top{0.5f, 1};
    AddLabel(canvas, std::string{curve.name} + " label", curve.name, 44, palette::kInk, top,
             {-300, y}, {340, 90}, TextAlignment::MiddleLeft);
    AddImage(canvas, std::string{curve.name} + " track", "Shapes/Bar", {0.9f, 0.85f, 0.8f, 1}, top,
             {190, y}, {kTrackLength + 60, 26});
    // The bar is centred on x = 190 and the ball starts half a track to its left, at -90, and ends
    // at 470. The bar spans -120 to 500, so it reaches 30 past the ball's centre at either end.
    Image& ball = AddImage(canvas, curve.name, "Shapes/Circle",
                           kBallColors[static_cast<size_t>(index) % std::size(kBallColors)], top,
                           {190 - kTrackLength / 2, y}, {64, 64});
    Transform& moved = ball.transform();
    // The target is worked out from where the ball stands now, so the ball has to be in its start
    // position before the tween is made. Yoyo runs every second loop backwards, which brings the
    // ball home without a jump.
    Tweens::LocalMoveX(moved, moved.localPosition().x + kTrackLength, kRunSeconds)
        .SetEase(curve.ease)
        .SetLoops(-1, LoopType::Yoyo);
}

void AddShowcase(GameObject& canvas, const char* caption, const std::string& sprite, float x) {
    const Vector2 bottom{0.5f, 0};
    Image& image = AddImage(canvas, caption, sprite, Color::White(), bottom, {x, 260}, {170, 170});
    AddLabel(canvas, std::string{caption} + " caption", caption, 40, palette::kInk, bottom,
             {x, 120}, {220, 70});
    Transform& transform = image.transform();
    // The caption also picks the effect, so renaming one changes its animation: a caption other
    // than Rotate, Pulse or Fade gets the shake.
    const std::string name = caption;
    if (name == "Rotate") {
        // Beyond360 asks for the whole turn, although -360 degrees ends in the orientation it
        // began with. Linear easing keeps the speed even where one loop meets the next.
        Tweens::LocalRotate(transform, {0, 0, -360}, 2, RotateMode::Beyond360)
            .SetEase(Ease::Linear)
            .SetLoops(-1);
    } else if (name == "Pulse") {
        Tweens::Scale(transform, 1.3f, 0.6f).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);
    } else if (name == "Fade") {
        // Stops at 0.1 rather than 0, so the picture never vanishes entirely; a full fade out and
        // back takes 1.6 s.
        Tweens::Fade(image, 0.1f, 0.8f).SetEase(Ease::InOutQuad).SetLoops(-1, LoopType::Yoyo);
    } else {
        // The z strength is 0, so the shake changes only width and height.
        Tweens::ShakeScale(transform, 1.2f, {0.3f, 0.3f, 0}, 10, 90, false).SetLoops(-1);
    }
}

void BuildTweensScene(World& world) {
    GameObject& canvas = MakeCanvas(world, "Gallery");
    AddLabel(canvas, "title", "Tween gallery", 76, palette::kInk, {0.5f, 1}, {0, -120}, {1000, 120},
             TextAlignment::MiddleCenter, true);
    AddLabel(canvas, "subtitle", "one curve per track, there and back", 42,
             palette::kInk.WithAlpha(0.6f), {0.5f, 1}, {0, -200}, {1000, 70});
    for (size_t i = 0; i < std::size(kCurves); ++i) {
        AddTrack(canvas, static_cast<int>(i), kCurves[i]);
    }
    // The four stand 250 apart and evenly about the centre, which leaves 30 between captions 220
    // wide.
    AddShowcase(canvas, "Rotate", "Icons/star", -375);
    AddShowcase(canvas, "Pulse", "Icons/heart", -125);
    AddShowcase(canvas, "Fade", AnimalSprite(7), 125);
    AddShowcase(canvas, "Shake", "Icons/gift", 375);
}

}  // namespace

Example TweensExample() {
    return {.name = "tweens",
            .summary = "easing curves side by side, with a turn, a pulse, a fade and a shake",
            .background = palette::kCream,
            .build = BuildTweensScene,
            .script = {}};
}

}  // namespace pawpair::examples
