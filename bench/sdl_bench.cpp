// The board example drawn offscreen at 540 x 960 by the software renderer: 104 tiles with their
// models, the three-segment line, two particle bursts kept alive and the interface layer.
#include <benchmark/benchmark.h>

#include "engine/core/world.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/particle_system.h"
#include "examples/example.h"
#include "examples/example_runner.h"

namespace pawpair::examples {
namespace {

using namespace engine;

std::unique_ptr<SdlDriver> StartBoard() {
    const Example* board = FindExample("board");
    SdlSettings settings;
    settings.offscreen = true;
    settings.sound = false;
    auto driver = StartExample(*board, settings);
    if (driver) {
        // The scripted clicks draw the line and start the bursts.
        RunScripted(*driver, *board, 46);
    }
    return driver;
}

void KeepBursting(World& world) {
    for (ParticleSystem* burst : world.FindObjectsOfType<ParticleSystem>()) {
        if (!burst->isAlive()) {
            burst->Play();
        }
    }
}

// A whole frame: the world's step (input, updates, tweens, particles, the draw list) and drawing.
void BM_BoardFrameOffscreen(benchmark::State& state) {
    auto driver = StartBoard();
    if (!driver) {
        state.SkipWithError("no SDL driver");
        return;
    }
    for (auto _ : state) {
        KeepBursting(driver->world());
        driver->Step();
    }
}
BENCHMARK(BM_BoardFrameOffscreen)->Unit(benchmark::kMillisecond);

// Drawing alone: the frame's draw list painted into the software surface.
void BM_BoardPaintOffscreen(benchmark::State& state) {
    auto driver = StartBoard();
    if (!driver) {
        state.SkipWithError("no SDL driver");
        return;
    }
    const DrawList& frame = driver->world().Service<FrameRenderer>().lastFrame();
    for (auto _ : state) {
        driver->painter().Paint(frame);
    }
    state.counters["items"] = static_cast<double>(frame.items.size());
}
BENCHMARK(BM_BoardPaintOffscreen)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pawpair::examples
