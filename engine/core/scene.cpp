/*
 * Keeps a scene's root objects, whose ownership comes in through AddRoot and goes out through
 * TakeRoot.
 */
#include "engine/core/scene.h"
#include "engine/core/picture_revision.h"

#include <algorithm>

namespace pawpair::engine {

Scene::~Scene() = default;

GameObject& Scene::CreateRoot(std::string name) {
    return AddRoot(GameObject::Create(std::move(name)));
}

GameObject& Scene::AddRoot(std::unique_ptr<GameObject> root) {
    // The reference stays good after the move below, which passes on the pointer and leaves the
    // object in place.
    GameObject& added = *root;
    added.scene_ = this;
    roots_.push_back(std::move(root));
    PictureRevision::Bump();
    // Comes last, when the object is already linked to the scene whose loaded state governs its
    // lifecycle calls.
    added.RefreshActivation();
    return added;
}

GameObject* Scene::FindRoot(std::string_view name) const {
    auto found = std::find_if(roots_.begin(), roots_.end(),
                              [&](const auto& root) { return root->name() == name; });
    return found != roots_.end() ? found->get() : nullptr;
}

std::unique_ptr<GameObject> Scene::TakeRoot(const GameObject& root) {
    auto found = std::find_if(roots_.begin(), roots_.end(),
                              [&](const auto& candidate) { return candidate.get() == &root; });
    if (found == roots_.end()) {
        return nullptr;
    }
    // Moved out before the erase, which would otherwise destroy the object.
    std::unique_ptr<GameObject> taken = std::move(*found);
    roots_.erase(found);
    taken->scene_ = nullptr;
    return taken;
}

}  // namespace pawpair::engine
