#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/game_object.h"

namespace pawpair::engine {

class World;

// A named set of root objects. A scene under construction is not loaded: its objects receive no
// lifecycle calls until a World loads it. A loaded scene belongs to that world until it is freed;
// once unloaded (replaced, or the world ending) its objects are torn down and new ones stay inert.
class Scene {
  public:
    explicit Scene(std::string name) : name_{std::move(name)} {}
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    bool isLoaded() const { return loaded_; }
    // The world that loaded it; null before.
    World* world() const { return world_; }

    GameObject& CreateRoot(std::string name);
    GameObject& AddRoot(std::unique_ptr<GameObject> root);
    size_t rootCount() const { return roots_.size(); }
    GameObject& GetRoot(size_t index) const { return *roots_.at(index); }
    // The first root with this name, or null.
    GameObject* FindRoot(std::string_view name) const;

  private:
    friend class GameObject;
    friend class World;

    std::unique_ptr<GameObject> TakeRoot(const GameObject& root);
    void Load(World& world) {
        world_ = &world;
        loaded_ = true;
    }
    void Unload() { loaded_ = false; }

    std::string name_;
    std::vector<std::unique_ptr<GameObject>> roots_;
    World* world_ = nullptr;
    bool loaded_ = false;
};

}  // namespace pawpair::engine
