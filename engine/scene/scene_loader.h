#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/world.h"
#include "engine/scene/scenes.h"

namespace pawpair::engine {

// The world's asynchronous loads, advanced at the end of each frame. Reached through
// world.Service<SceneLoader>(); game code uses the Scenes facade.
class SceneLoader {
  public:
    explicit SceneLoader(World& world);
    ~SceneLoader();
    SceneLoader(const SceneLoader&) = delete;
    SceneLoader& operator=(const SceneLoader&) = delete;

    bool Load(std::string_view name);
    std::shared_ptr<SceneLoad> LoadAsync(std::string_view name);

  private:
    void Advance();

    World& world_;
    std::vector<std::shared_ptr<SceneLoad>> loads_;
    World::SystemId system_;
};

}  // namespace pawpair::engine
