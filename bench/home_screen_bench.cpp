// The home screen of a player who has seen the tutorial, drawn offscreen at 540 x 960 by the
// software renderer: alone, with five pets walking on the island, and with the lucky wheel open at
// rest and turning (the disc of eight segments, their wedges, icons and amounts at a new angle
// every frame, as during a spin). The world's step alone, without painting, is measured with the
// pets too, as the headless program pays it.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/offscreen_screen.h"
#include "engine/core/transform.h"
#include "game/flow/settings.h"
#include "game/framework/ui/stack_ui.h"
#include "game/meta/pets/pet_resource.h"
#include "game/meta/wheel/wheel_ui.h"

namespace pawpair {
namespace {

constexpr int kPetsOut = 5;

std::unique_ptr<OffscreenScreen> StartHome(int pets) {
    auto screen = OffscreenScreen::Start("home-screen", [pets] {
        Settings::SetHasDemo(true);
        std::vector<PetData>& catalogue = PetResource::Instance().petDatas;
        for (size_t i = 0; i < catalogue.size() && i < static_cast<size_t>(pets); ++i) {
            catalogue[i].Unlock(true);
        }
    });
    if (screen) {
        screen->Step(120);
    }
    return framework::StackUI::Instance() != nullptr ? std::move(screen) : nullptr;
}

void BM_HomeScreenOffscreen(benchmark::State& state) {
    auto screen = StartHome(static_cast<int>(state.range(0)));
    if (!screen) {
        state.SkipWithError("the home screen did not open");
        return;
    }
    for (auto _ : state) {
        screen->Frame();
    }
    state.counters["items"] = screen->Items();
}
BENCHMARK(BM_HomeScreenOffscreen)
    ->Arg(0)
    ->Arg(kPetsOut)
    ->ArgName("pets")
    ->Unit(benchmark::kMillisecond);

void BM_HomeScreenStepWithPets(benchmark::State& state) {
    auto screen = StartHome(kPetsOut);
    if (!screen) {
        state.SkipWithError("the home screen did not open");
        return;
    }
    for (auto _ : state) {
        screen->Step(1);
    }
}
BENCHMARK(BM_HomeScreenStepWithPets)->Unit(benchmark::kMicrosecond);

// The wheel turned by `degreesPerFrame` a frame.
void RunWheel(benchmark::State& state, float degreesPerFrame) {
    auto screen = StartHome(0);
    WheelUI* frame = screen ? framework::StackUI::Instance()->Show<WheelUI>() : nullptr;
    if (frame == nullptr) {
        state.SkipWithError("the wheel did not open");
        return;
    }
    screen->Step(30);
    SpinerController* wheel = frame->spinerController.Get();
    if (wheel == nullptr) {
        state.SkipWithError("the wheel has no controller");
        return;
    }
    float angle = 0;
    for (auto _ : state) {
        angle += degreesPerFrame;
        wheel->main->transform().SetLocalEulerAngles({0, 0, angle});
        screen->Frame();
    }
    state.counters["items"] = screen->Items();
}

void BM_WheelAtRestOffscreen(benchmark::State& state) {
    RunWheel(state, 0);
}
BENCHMARK(BM_WheelAtRestOffscreen)->Unit(benchmark::kMillisecond);

void BM_WheelTurningOffscreen(benchmark::State& state) {
    RunWheel(state, 7.3f);
}
BENCHMARK(BM_WheelTurningOffscreen)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pawpair
