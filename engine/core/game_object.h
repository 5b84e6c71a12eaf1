#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/picture_revision.h"
#include "engine/core/transform.h"

namespace pawpair::engine {

class Scene;

// A named node of a scene: a Transform, components and child objects, which it owns. A tree built
// outside a loaded scene (a template or a scene under construction) receives no lifecycle calls
// until it is attached to one.
class GameObject final : public Object {
  public:
    explicit GameObject(std::string name);
    ~GameObject() override;

    // A detached object, to be handed to Scene::AddRoot or GameObject::AddChild.
    static std::unique_ptr<GameObject> Create(std::string name);

    const std::string& name() const { return name_; }
    void SetName(std::string name) { PictureRevision::Assign(name_, std::move(name)); }
    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    // 0 to 31, the layers a LayerMask holds; cameras draw the layers of their culling mask.
    int layer() const { return layer_; }
    // Refused, with an error, outside 0 to 31.
    void SetLayer(int layer);

    bool activeSelf() const { return activeSelf_; }
    // Active itself, every ancestor active, and in a loaded scene.
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    // Grows each time the object stops being active in the hierarchy; lets observers such as
    // routines tell that it was deactivated even if it is active again.
    uint32_t deactivationCount() const { return deactivationCount_; }
    // Destroy was called on this object or an ancestor: it goes at the end of the frame (or went).
    bool isDestroying() const;

    // The scene of the root of this object's tree; null while detached.
    Scene* scene() const;
    // The world of that scene; null while detached or in a scene that was never loaded.
    World* world() const override;
    GameObject* parent() const { return parent_; }
    GameObject& root();
    size_t childCount() const { return children_.size(); }
    GameObject& GetChild(size_t index) const { return *children_.at(index); }
    // The first direct child with this name, or null.
    GameObject* FindChild(std::string_view name) const;

    GameObject& CreateChild(std::string name);
    // Takes ownership of a detached object and places it last among the children.
    GameObject& AddChild(std::unique_ptr<GameObject> child, bool worldPositionStays = false);
    // Moves this object under `parent`, or to the roots of its scene when `parent` is null. Refused
    // (with an error) for a move under itself or a descendant, out of a detached tree, or into
    // another world.
    void SetParent(GameObject* parent, bool worldPositionStays = true);

    template <class T, class... Args>
    T& AddComponent(Args&&... args);
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    // Depth first, this object first; inactive objects are skipped unless asked for.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    size_t componentCount() const { return components_.size(); }
    Component& GetComponentAt(size_t index) const { return *components_.at(index); }

    // Calls `visit(object)` for this object and every descendant, parents before children.
    template <class Visit>
    void VisitTree(Visit&& visit, bool includeInactive = true) const;

  private:
    friend class Lifecycle;
    friend class Scene;

    Component& Attach(std::unique_ptr<Component> component);
    std::unique_ptr<GameObject> Detach();
    GameObject& Adopt(std::unique_ptr<GameObject> child, bool worldPositionStays,
                      World* formerWorld);
    bool IsAncestorOf(const GameObject& other) const;
    // Recomputes activeInHierarchy below here and delivers the lifecycle calls it implies to the
    // object's world, or to `formerWorld` when the object has just left every world.
    void RefreshActivation(World* formerWorld = nullptr);

    std::string name_;
    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<std::unique_ptr<GameObject>> children_;
    GameObject* parent_ = nullptr;
    Scene* scene_ = nullptr;  // set on roots only
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool destroyPending_ = false;
    bool destroyed_ = false;
    uint32_t deactivationCount_ = 0;
};

template <class T, class... Args>
T& GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component type");
    return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
}

template <class T>
T* GameObject::GetComponent() const {
    for (const auto& component : components_) {
        if (!component->destroyed_) {
            if (auto* match = dynamic_cast<T*>(component.get())) {
                return match;
            }
        }
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> found;
    for (const auto& component : components_) {
        if (auto* match = dynamic_cast<T*>(component.get()); match && !component->destroyed_) {
            found.push_back(match);
        }
    }
    return found;
}

template <class Visit>
void GameObject::VisitTree(Visit&& visit, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) {
        return;
    }
    // Constness is shallow here as in GetComponent: the tree is walked, the visitor may change it.
    visit(const_cast<GameObject&>(*this));
    for (size_t i = 0; i < children_.size(); ++i) {
        children_[i]->VisitTree(visit, includeInactive);
    }
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) {
        return nullptr;
    }
    if (T* own = GetComponent<T>()) {
        return own;
    }
    for (const auto& child : children_) {
        if (T* found = child->GetComponentInChildren<T>(includeInactive)) {
            return found;
        }
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    VisitTree(
        [&](GameObject& object) {
            std::vector<T*> own = object.GetComponents<T>();
            found.insert(found.end(), own.begin(), own.end());
        },
        includeInactive);
    return found;
}

template <class T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}

}  // namespace pawpair::engine
