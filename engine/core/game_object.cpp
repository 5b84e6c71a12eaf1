/*
 * Maintains a tree of objects in which each parent owns its children, and tells the lifecycle when
 * parts of it become active or inactive. A move takes the owning pointer out with Detach and puts
 * it back with Adopt or the scene's AddRoot. Whether an object is active is cached in
 * activeInHierarchy_, which RefreshActivation recomputes from the object's own flag, its parent's
 * cached flag or, for a root, the loaded state of its scene. Only roots hold a scene pointer, so
 * scene and world are found by climbing.
 */
#include "engine/core/game_object.h"

#include <algorithm>
#include <string>

#include "engine/core/log.h"
#include "engine/core/picture_revision.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"

namespace pawpair::engine {

// The transform receives this object before the members declared after it, such as children_ and
// parent_, are initialised, so its constructor must not use them.
GameObject::GameObject(std::string name) : name_{std::move(name)}, transform_{*this} {}

GameObject::~GameObject() {
    PictureRevision::Bump();
}

std::unique_ptr<GameObject> GameObject::Create(std::string name) {
    return std::make_unique<GameObject>(std::move(name));
}

void GameObject::SetLayer(int layer) {
    if (layer < 0 || layer > 31) {
        Log::Error("GameObject::SetLayer : " + name_ + " cannot go on layer " +
                   std::to_string(layer));
        return;
    }
    PictureRevision::Assign(layer_, layer);
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) {
        return;
    }
    // Stored before the refresh, which reads it. Under an inactive parent nothing else changes
    // now; the flag takes effect once the parent becomes active.
    activeSelf_ = active;
    RefreshActivation();
}

bool GameObject::isDestroying() const {
    for (const GameObject* up = this; up != nullptr; up = up->parent_) {
        if (up->destroyPending_ || up->destroyed_) {
            return true;
        }
    }
    return false;
}

Scene* GameObject::scene() const {
    const GameObject* top = this;
    while (top->parent_ != nullptr) {
        top = top->parent_;
    }
    return top->scene_;
}

World* GameObject::world() const {
    const Scene* home = scene();
    return home != nullptr ? home->world() : nullptr;
}

GameObject& GameObject::root() {
    GameObject* top = this;
    while (top->parent_ != nullptr) {
        top = top->parent_;
    }
    return *top;
}

GameObject* GameObject::FindChild(std::string_view name) const {
    // Where names repeat, the earliest in child order wins.
    auto found = std::find_if(children_.begin(), children_.end(),
                              [&](const auto& child) { return child->name_ == name; });
    return found != children_.end() ? found->get() : nullptr;
}

GameObject& GameObject::CreateChild(std::string name) {
    return AddChild(Create(std::move(name)));
}

GameObject& GameObject::AddChild(std::unique_ptr<GameObject> child, bool worldPositionStays) {
    return Adopt(std::move(child), worldPositionStays, nullptr);
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
    if (parent == parent_) {
        return;
    }
    // Prevents a cycle: with A over B over C, moving A under C is refused because climbing from C
    // reaches A.
    if (destroyed_ || (parent != nullptr && (parent == this || IsAncestorOf(*parent)))) {
        Log::Error("GameObject::SetParent : cannot move " + name_ + " under " +
                   (parent != nullptr ? parent->name_ : std::string{"the scene"}));
        return;
    }
    Scene* home = scene();
    // A detached root is owned by whoever holds its pointer, so Detach could not supply it, and
    // without a scene there are no roots to move to.
    if (home == nullptr && (parent_ == nullptr || parent == nullptr)) {
        Log::Error("GameObject::SetParent : " + name_ + " is detached; use AddChild");
        return;
    }
    World* from = world();
    if (parent != nullptr && from != nullptr && parent->world() != nullptr &&
        parent->world() != from) {
        // Its components are registered with this world's lifecycle and services.
        Log::Error("GameObject::SetParent : cannot move " + name_ + " into another world");
        return;
    }
    if (parent == nullptr) {
        Vector3 position = transform_.position();
        Quaternion rotation = transform_.rotation();
        // The scene and the pose were read beforehand because Detach clears parent_, through which
        // the scene is found.
        home->AddRoot(Detach());
        if (worldPositionStays) {
            transform_.SetPosition(position);
            transform_.SetRotation(rotation);
        }
        return;
    }
    // The former world is passed along because the detached object can no longer find it by
    // climbing.
    parent->Adopt(Detach(), worldPositionStays, from);
}

