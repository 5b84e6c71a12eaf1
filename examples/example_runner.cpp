/*
 * Starts an example on a freshly opened backend and drives it frame by frame with scripted pointer
 * input. StartExample seeds the random streams and registers the content before the example builds
 * its scene, so the build can rely on both. RunScripted then asks the script for actions, posts
 * them and steps the backend, in that order.
 */
#include "examples/example_runner.h"

#include "content/fonts.h"
#include "content/register.h"
#include "engine/core/random_streams.h"

namespace pawpair::examples {

using namespace engine;

namespace {

constexpr uint64_t kExampleSeed = 20261223;

// Posts a pointer action as the mouse events a person would cause.
void PostPointer(Backend& backend, const ScriptedPointer& pointer) {
    // A Click passes both tests and posts down, then up, at one position; Press posts only the
    // down and Release only the up.
    if (pointer.action != ScriptedPointer::Action::Release) {
        backend.PostPointer(PointerPhase::Down, pointer.position);
    }
    if (pointer.action != ScriptedPointer::Action::Press) {
        backend.PostPointer(PointerPhase::Up, pointer.position);
    }
}

}  // namespace

std::unique_ptr<Backend> StartExample(const Example& example, const BackendSettings& settings) {
    BackendSettings withFonts = settings;
    withFonts.fonts = content::Fonts();
    std::unique_ptr<Backend> backend = OpenBackend(withFonts);
    if (!backend) {
        return nullptr;
    }
    // Every run of an example deals the same board and the same particles.
    backend->world().Service<RandomStreams>().Seed(kExampleSeed);
    content::Register(backend->world());
    backend->SetBackground(example.background);
    example.build(backend->world());
    return backend;
}

void RunScripted(Backend& backend, const Example& example, int frames) {
    // Frames count from 1, so actions given for frame 48 are posted just before the 48th step.
    for (int frame = 1; frame <= frames; ++frame) {
        if (example.script) {
            for (const ScriptedPointer& pointer : example.script(backend.world(), frame)) {
                PostPointer(backend, pointer);
            }
        }
        // A false result ends the run early, and the script is not asked about the remaining
        // frames.
        if (!backend.Step()) {
            return;
        }
    }
}

}  // namespace pawpair::examples
