#pragma once

#include <memory>

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/resources/resources.h"

namespace pawpair::framework {

// A fresh tree of the template with its root at the local `position` and `rotation`, detached:
// nothing in it is awake yet, so a caller can still name it. Null when the builder made nothing.
std::unique_ptr<engine::GameObject> BuildAt(const engine::Template& original,
                                            engine::Vector3 position, engine::Quaternion rotation);

// Places a detached tree under `parent` keeping its local placement, or as a root of the active
// scene when `parent` is null, and brings it to life there.
engine::GameObject& BringToLife(std::unique_ptr<engine::GameObject> tree,
                                engine::GameObject* parent);

}  // namespace pawpair::framework
