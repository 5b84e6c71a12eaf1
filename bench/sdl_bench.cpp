// The board example drawn offscreen at 540 x 960 by the software renderer: 104 tiles with their
// models, the three-segment line, two particle bursts kept alive and the interface layer.
#include <benchmark/benchmark.h>

#include "engine/backend/repaint_gate.h"
#include "engine/backend/sdl/sdl_driver.h"
#include "engine/core/world.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/particle_system.h"
#include "examples/example.h"
#include "examples/example_runner.h"

namespace pawpair::examples {
namespace {

using namespace engine;

std::unique_ptr<Backend> StartBoard() {
    const Example* board = FindExample("board");
    BackendSettings settings;
    settings.kind = BackendKind::Offscreen;
    settings.sound = false;
    auto backend = StartExample(*board, settings);
    if (backend) {
        // The scripted clicks draw the line and start the bursts.
        RunScripted(*backend, *board, 46);
    }
    return backend;
}

void KeepBursting(World& world) {
    for (ParticleSystem* burst : world.FindObjectsOfType<ParticleSystem>()) {
        if (!burst->isAlive()) {
            burst->Play();
        }
    }
}

// A whole frame: the world's step (input, updates, tweens, particles, the draw list) and drawing
// it, which offscreen happens when the picture is taken.
void BM_BoardFrameOffscreen(benchmark::State& state) {
    auto driver = StartBoard();
    if (!driver) {
        state.SkipWithError("no SDL driver");
        return;
    }
    DrawListPainter& painter = dynamic_cast<SdlDriver&>(*driver).painter();
    for (auto _ : state) {
        KeepBursting(driver->world());
        driver->Step();
        painter.Paint(driver->world().Service<FrameRenderer>().lastFrame());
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
    DrawListPainter& painter = dynamic_cast<SdlDriver&>(*driver).painter();
    for (auto _ : state) {
        painter.Paint(frame);
    }
    state.counters["items"] = static_cast<double>(frame.items.size());
}
BENCHMARK(BM_BoardPaintOffscreen)->Unit(benchmark::kMillisecond);

// What a window waiting for a tap pays besides the world's step: the frame told from the one shown.
void BM_BoardUnchangedFrameCheck(benchmark::State& state) {
    auto driver = StartBoard();
    if (!driver) {
        state.SkipWithError("no SDL driver");
        return;
    }
    const DrawList frame = driver->world().Service<FrameRenderer>().lastFrame();
    const RepaintGate::Surroundings surroundings{frame.screenWidth, frame.screenHeight, {}, 0};
    RepaintGate gate;
    gate.NeedsPaint(frame, surroundings);
    for (auto _ : state) {
        benchmark::DoNotOptimize(gate.NeedsPaint(frame, surroundings));
    }
    state.counters["items"] = static_cast<double>(frame.items.size());
}
BENCHMARK(BM_BoardUnchangedFrameCheck)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace pawpair::examples
