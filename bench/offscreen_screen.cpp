/*
 * Runs the program's world on an offscreen backend so that benchmarks can time it. Start wires up
 * services, content and profile, then launches the home scene's load without stepping a frame, so
 * callers step before using the scene. Step advances without painting, while Frame also paints the
 * draw list that Items counts.
 */
#include "bench/offscreen_screen.h"

#include <unistd.h>

#include "app/app_services.h"
#include "app/persistent_objects.h"
#include "content/fonts.h"
#include "content/register.h"
#include "engine/backend/open/open_backend.h"
#include "engine/backend/sdl/sdl_driver.h"
#include "engine/core/random_streams.h"
#include "engine/core/world.h"
#include "engine/render/frame_renderer.h"
#include "engine/routine/routines.h"
#include "game/framework/scene/scene_manager.h"

namespace pawpair {

OffscreenScreen::~OffscreenScreen() {
    // Members outlive this body, so the backend is closed explicitly before the folder under its
    // store is deleted.
    backend.reset();
    std::filesystem::remove_all(dataDir);
}

std::unique_ptr<OffscreenScreen> OffscreenScreen::Start(const std::string& name,
                                                        const std::function<void()>& profile) {
    auto screen = std::make_unique<OffscreenScreen>();
    // The process id separates concurrent runs; two screens of one name within a process would
    // share the folder.
    screen->dataDir = std::filesystem::temp_directory_path() /
                      ("pawpair-" + name + "-bench-" + std::to_string(::getpid()));
    engine::BackendSettings settings;
    settings.kind = engine::BackendKind::Offscreen;
    settings.sound = false;
    settings.fonts = content::Fonts();
    screen->backend = engine::OpenBackend(settings);
    if (!screen->backend) {
        return nullptr;
    }
    engine::World& world = screen->backend->world();
    world.Service<engine::RandomStreams>().Seed(3);
    std::unique_ptr<engine::KeyValueStore> store = app::OpenPlayerStore(screen->dataDir);
    if (!store) {
        return nullptr;
    }
    app::InstallAppServices(world, std::move(store), screen->dataDir / "analytics.jsonl", true,
                            engine::LocalAdSettings{}, screen->clock);
    content::Register(world);
    framework::SceneManager& scenes = app::CreatePersistentObjects(world);
    // Runs once the store and persistent objects exist, yet before the home scene starts loading.
    profile();
    engine::Routines::StartGlobal(scenes.LoadSceneAsync("Home"));
    return screen;
}

void OffscreenScreen::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        backend->Step();
    }
}

void OffscreenScreen::Frame() {
    backend->Step();
    // The reference cast throws std::bad_cast if the backend is not an SdlDriver.
    dynamic_cast<engine::SdlDriver&>(*backend).painter().Paint(
        backend->world().Service<engine::FrameRenderer>().lastFrame());
}

double OffscreenScreen::Items() {
    return static_cast<double>(
        backend->world().Service<engine::FrameRenderer>().lastFrame().items.size());
}

}  // namespace pawpair
