/*
 * Runs Input inside a headless world and checks which edges, held states and positions each frame
 * shows. The tests inject events, step the driver and compare the outcome. For the pointer, a
 * watcher component adds one entry per Update, so its lists line up with the frames stepped after
 * it was added; the key test reads Input directly between steps.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/backend/headless/headless_driver.h"
#include "engine/input/input.h"

namespace pawpair::engine {
namespace {

struct PointerStep {
    PointerPhase phase;
    Vector2 position;
    // Scripts name an id only for touches; a step without one comes from the mouse.
    int64_t pointerId = kMousePointer;
};

// The cases fill this by position, so the field order matters: {true, false, true} is a press and
// release inside one frame, with nothing held at its end.
struct Edges {
    bool wentDown;
    bool held;
    bool wentUp;
    bool operator==(const Edges&) const = default;
};

// What a component reading the pointer in its Update saw, frame by frame.
struct PointerWatcher : Component {
    std::vector<Edges> seen;
    std::vector<Vector2> positions;
    void Update() override {
        // Looks the service up through the current world, so the driver's world has to be the
        // current one when it steps.
        const Input& input = Input::Current();
        seen.push_back({input.pointerWentDown(), input.pointerHeld(), input.pointerWentUp()});
        positions.push_back(input.pointerPosition());
    }
};

struct FrameScript {
    std::string name;
    // The outer index is the frame and the inner list is injected just before that frame's step.
    // An empty list is a frame without events, and expected needs one entry for each frame.
    std::vector<std::vector<PointerStep>> eventsBeforeFrame;
    std::vector<Edges> expected;
};

// GoogleTest finds this by argument-dependent lookup and prints the name when a case fails.
void PrintTo(const FrameScript& script, std::ostream* out) {
    *out << script.name;
}

class PointerEdges : public ::testing::TestWithParam<FrameScript> {};

TEST_P(PointerEdges, ComponentsSeeEachEdgeForExactlyOneFrame) {
    HeadlessDriver driver;
    auto& watcher = driver.world().CreateObject("watcher").AddComponent<PointerWatcher>();
    Input& input = driver.world().Service<Input>();
    for (const auto& frameEvents : GetParam().eventsBeforeFrame) {
        for (const PointerStep& step : frameEvents) {
            input.InjectPointer(step.phase, step.position, step.pointerId);
        }
        driver.Step();
    }
    EXPECT_EQ(watcher.seen, GetParam().expected);
}

constexpr Vector2 kA{100, 200};
constexpr Vector2 kB{300, 50};
// Both finger ids differ from kMousePointer, so their moves count only while that finger is the
// primary pointer.
constexpr int64_t kFirstFinger = 7;
constexpr int64_t kSecondFinger = 8;

// In the two-finger case, finger 7 takes the pointer in frame 1 and finger 8 is ignored. The
// release of 8 in frame 2 changes nothing, the release of 7 in frame 3 frees the pointer, and 8
// can take it in frame 4.
INSTANTIATE_TEST_SUITE_P(
    Input, PointerEdges,
    ::testing::Values(
        FrameScript{"PressHoldRelease",
                    {{{PointerPhase::Down, kA}}, {}, {{PointerPhase::Up, kA}}, {}},
                    {{true, true, false},
                     {false, true, false},
                     {false, false, true},
                     {false, false, false}}},
        FrameScript{"TapWithinOneFrame",
                    {{{PointerPhase::Down, kA}, {PointerPhase::Up, kA}}, {}},
                    {{true, false, true}, {false, false, false}}},
        FrameScript{
            "SecondFingerIgnoredUntilFirstLifts",
            {{{PointerPhase::Down, kA, kFirstFinger}, {PointerPhase::Down, kB, kSecondFinger}},
             {{PointerPhase::Up, kB, kSecondFinger}},
             {{PointerPhase::Up, kA, kFirstFinger}},
             {{PointerPhase::Down, kB, kSecondFinger}}},
            {{true, true, false}, {false, true, false}, {false, false, true}, {true, true, false}}},
        FrameScript{"ReleaseWithoutPressIsIgnored",
                    {{{PointerPhase::Up, kA}}, {{PointerPhase::Moved, kA}}},
                    {{false, false, false}, {false, false, false}}}),
    [](const auto& test) { return test.param.name; });

TEST(Input, PositionFollowsThePrimaryPointerOnly) {
    HeadlessDriver driver;
    auto& watcher = driver.world().CreateObject("watcher").AddComponent<PointerWatcher>();
    Input& input = Input::Current();
    input.InjectPointer(PointerPhase::Down, kA, kFirstFinger);
    driver.Step();
    // This finger is not the primary one, so the second recorded position is still kA.
    input.InjectPointer(PointerPhase::Moved, kB, kSecondFinger);
    driver.Step();
    input.InjectPointer(PointerPhase::Moved, {120, 220}, kFirstFinger);
    // Both moves are applied before the watcher runs, so it sees the last one and {120, 220} is
    // never recorded.
    input.InjectPointer(PointerPhase::Moved, {140, 240}, kFirstFinger);
    driver.Step();
    // A release also stores its position, which the following frame without events then repeats.
    input.InjectPointer(PointerPhase::Up, {150, 250}, kFirstFinger);
    driver.Step();
    driver.Step();
    EXPECT_EQ(watcher.positions,
              (std::vector<Vector2>{kA, kA, {140, 240}, {150, 250}, {150, 250}}));
}

TEST(Input, TheMouseMovesThePointerWithNoButtonHeld) {
    HeadlessDriver driver;
    auto& watcher = driver.world().CreateObject("watcher").AddComponent<PointerWatcher>();
    Input& input = Input::Current();
    input.InjectPointer(PointerPhase::Moved, kA);
    driver.Step();
    input.InjectPointer(PointerPhase::Moved, kB, kFirstFinger);  // a finger that is not down
    driver.Step();
    // The mouse moved the pointer earlier without pressing, so no primary pointer is set and the
    // finger can claim it.
    input.InjectPointer(PointerPhase::Down, kA, kFirstFinger);
    input.InjectPointer(PointerPhase::Moved, kB);  // the mouse while a finger holds the pointer
    driver.Step();
    EXPECT_EQ(watcher.positions, (std::vector<Vector2>{kA, kA, kA}));
    EXPECT_EQ(
        watcher.seen,
        (std::vector<Edges>{{false, false, false}, {false, false, false}, {true, true, false}}));
}

TEST(Input, EventsInjectedDuringAFrameTakeEffectInTheNext) {
    HeadlessDriver driver;
    auto& watcher = driver.world().CreateObject("watcher").AddComponent<PointerWatcher>();
    driver.Step();
    // This runs after the frame's Input phase, so the press injected in frame 2 first shows in
    // frame 3. By then the pointer is held, and the check stops a second press.
    driver.world().AddSystem(FramePhase::LateUpdate, [] {
        if (!Input::Current().pointerHeld()) {
            Input::Current().InjectPointer(PointerPhase::Down, kA);
        }
    });
    driver.RunFrames(2);
    EXPECT_EQ(
        watcher.seen,
        (std::vector<Edges>{{false, false, false}, {false, false, false}, {true, true, false}}));
}

TEST(Input, EscapeReportsDownHeldUpAndIgnoresRepeats) {
    HeadlessDriver driver;
    Input& input = Input::Current();
    // Captures by reference and reads at each call, so the result reflects the latest step.
    auto state = [&] {
        return Edges{input.KeyWentDown(Key::Escape), input.KeyHeld(Key::Escape),
                     input.KeyWentUp(Key::Escape)};
    };
    input.InjectKey(Key::Escape, true);
    driver.Step();
    EXPECT_EQ(state(), (Edges{true, true, false}));
    input.InjectKey(Key::Escape, true);  // auto-repeat of a held key
    driver.Step();
    EXPECT_EQ(state(), (Edges{false, true, false}));
    input.InjectKey(Key::Escape, false);
    driver.Step();
    EXPECT_EQ(state(), (Edges{false, false, true}));
    driver.Step();
    EXPECT_EQ(state(), (Edges{false, false, false}));
}

}  // namespace
}  // namespace pawpair::engine
