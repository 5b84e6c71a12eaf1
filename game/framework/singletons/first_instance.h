#pragma once

#include "engine/core/object.h"
#include "engine/core/world.h"

namespace pawpair::framework {

// For a component of which the first one created serves the whole run: claims `instance` for
// `self` and moves its object to the scene that survives loads, or, when an instance already
// lives, destroys the object of `self`. True when `self` became the instance.
template <class T>
bool ClaimFirstInstance(engine::WeakRef<T>& instance, T& self) {
    if (instance) {
        engine::Destroy(self.gameObject());
        return false;
    }
    instance = &self;
    engine::DontDestroyOnLoad(self.gameObject());
    return true;
}

}  // namespace pawpair::framework