Component& GameObject::Attach(std::unique_ptr<Component> component) {
    Component& added = *component;
    added.gameObject_ = this;
    PictureRevision::Bump();
    components_.push_back(std::move(component));
    // Active in the hierarchy means in a loaded scene, so in a world.
    if (activeInHierarchy_) {
        // Comes last, so the lifecycle meets a component that already knows its object and can be
        // found by GetComponent.
        world()->lifecycle().Reconcile(added);
    }
    return added;
}

// Leaves activeInHierarchy_ untouched, so the refresh after re-attachment compares old with new: a
// move between two active parents causes no lifecycle calls. A detached root yields null.
std::unique_ptr<GameObject> GameObject::Detach() {
    PictureRevision::Bump();
    if (parent_ == nullptr) {
        return scene_ != nullptr ? scene_->TakeRoot(*this) : nullptr;
    }
    auto& siblings = parent_->children_;
    auto found = std::find_if(siblings.begin(), siblings.end(),
                              [&](const auto& sibling) { return sibling.get() == this; });
    // The pointer is moved out before the erase, which would otherwise destroy this object while
    // its own method runs.
    std::unique_ptr<GameObject> taken = std::move(*found);
    siblings.erase(found);
    parent_ = nullptr;
    return taken;
}

GameObject& GameObject::Adopt(std::unique_ptr<GameObject> child, bool worldPositionStays,
                              World* formerWorld) {
    GameObject& added = *child;
    Vector3 position = added.transform_.position();
    Quaternion rotation = added.transform_.rotation();
    child->parent_ = this;
    // A former root must forget its scene, or the old pointer would count again if it were later
    // detached from this parent.
    child->scene_ = nullptr;
    children_.push_back(std::move(child));
    if (worldPositionStays) {
        added.transform_.SetPosition(position);
        added.transform_.SetRotation(rotation);
    }
    added.RefreshActivation(formerWorld);
    return added;
}

bool GameObject::IsAncestorOf(const GameObject& other) const {
    // Starts at the parent, so an object is not its own ancestor; SetParent tests that case
    // separately.
    for (const GameObject* up = other.parent_; up != nullptr; up = up->parent_) {
        if (up == this) {
            return true;
        }
    }
    return false;
}

void GameObject::RefreshActivation(World* formerWorld) {
    Scene* home = scene();
    bool parentActive =
        parent_ != nullptr ? parent_->activeInHierarchy_ : home != nullptr && home->isLoaded();
    bool nowActive = activeSelf_ && parentActive && !destroyed_;
    if (nowActive == activeInHierarchy_) {
        return;  // the flags below follow this one, so nothing below changes either
    }
    PictureRevision::Bump();
    std::vector<GameObject*> changed;
    // Flips a whole subtree before any lifecycle call goes out, so no hook sees it half updated. A
    // child whose flag is already right is skipped with everything below it: if A is activated
    // over a switched-off B, only A is listed, and B's children wait until B is switched on.
    auto flip = [&](auto& self, GameObject& node) -> void {
        node.activeInHierarchy_ = nowActive;
        if (!nowActive) {
            node.deactivationCount_ += 1;
        }
        changed.push_back(&node);
        for (const auto& child : node.children_) {
            bool childActive = nowActive && child->activeSelf_ && !child->destroyed_;
            if (childActive != child->activeInHierarchy_) {
                self(self, *child);
            }
        }
    };
    flip(flip, *this);
    // The former world matters only when the new tree has no scene, as when an active object moves
    // under a detached one; its deactivation then still reaches the lifecycle it came from.
    World* target = home != nullptr ? home->world() : formerWorld;
    if (target != nullptr) {
        target->lifecycle().DeliverActivation(changed, nowActive);
    }
}

}  // namespace pawpair::engine
