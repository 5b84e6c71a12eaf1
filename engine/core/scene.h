#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/game_object.h"

namespace pawpair::engine {

class World;

// A named set of root objects. A scene under construction is not loaded: its objects receive no
// lifecycle calls until the World loads it.
class Scene {
  public:
    explicit Scene(std::string name) : name_{std::move(name)} {}
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    bool isLoaded() const { return world_ != nullptr; }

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

    std::string name_;
    std::vector<std::unique_ptr<GameObject>> roots_;
    World* world_ = nullptr;
};

}  // namespace pawpair::engine
