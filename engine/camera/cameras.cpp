/*
 * Keeps weak references to the cameras that have gone live and hands them out in scene order.
 * Entries stand in the order of Add, so Live filters out dead or inactive ones and sorts the rest
 * by ScenePlace.
 */
#include "engine/camera/cameras.h"

#include <algorithm>

#include "engine/camera/camera.h"
#include "engine/core/scene_place.h"

namespace pawpair::engine {

std::vector<Camera*> Cameras::Live() const {
    std::vector<Camera*> cameras;
    for (const WeakRef<Camera>& entry : live_) {
        if (Camera* camera = entry.Get(); camera != nullptr && camera->isActiveAndEnabled()) {
            cameras.push_back(camera);
        }
    }
    if (cameras.size() > 1) {
        std::ranges::sort(cameras, [this](const Camera* a, const Camera* b) {
            return ScenePlace(world_, a->gameObject()) < ScenePlace(world_, b->gameObject());
        });
    }
    return cameras;
}

void Cameras::Add(Camera& camera) {
    live_.emplace_back(camera);
}

// Entries whose camera no longer exists are cleared out along the way.
void Cameras::Remove(const Camera& camera) {
    std::erase_if(live_,
                  [&](const WeakRef<Camera>& entry) { return !entry || entry.Get() == &camera; });
}

}  // namespace pawpair::engine
