#include "examples/example_runner.h"

#include "engine/core/random.h"
#include "engine/render/sorting_layers.h"
#include "examples/example_kit.h"

namespace pawpair::examples {

using namespace engine;

namespace {

constexpr uint64_t kExampleSeed = 20261223;

// Posts a pointer action as the mouse events a person would cause.
void PostPointer(SdlDriver& driver, const ScriptedPointer& pointer) {
    if (pointer.action != ScriptedPointer::Action::Release) {
        driver.PostMouse(PointerPhase::Down, pointer.position);
    }
    if (pointer.action != ScriptedPointer::Action::Press) {
        driver.PostMouse(PointerPhase::Up, pointer.position);
    }
}

}  // namespace

std::unique_ptr<SdlDriver> StartExample(const Example& example, const SdlSettings& settings) {
    // Every run of an example deals the same board and the same particles.
    Random::Seed(kExampleSeed);
    std::unique_ptr<SdlDriver> driver = SdlDriver::Open(settings);
    if (!driver) {
        return nullptr;
    }
    driver->world().Service<SortingLayers>().Define({"Background", "Default", "Foreground"});
    MakeExampleArt(*driver);
    example.build(*driver);
    return driver;
}

void RunScripted(SdlDriver& driver, const Example& example, int frames) {
    for (int frame = 1; frame <= frames; ++frame) {
        if (example.script) {
            for (const ScriptedPointer& pointer : example.script(driver.world(), frame)) {
                PostPointer(driver, pointer);
            }
        }
        if (!driver.Step()) {
            return;
        }
    }
}

}  // namespace pawpair::examples
