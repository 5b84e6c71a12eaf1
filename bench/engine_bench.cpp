// One frame of a busy scene: 2,000 live components with Update, 500 running tweens and 500
// routines waiting for their time.
#include <benchmark/benchmark.h>

#include "engine/backend/headless/headless_driver.h"
#include "engine/routine/routines.h"
#include "engine/tween/tweens.h"

namespace pawpair::engine {
namespace {

struct Spinner : Component {
    float angle = 0;
    void Update() override { angle += Time::deltaTime(); }
};

// Does not return: each wait lasts an hour of scene time and the loop then starts another, so the
// number of running routines holds steady.
Routine Sleeper() {
    for (;;) {
        co_await WaitSeconds(3600.0f);
    }
}

void BM_FrameWithComponentsTweensAndRoutines(benchmark::State& state) {
    HeadlessDriver driver;
    World& world = driver.world();
    for (int i = 0; i < 2000; ++i) {
        world.CreateObject("spinner").AddComponent<Spinner>();
    }
    for (int i = 0; i < 500; ++i) {
        GameObject& tile = world.CreateObject("tile");
        // Looping without end keeps these tweens running however many frames are measured; a
        // single pass of one second could finish midway.
        Tweens::LocalRotate(tile.transform(), {0, 0, 20}, 1.0f)
            .SetEase(Ease::InOutQuad)
            .SetLoops(-1, LoopType::Yoyo);
    }
    for (int i = 0; i < 500; ++i) {
        Routines::StartGlobal(Sleeper());
    }
    // The first frame runs outside the timed loop, so one-time start-up work is not measured.
    driver.Step();
    for (auto _ : state) {
        driver.Step();
    }
    // Read after the loop, so the report shows the load still present at the end.
    state.counters["components"] = static_cast<double>(world.liveComponentCount());
    state.counters["tweens"] = static_cast<double>(Tweens::activeCount());
    state.counters["routines"] = static_cast<double>(Routines::runningCount());
}
BENCHMARK(BM_FrameWithComponentsTweensAndRoutines)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace pawpair::engine
