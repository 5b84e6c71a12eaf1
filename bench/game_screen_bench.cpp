// The game screen drawn offscreen at 540 x 960 by the software renderer, as the program shows it:
// the first Normal board with its display, and the same with the win dialog open over it.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/offscreen_screen.h"
#include "game/flow/game_manager.h"
#include "game/flow/settings.h"
#include "game/framework/ui/stack_ui.h"
#include "game/presentation/dialogs/win_ui.h"

namespace pawpair {
namespace {

// The program's start on a fresh profile, stepped until the first level takes taps.
std::unique_ptr<OffscreenScreen> StartGameScreen() {
    auto screen = OffscreenScreen::Start("game-screen", [] { Settings::SetSaveMode(0); });
    if (!screen) {
        return nullptr;
    }
    for (int frame = 0; frame < 600; ++frame) {
        screen->Step(1);
        const GameManager* manager = GameManager::Instance();
        // The camera's zoom settles within a second of the board.
        if (manager != nullptr && manager->state() == GameState::EnterLevel && frame > 120) {
            return screen;
        }
    }
    return nullptr;
}

void RunFrames(benchmark::State& state, OffscreenScreen& screen) {
    for (auto _ : state) {
        screen.Frame();
    }
    state.counters["items"] = screen.Items();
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
