/*
 * Builds an object's place from the bottom up, child indices first, then root and scene, and
 * reverses it at the end. The second child of the active scene's first root gives {0, 0, 1}, which
 * sorts right after its parent's {0, 0}.
 */
#include "engine/core/scene_place.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"

namespace pawpair::engine {

std::vector<size_t> ScenePlace(World& world, const GameObject& object) {
    std::vector<size_t> place;
    const GameObject* at = &object;
    for (const GameObject* up = at->parent(); up != nullptr; at = up, up = up->parent()) {
        for (size_t i = 0; i < up->childCount(); ++i) {
            if (&up->GetChild(i) == at) {
                place.push_back(i);
                break;
            }
        }
    }
    // The loop above left `at` on the topmost object.
    const Scene* scene = at->scene();
    size_t root = 0;
    for (; scene != nullptr && root < scene->rootCount(); ++root) {
        if (&scene->GetRoot(root) == at) {
            break;
        }
    }
    place.push_back(root);
    place.push_back(scene == &world.activeScene() ? 0 : 1);
    std::ranges::reverse(place);
    return place;
}

}  // namespace pawpair::engine
