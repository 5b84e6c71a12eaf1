#pragma once

#include "engine/core/object.h"
#include "engine/core/world.h"

namespace pawpair::framework {

// Where a world keeps its run-wide T: a service of that world, so that two live worlds never
// answer or remove each other's instance, and a new world starts with none.
template <class T>
struct InstanceSlot {
    explicit InstanceSlot(engine::World& /*world*/) {}
    engine::WeakRef<T> instance;
};

// The run-wide T kept by `world`; empty until one is kept there and once it is gone.
template <class T>
engine::WeakRef<T>& InstanceIn(engine::World& world) {
    return world.Service<InstanceSlot<T>>().instance;
}

// The T kept by the current world; null with no world or none kept.
template <class T>
T* CurrentInstance() {
    engine::World* world = engine::World::TryCurrent();
    return world != nullptr ? InstanceIn<T>(*world).Get() : nullptr;
}

// The T kept by the current world, or else the first found in that world's loaded scenes, kept
// from then on; null when there is neither.
template <class T>
T* FoundInstance() {
    engine::World* world = engine::World::TryCurrent();
    if (world == nullptr) {
        return nullptr;
    }
    engine::WeakRef<T>& kept = InstanceIn<T>(*world);
    if (!kept) {
        kept = world->FindObjectOfType<T>();
    }
    return kept.Get();
}

}  // namespace pawpair::framework
