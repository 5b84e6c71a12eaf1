#include "examples/example_runner.h"

#include "engine/camera/screen.h"
#include "engine/core/random.h"
#include "engine/render/sorting_layers.h"
#include "examples/example_kit.h"

namespace pawpair::examples {

using namespace engine;

namespace {

constexpr uint64_t kExampleSeed = 20261223;

void PostButton(Uint32 type, Vector2 at) {
    SDL_Event event{};
    event.type = type;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.button.clicks = 1;
    event.button.x = static_cast<Sint32>(at.x);
    event.button.y = static_cast<Sint32>(at.y);
    SDL_PushEvent(&event);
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

void PostPointer(SdlDriver& driver, const ScriptedPointer& pointer) {
    // SDL counts y down from the top.
    const Vector2 at{
        pointer.position.x,
        static_cast<float>(driver.world().Service<Screen>().height()) - pointer.position.y};
    if (pointer.action != ScriptedPointer::Action::Release) {
        PostButton(SDL_MOUSEBUTTONDOWN, at);
    }
    if (pointer.action != ScriptedPointer::Action::Press) {
        PostButton(SDL_MOUSEBUTTONUP, at);
    }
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
