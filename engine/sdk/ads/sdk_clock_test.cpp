#include "engine/sdk/ads/sdk_clock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "engine/sdk/ads/task_thread.h"

namespace pawpair::engine {
namespace {

using namespace std::chrono_literals;

// The journal has no lock of its own: the workers write it only while the test waits in
// AdvanceTo, so ThreadSanitizer reports any task that runs outside an advance.
TEST(FrameSdkClock, AnAdvanceReturnsOnceEveryWorkerHasRunWhatWasDueByThen) {
    FrameSdkClock clock;
    std::vector<std::string> ran;
    TaskThread first{clock};
    TaskThread second{clock};
    first.Post(1s, [&] {
        ran.push_back("first at 1");
        first.Post(0s, [&] { ran.push_back("posted at 1 for 1"); });
        first.Post(1s, [&] { ran.push_back("posted at 1 for 2"); });
    });
    second.Post(1500ms, [&] { ran.push_back("second at 1.5"); });

    struct Step {
        double to;
        std::vector<std::string> ran;
    };
    for (const Step& step : {
             Step{0.99, {}},
             Step{1.0, {"first at 1", "posted at 1 for 1"}},
             Step{1.5, {"second at 1.5"}},
             Step{1.2, {}},  // the clock never moves back
             Step{1.9, {}},
             Step{3.0, {"posted at 1 for 2"}},
         }) {
        ran.clear();
        clock.AdvanceTo(step.to);
        EXPECT_EQ(ran, step.ran) << "advanced to " << step.to;
    }
    EXPECT_EQ(clock.Now(), 3.0);

    // Posted between advances, a task waits for the next one even when it is due already.
    first.Post(0s, [&] { ran.push_back("between advances"); });
    ran.clear();
    clock.AdvanceTo(3.0);
    EXPECT_EQ(ran, std::vector<std::string>{"between advances"});
}

}  // namespace
}  // namespace pawpair::engine
