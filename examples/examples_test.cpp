/*
 * Runs the examples without a window and checks what they leave behind. The screenshot tests draw
 * each listed example offscreen and compare the picture with a stored one, within tolerances. Two
 * further tests look into the board's last frame and the wheels' final state. The last test runs
 * the board on two kinds of backend and compares text snapshots of the worlds. The tests go
 * through StartExample and RunScripted, so they share the fixed random seed and the scripted
 * clicks.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <iomanip>
#include <sstream>

#include "engine/audio/audio_output.h"
#include "engine/audio/recording_mixer.h"
#include "engine/backend/sdl/png_file.h"
#include "engine/render/frame_renderer.h"
#include "examples/example.h"
#include "examples/example_runner.h"
#include "examples/wheels/lucky_draw.h"
#include "examples/wheels/lucky_wheel.h"

namespace pawpair::examples {
namespace {

using namespace engine;

constexpr int kFrames = 60;
// Screenshots are compared loosely, so that a different rasteriser build or a one-pixel shift
// of an edge does not fail them, while a missing or misplaced element does.
constexpr double kMeanDifference = 2.0;     // per channel, of 255
constexpr double kChangedFraction = 0.005;  // of the pixels
// A pixel counts as changed when one of its channels differs by more than this. In a picture of
// 100 x 100 pixels, kChangedFraction then allows 50 such pixels.
constexpr int kChangedThreshold = 64;

// The mean notices a slight shift of the whole picture, the changed fraction a strong one in a
// small place. Exceeding either limit fails the test.
struct Difference {
    double mean = 0;
    double changed = 0;
};

// Both pictures must have the same size, as the loops take their bounds from the first; the test
// asserts that before it calls this. Alpha is not compared.
Difference Compare(const PixelImage& a, const PixelImage& b) {
    Difference difference;
    long long total = 0;
    long long changed = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const Rgba8 p = a.At(x, y);
            const Rgba8 q = b.At(x, y);
            const int d[] = {std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)};
            // A pixel that differs by (10, 70, 0) adds 80 to the total and counts once as changed,
            // because its largest difference is over 64.
            total += d[0] + d[1] + d[2];
            changed += std::max({d[0], d[1], d[2]}) > kChangedThreshold;
        }
    }
    const double pixels = static_cast<double>(a.width()) * a.height();
    difference.mean = static_cast<double>(total) / (3 * pixels);
    difference.changed = static_cast<double>(changed) / pixels;
    return difference;
}

BackendSettings Settings(BackendKind kind) {
    BackendSettings settings;
    settings.kind = kind;
    settings.sound = false;
    return settings;
}

class ExampleScreenshot : public ::testing::TestWithParam<std::string> {};

TEST_P(ExampleScreenshot, MatchesTheCommittedPicture) {
    const Example* example = FindExample(GetParam());
    ASSERT_NE(example, nullptr);
    auto backend = StartExample(*example, Settings(BackendKind::Offscreen));
    ASSERT_TRUE(backend);
    RunScripted(*backend, *example, kFrames);
    const std::optional<PixelImage> captured = backend->Capture();
    ASSERT_TRUE(captured);
    const PixelImage& shot = *captured;

    // For the example "board" this is board/board.png under the examples directory, so an
    // example's name has to match its folder and its picture.
    const auto reference =
        std::filesystem::path{PAWPAIR_EXAMPLES_DIR} / GetParam() / (GetParam() + ".png");
    std::optional<PixelImage> expected = LoadPng(reference);
    ASSERT_TRUE(expected) << reference;
    ASSERT_EQ(expected->width(), shot.width());
    ASSERT_EQ(expected->height(), shot.height());
    const Difference difference = Compare(shot, *expected);
    if (difference.mean > kMeanDifference || difference.changed > kChangedFraction) {
        // The picture just drawn is saved only on a failure, so that it can be viewed beside the
        // reference.
        const auto actual = std::filesystem::temp_directory_path() / (GetParam() + "-actual.png");
        SavePng(shot, actual);
        ADD_FAILURE() << "differs from " << reference << " (mean " << difference.mean
                      << ", changed " << difference.changed << "); see " << actual;
    }
}

std::vector<std::string> ExampleNames() {
    std::vector<std::string> names;
    for (const Example& example : AllExamples()) {
        names.push_back(example.name);
    }
    return names;
}

// The example's name becomes the test's name. GoogleTest accepts only letters, digits and
// underscores there and needs the names to be unique, which limits what an example may be called.
INSTANTIATE_TEST_SUITE_P(Examples, ExampleScreenshot, ::testing::ValuesIn(ExampleNames()),
                         [](const auto& test) { return test.param; });

TEST(BoardExample, TwoClickedTilesAreJoinedByThreeSegments) {
    const Example* board = FindExample("board");
    auto backend = StartExample(*board, Settings(BackendKind::Offscreen));
    ASSERT_TRUE(backend);
    RunScripted(*backend, *board, kFrames);
    const DrawList& frame = backend->world().Service<FrameRenderer>().lastFrame();
    // Takes the first item whose source is "line". The std::get below throws if that item holds
    // another shape than LineDraw.
    auto line = std::find_if(frame.items.begin(), frame.items.end(),
                             [](const DrawItem& item) { return item.source == "line"; });
    ASSERT_NE(line, frame.items.end());
    // Three joined segments have four points: the two ends and the two bends.
    EXPECT_EQ(std::get<LineDraw>(line->shape).points.size(), 4u);
    EXPECT_EQ(line->sortingLayer, "Foreground");
}

// LuckyDraw brakes to a stop and names the cell under its angle; LuckyWheel ends its turns where
// it began.
TEST(WheelsExample, BothWheelsComeToRestLuckyDrawOnTheCellOfItsAngle) {
    const Example* wheels = FindExample("wheels");
    ASSERT_NE(wheels, nullptr);
    auto backend = StartExample(*wheels, Settings(BackendKind::Headless));
    ASSERT_TRUE(backend);
    // The wheels get 600 frames, ten times kFrames, because the checks below need both of them to
    // have come to rest.
    RunScripted(*backend, *wheels, 60 * 10);
    World& world = backend->world();
    const auto* draw = world.FindObjectOfType<LuckyDraw>();
    ASSERT_NE(draw, nullptr);
    EXPECT_EQ(draw->motor.motorSpeed, 0);
    EXPECT_EQ(draw->joint->motor.motorSpeed, 0);
    EXPECT_EQ(draw->joint->angularSpeed(), 0);
    // Adding 360 before the remainder brings a negative angle into the range from 0 up to 360, so
    // -30 becomes 330. Cells count from 1: if a cell spanned 45 degrees, 330 / 45 would be cut to
    // 7 and name cell 8.
    const float z = std::fmod(draw->transform().localEulerAngles().z + 360.0f, 360.0f);
    EXPECT_EQ(draw->drawedCell, static_cast<int>(z / LuckyDraw::kCellDegrees) + 1);
    const auto* wheel = world.FindObjectOfType<LuckyWheel>();
    ASSERT_NE(wheel, nullptr);
    // std::remainder measures to the nearest multiple of 360, so an angle of 359.995 is off by
    // -0.005 and passes, where a plain comparison with 0 would fail.
    EXPECT_NEAR(std::remainder(wheel->transform().localEulerAngles().z, 360.0f), 0, 1e-2);
}

// What a run leaves behind: every object's activity and place, what was drawn where, and what
// played. Places are rounded to a thousandth of a unit or pixel.
std::string Snapshot(World& world) {
    std::ostringstream out;
    out << std::fixed << std::setprecision(3);
    // Objects may live in either scene, so both are walked, always in this order; the snapshots
    // are compared as text, where order matters.
    for (Scene* scene : {&world.activeScene(), &world.persistentScene()}) {
        for (size_t i = 0; i < scene->rootCount(); ++i) {
            scene->GetRoot(i).VisitTree([&](const GameObject& object) {
                const Vector3 at = object.transform().position();
                out << object.name() << ' ' << object.activeInHierarchy() << ' ' << at.x << ','
                    << at.y << ',' << at.z << '\n';
            });
        }
    }
    for (const DrawItem& item : world.Service<FrameRenderer>().lastFrame().items) {
        out << item.source;
        // Only quads write their texture and corners. An item of another shape, such as the
        // board's line, is recorded by its source alone.
        if (const auto* quad = std::get_if<QuadDraw>(&item.shape)) {
            out << ' ' << quad->texture;
            for (const Vector3& corner : quad->corners) {
                out << ' ' << corner.x << ',' << corner.y << ',' << corner.z;
            }
        }
        out << '\n';
    }
    // The cast is to a reference, so it throws std::bad_cast if the world's mixer is not a
    // RecordingMixer.
    auto& mixer = dynamic_cast<RecordingMixer&>(world.Service<AudioOutput>().mixer());
    for (const MixerEvent& event : mixer.events()) {
        out << event.clip << ' ' << event.gain() << '\n';
    }
    return out.str();
}

// The state a scripted run of the board example leaves, or empty when the backend cannot open.
// One world runs at a time: game code reaches the newest through the static facades.
std::string RunBoard(BackendKind kind) {
    const Example* board = FindExample("board");
    auto backend = StartExample(*board, Settings(kind));
    if (!backend) {
        return {};
    }
    RunScripted(*backend, *board, kFrames);
    // The snapshot is finished before the backend is destroyed at the end of this function, so the
    // next call starts after this world has gone.
    return Snapshot(backend->world());
}

TEST(Backends, OneScriptLeavesTheSameWorldHeadlessAndOffscreen) {
    // The two sound checks also make sure that the run did something: an empty string from a
    // backend that did not open would fail them, so two empty snapshots cannot pass as equal.
    const std::string headless = RunBoard(BackendKind::Headless);
    // The script selected two tiles and played both touch sounds.
    EXPECT_THAT(headless, ::testing::HasSubstr("Sounds/touchDown 0.700"));
    EXPECT_THAT(headless, ::testing::HasSubstr("Sounds/touchUp 1.000"));
    EXPECT_EQ(headless, RunBoard(BackendKind::Offscreen));
}

}  // namespace
}  // namespace pawpair::examples
