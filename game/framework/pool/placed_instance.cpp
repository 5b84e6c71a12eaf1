/*
 * Splits instantiation in two, so that a tree can be built, placed, named or deactivated before it
 * joins a scene.
 */
#include "game/framework/pool/placed_instance.h"

#include "engine/core/world.h"

namespace pawpair::framework {

std::unique_ptr<engine::GameObject> BuildAt(const engine::Template& original,
                                            engine::Vector3 position, engine::Quaternion rotation) {
    std::unique_ptr<engine::GameObject> tree = original.Build();
    if (tree) {
        tree->transform().SetLocalPosition(position);
        tree->transform().SetLocalRotation(rotation);
    }
    return tree;
}

engine::GameObject& BringToLife(std::unique_ptr<engine::GameObject> tree,
                                engine::GameObject* parent) {
    // The tree's ownership passes to the parent or the scene, and the returned reference is to the
    // object now held there.
    if (parent != nullptr) {
        return parent->AddChild(std::move(tree));
    }
    return engine::World::Current().activeScene().AddRoot(std::move(tree));
}

}  // namespace pawpair::framework
