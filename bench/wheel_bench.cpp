// The lucky wheel's frame drawn offscreen at 540 x 960 by the software renderer over the home
// screen: the home screen alone for comparison, the wheel at rest, and turning (the disc of eight
// segments, their wedges, icons and amounts at a new angle every frame, as during a spin). A frame
// is the world's step and painting it.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>
#include "app/app_services.h"
#include "app/persistent_objects.h"
#include "content/fonts.h"
#include "content/register.h"
#include "engine/backend/open/open_backend.h"
#include "engine/backend/sdl/sdl_driver.h"
#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/render/frame_renderer.h"
#include "engine/routine/routines.h"
#include "engine/sdk/ads/sdk_clock.h"
#include "game/flow/settings.h"
#include "game/framework/scene/scene_manager.h"
#include "game/framework/ui/stack_ui.h"
#include "game/meta/wheel/wheel_ui.h"

namespace pawpair {
namespace {

struct WheelScreen {
    std::filesystem::path dataDir;
    engine::FrameSdkClock clock;
    std::unique_ptr<engine::Backend> backend;
    SpinerController* wheel = nullptr;

    ~WheelScreen() {
        backend.reset();
        std::filesystem::remove_all(dataDir);
    }
};

// The home screen of a player who has seen the tutorial, with the wheel open on it when `open`.
std::unique_ptr<WheelScreen> StartHome(bool open) {
    auto screen = std::make_unique<WheelScreen>();
    screen->dataDir = std::filesystem::temp_directory_path() /
                      ("pawpair-wheel-bench-" + std::to_string(::getpid()));
    engine::BackendSettings settings;
    settings.kind = engine::BackendKind::Offscreen;
    settings.sound = false;
    settings.fonts = content::Fonts();
    screen->backend = engine::OpenBackend(settings);
    if (!screen->backend) {
        return nullptr;
    }
    engine::World& world = screen->backend->world();
    engine::Random::Seed(3);
    if (!app::InstallAppServices(world, screen->dataDir, engine::LocalAdSettings{},
                                 screen->clock)) {
        return nullptr;
    }
    content::Register(world);
    framework::SceneManager& scenes = app::CreatePersistentObjects(world);
    Settings::SetHasDemo(true);
    engine::Routines::StartGlobal(scenes.LoadSceneAsync("Home"));
    for (int frame = 0; frame < 120; ++frame) {
        screen->backend->Step();
    }
    framework::StackUI* stack = framework::StackUI::Instance();
    if (!open) {
        return stack != nullptr ? std::move(screen) : nullptr;
    }
    WheelUI* frame = stack != nullptr ? stack->Show<WheelUI>() : nullptr;
    if (frame == nullptr) {
        return nullptr;
    }
    for (int step = 0; step < 30; ++step) {
        screen->backend->Step();
    }
    screen->wheel = frame->spinerController.Get();
    return screen->wheel != nullptr ? std::move(screen) : nullptr;
}

// Frames of the home screen, with the wheel turned by `degreesPerFrame` when it is open.
void RunFrames(benchmark::State& state, bool open, float degreesPerFrame) {
    auto screen = StartHome(open);
    if (!screen) {
        state.SkipWithError("the home screen or the wheel did not open");
        return;
    }
    engine::World& world = screen->backend->world();
    engine::DrawListPainter& painter = dynamic_cast<engine::SdlDriver&>(*screen->backend).painter();
    float angle = 0;
    for (auto _ : state) {
        angle += degreesPerFrame;
        if (screen->wheel != nullptr) {
            screen->wheel->main->transform().SetLocalEulerAngles({0, 0, angle});
        }
        screen->backend->Step();
        painter.Paint(world.Service<engine::FrameRenderer>().lastFrame());
    }
    state.counters["items"] =
        static_cast<double>(world.Service<engine::FrameRenderer>().lastFrame().items.size());
}

void BM_HomeScreenOffscreen(benchmark::State& state) {
    RunFrames(state, false, 0);
}
BENCHMARK(BM_HomeScreenOffscreen)->Unit(benchmark::kMillisecond);

void BM_WheelAtRestOffscreen(benchmark::State& state) {
    RunFrames(state, true, 0);
}
BENCHMARK(BM_WheelAtRestOffscreen)->Unit(benchmark::kMillisecond);

void BM_WheelTurningOffscreen(benchmark::State& state) {
    RunFrames(state, true, 7.3f);
}
BENCHMARK(BM_WheelTurningOffscreen)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pawpair
