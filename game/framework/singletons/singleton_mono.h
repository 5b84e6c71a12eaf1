#pragma once

#include <typeinfo>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "game/common/report.h"
#include "game/framework/singletons/world_instance.h"
#include "game/framework/type_name.h"

namespace pawpair::framework {

// The base of components of which one instance per concrete type T lives at a time in each world.
// The first T to wake up in a world becomes that world's instance; a later one there warns and
// destroys its own object. When the instance is destroyed the place is free again. Put start-up
// code in OnAwake, which a destroyed duplicate never reaches. The derived bases (singleton_bases.h)
// say how Instance finds or makes the instance when none lives.
template <class T>
class SingletonMono : public engine::Component {
  public:
    // A loading step that a concrete type may offer, run when its owner chooses; the bases never
    // call it, and by default it does nothing.
    virtual void PreLoad() {}

  protected:
    // The creation hook: claims the instance or removes the duplicate, then OnAwake.
    void Awake() override;
    void OnDestroy() override;
    virtual void OnAwake() {}

    // The current world's instance.
    static T* StoredInstance() { return CurrentInstance<T>(); }
    static void StoreInstance(T& instance) { InstanceIn<T>(engine::WorldOf(instance)) = &instance; }
};

template <class T>
void SingletonMono<T>::Awake() {
    T* self = static_cast<T*>(this);
    engine::WeakRef<T>& kept = InstanceIn<T>(engine::WorldOf(*this));
    if (kept.Get() == nullptr) {
        kept = self;
    } else if (kept.Get() != self) {
        Report::Warning("[MonoSingleton] Class " + FullTypeName(typeid(T)) +
                        " is initialized multiple times");
        engine::Destroy(gameObject());
        return;
    }
    OnAwake();
}

template <class T>
void SingletonMono<T>::OnDestroy() {
    engine::WeakRef<T>& kept = InstanceIn<T>(engine::WorldOf(*this));
    if (kept.Get() == static_cast<T*>(this)) {
        kept.Reset();
    }
}

}  // namespace pawpair::framework
