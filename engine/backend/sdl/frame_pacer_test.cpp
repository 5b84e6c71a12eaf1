#include "engine/backend/sdl/frame_pacer.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace pawpair::engine {
namespace {

// Microseconds that pass only when the test says so.
constexpr uint64_t kPerSecond = 1'000'000;
constexpr uint64_t kPeriod = kPerSecond / 60;

struct FakeTime {
    uint64_t now = 5 * kPerSecond;
    uint64_t slept = 0;  // by the last EndFrame

    PacerClock Clock() {
        return {kPerSecond, [this] { return now; },
                [this](uint64_t ticks) {
                    slept = ticks;
                    now += ticks;
                }};
    }
};

struct Paced : ::testing::Test {
    FakeTime time;
    FramePacer pacer{time.Clock()};

    // One frame whose work takes `work` microseconds; what the pacer slept after it.
    uint64_t Frame(uint64_t work) {
        pacer.BeginFrame(60);
        time.now += work;
        time.slept = 0;
        pacer.EndFrame();
        return time.slept;
    }
};

TEST_F(Paced, FramesEndOnTheirDeadlineAndAnOverrunStartsTheScheduleAgain) {
    Frame(4000);
    for (int frame = 0; frame < 5; ++frame) {
        EXPECT_EQ(Frame(4000), kPeriod - 4000);
    }
    EXPECT_EQ(Frame(50'000), 0u);
    // Not rushed to make up for it.
    EXPECT_EQ(Frame(4000), kPeriod - 4000);
    EXPECT_DOUBLE_EQ(pacer.BeginFrame(60), static_cast<double>(kPeriod) / kPerSecond);
}

// A script steps 3.5 s of frames of a fifth of a millisecond each without waiting between them.
TEST_F(Paced, AfterFramesRunWithoutWaitingTheWaitIsAtMostOneFrame) {
    Frame(4000);
    for (int frame = 0; frame < 17'500; ++frame) {
        pacer.BeginFrame(60);
        time.now += 200;
    }
    time.slept = 0;
    pacer.EndFrame();
    EXPECT_LE(time.slept, kPeriod);
    EXPECT_EQ(Frame(4000), kPeriod - 4000);
}

}  // namespace
}  // namespace pawpair::engine
