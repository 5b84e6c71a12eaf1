#pragma once

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "game/framework/singletons/world_instance.h"

namespace pawpair::framework {

// For a component of which the first one created in its world serves the run: keeps `self` as
// its world's T (CurrentInstance<T>) and moves its object to the scene that survives loads, or,
// when that world already keeps a live T, destroys the object of `self`. True when `self` became
// the instance.
template <class T>
bool ClaimFirstInstance(T& self) {
    engine::World& world = engine::WorldOf(self);
    engine::WeakRef<T>& kept = InstanceIn<T>(world);
    if (kept) {
        world.Destroy(self.gameObject());
        return false;
    }
    kept = &self;
    world.DontDestroyOnLoad(self.gameObject());
    return true;
}

}  // namespace pawpair::framework
