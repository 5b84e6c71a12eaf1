// The game screen drawn offscreen at 540 x 960 by the software renderer, as the program shows it:
// the first Normal board with its display, and the same with the win dialog open over it. A frame
// is the world's step (input, updates, tweens, the draw list) and painting it.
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
#include "engine/core/world.h"
#include "engine/render/frame_renderer.h"
#include "engine/routine/routines.h"
#include "engine/sdk/ads/sdk_clock.h"
#include "game/flow/game_manager.h"
#include "game/flow/settings.h"
#include "game/framework/scene/scene_manager.h"
#include "game/framework/ui/stack_ui.h"
#include "game/presentation/dialogs/win_ui.h"

namespace pawpair {
namespace {

struct GameScreen {
    std::filesystem::path dataDir;
    engine::FrameSdkClock clock;
    std::unique_ptr<engine::Backend> backend;

    ~GameScreen() {
        backend.reset();
        std::filesystem::remove_all(dataDir);
    }
};

// The program's start on a fresh profile, stepped until the first level takes taps.
std::unique_ptr<GameScreen> StartGameScreen() {
    auto screen = std::make_unique<GameScreen>();
    screen->dataDir = std::filesystem::temp_directory_path() /
                      ("pawpair-game-screen-bench-" + std::to_string(::getpid()));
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
    Settings::SetSaveMode(0);
    engine::Routines::StartGlobal(scenes.LoadSceneAsync("Home"));
    for (int frame = 0; frame < 600; ++frame) {
        screen->backend->Step();
        const GameManager* manager = GameManager::Instance();
        // The camera's zoom settles within a second of the board.
        if (manager != nullptr && manager->state() == GameState::EnterLevel && frame > 120) {
            return screen;
        }
    }
    return nullptr;
}

void RunFrames(benchmark::State& state, GameScreen& screen) {
    engine::World& world = screen.backend->world();
    engine::DrawListPainter& painter = dynamic_cast<engine::SdlDriver&>(*screen.backend).painter();
    for (auto _ : state) {
        screen.backend->Step();
        painter.Paint(world.Service<engine::FrameRenderer>().lastFrame());
    }
    state.counters["items"] =
        static_cast<double>(world.Service<engine::FrameRenderer>().lastFrame().items.size());
}

void BM_GameScreenFrameOffscreen(benchmark::State& state) {
    auto screen = StartGameScreen();
    if (!screen) {
        state.SkipWithError("the game screen did not start");
        return;
    }
    RunFrames(state, *screen);
}
BENCHMARK(BM_GameScreenFrameOffscreen)->Unit(benchmark::kMillisecond);

void BM_GameScreenWithWinDialogOffscreen(benchmark::State& state) {
    auto screen = StartGameScreen();
    framework::StackUI* stack = screen ? framework::StackUI::Instance() : nullptr;
    if (stack == nullptr || stack->Show<WinUI>() == nullptr) {
        state.SkipWithError("the game screen or its win dialog did not open");
        return;
    }
    RunFrames(state, *screen);
}
BENCHMARK(BM_GameScreenWithWinDialogOffscreen)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pawpair
