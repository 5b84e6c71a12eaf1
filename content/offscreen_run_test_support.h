#pragma once

#include <memory>

#include "content/fonts.h"
#include "content/register.h"
#include "engine/backend/open/open_backend.h"
#include "engine/core/world.h"
#include "engine/services/run_services.h"
#include "engine/store/key_value_store.h"
#include "game/common/game_services_test_support.h"
#include "game/framework/scene/scene_manager.h"

namespace pawpair::content {

// The run as the program sets it up, drawn offscreen at `width` x `height`: the content
// registered on a store in memory and a platform that records, the scene switcher in place, one
// frame run. Null when no offscreen backend opens.
inline std::unique_ptr<engine::Backend> OpenOffscreenRun(int width = 540, int height = 960) {
    engine::BackendSettings settings;
    settings.kind = engine::BackendKind::Offscreen;
    settings.width = width;
    settings.height = height;
    settings.fonts = Fonts();
    std::unique_ptr<engine::Backend> backend = engine::OpenBackend(settings);
    if (!backend) {
        return nullptr;
    }
    engine::World& world = backend->world();
    world.Service<engine::RunServices>().Install(engine::KeyValueStore::OpenInMemory());
    world.Service<engine::RunServices>().Install(
        std::make_unique<pawpair::testing::FakePlatform>());
    Register(world);
    world.activeScene().CreateRoot("SceneManager").AddComponent<framework::SceneManager>();
    backend->Step();
    return backend;
}

}  // namespace pawpair::content
