/*
 * Feeds pointer and key events to a world's input and checks what game code sees in each frame.
 * Events are injected between steps, or by a system during a frame, and each step applies those
 * queued so far. For the pointer, a watcher component records one entry per frame in its Update,
 * so a whole scenario is compared as a list; the key test reads the state directly after each
 * step.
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
    int64_t pointerId = kMousePointer;
};

// The three pointer or key flags as read in one frame. The defaulted comparison lets whole vectors
// of them be compared at once.
struct Edges {
    bool wentDown;
    bool held;
    bool wentUp;
    bool operator==(const Edges&) const = default;
};

// What a component reading the pointer in its Update saw, frame by frame.
struct PointerWatcher : Component {
    // The three lists grow together, so index n in each of them describes the same frame.
    std::vector<Edges> seen;
    std::vector<Vector2> positions;
    std::vector<bool> moved;
    void Update() override {
        const Input& input = Input::Current();
        seen.push_back({input.pointerWentDown(), input.pointerHeld(), input.pointerWentUp()});
        positions.push_back(input.pointerPosition());
        moved.push_back(input.pointerMoved());
    }
};

// One scenario. Entry n of `eventsBeforeFrame` is injected just before frame n, and an empty entry
// is a frame without input; `expected` needs one entry for each of those frames.
struct FrameScript {
    std::string name;
    std::vector<std::vector<PointerStep>> eventsBeforeFrame;
    std::vector<Edges> expected;
};

// GoogleTest finds this overload by argument type and prints the scenario's name in place of its
// raw bytes.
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
        // Steps even when the frame has no events, since that is how edges are seen to end after
        // one frame.
        driver.Step();
    }
    EXPECT_EQ(watcher.seen, GetParam().expected);
}

constexpr Vector2 kA{100, 200};
constexpr Vector2 kB{300, 50};
// Finger ids only have to differ from each other and from kMousePointer.
constexpr int64_t kFirstFinger = 7;
constexpr int64_t kSecondFinger = 8;

// A tap within one frame gives {true, false, true}: both edges are reported although the pointer
// is no longer held when components look. In the two-finger scenario the second finger's first
// press and its release leave no trace; only its new press in the fourth frame, after the first
// finger has lifted, counts.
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
    // The second finger never became the primary pointer, so the position stays at kA for this
    // frame.
    input.InjectPointer(PointerPhase::Moved, kB, kSecondFinger);
    driver.Step();
    input.InjectPointer(PointerPhase::Moved, {120, 220}, kFirstFinger);
    // Both moves fall into one frame, and the watcher sees only the later position, {140, 240}.
    input.InjectPointer(PointerPhase::Moved, {140, 240}, kFirstFinger);
    driver.Step();
    // A release carries a position too. It becomes the last known one and remains in the following
    // frame, which has no events.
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
    // Without a pressed pointer only the mouse's id may move the position, which is what makes
    // hover work.
    input.InjectPointer(PointerPhase::Moved, kA);
    driver.Step();
    input.InjectPointer(PointerPhase::Moved, kB, kFirstFinger);  // a finger that is not down
    driver.Step();
    input.InjectPointer(PointerPhase::Down, kA, kFirstFinger);
    input.InjectPointer(PointerPhase::Moved, kB);  // the mouse while a finger holds the pointer
    driver.Step();
    // The release happens at kB while the pointer was at kA, so this frame reports a move along
    // with the release.
    input.InjectPointer(PointerPhase::Up, kB, kFirstFinger);
    driver.Step();
    EXPECT_EQ(watcher.positions, (std::vector<Vector2>{kA, kA, kA, kB}));
    EXPECT_EQ(watcher.seen, (std::vector<Edges>{{false, false, false},
                                                {false, false, false},
                                                {true, true, false},
                                                {false, false, true}}));
    // Only a change of position is a move: the press came down where the mouse already was.
    EXPECT_EQ(watcher.moved, (std::vector<bool>{true, false, false, true}));
}

TEST(Input, EventsInjectedDuringAFrameTakeEffectInTheNext) {
    HeadlessDriver driver;
    auto& watcher = driver.world().CreateObject("watcher").AddComponent<PointerWatcher>();
    driver.Step();
    // LateUpdate comes after the Input phase, so a press injected in the second frame has to wait
    // for the third.
    driver.world().AddSystem(FramePhase::LateUpdate, [] {
        // By the third frame's LateUpdate the pointer is held, so the press is injected just once.
        if (!Input::Current().pointerHeld()) {
            Input::Current().InjectPointer(PointerPhase::Down, kA);
        }
    });
    driver.RunFrames(2);
    EXPECT_EQ(
        watcher.seen,
        (std::vector<Edges>{{false, false, false}, {false, false, false}, {true, true, false}}));
}

TEST(Input, EachKeyReportsDownHeldUpOnItsOwnAndIgnoresRepeats) {
    HeadlessDriver driver;
    Input& input = Input::Current();
    // Flags stay as they are after a step until the next Input phase, so they can be read between
    // frames.
    auto state = [&](Key key) {
        return Edges{input.KeyWentDown(key), input.KeyHeld(key), input.KeyWentUp(key)};
    };
    // Ctrl+Z, as a player chords it: Control first, Z pressed, repeated and let go under it.
    input.InjectKey(Key::Control, true);
    driver.Step();
    input.InjectKey(Key::Z, true);
    driver.Step();
    // Control's down edge belonged to the previous frame; only its held flag is left when Z goes
    // down.
    EXPECT_EQ(state(Key::Control), (Edges{false, true, false}));
    EXPECT_EQ(state(Key::Z), (Edges{true, true, false}));
    input.InjectKey(Key::Z, true);  // auto-repeat of a held key
    driver.Step();
    // The key was already held, so the repeat raises no new down edge, and the edge from the first
    // press has expired.
    EXPECT_EQ(state(Key::Z), (Edges{false, true, false}));
    input.InjectKey(Key::Z, false);
    driver.Step();
    EXPECT_EQ(state(Key::Z), (Edges{false, false, true}));
    EXPECT_EQ(state(Key::Control), (Edges{false, true, false}));
    input.InjectKey(Key::Control, false);
    driver.Step();
    EXPECT_EQ(state(Key::Control), (Edges{false, false, true}));
    driver.Step();
    // One frame after the last release nothing may linger, including on keys that were never
    // touched.
    for (size_t key = 0; key < kKeyCount; ++key) {
        EXPECT_EQ(state(static_cast<Key>(key)), (Edges{false, false, false})) << key;
    }
}

}  // namespace
}  // namespace pawpair::engine
