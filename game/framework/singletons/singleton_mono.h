#pragma once

#include <typeinfo>

#include "engine/core/component.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "game/framework/type_name.h"

namespace pawpair::framework {

// The base of components of which one instance per concrete type T lives at a time. The first T
// to wake up becomes the instance; a later one warns and destroys its own object. When the
// instance is destroyed the place is free again. Put start-up code in OnAwake, which a destroyed
// duplicate never reaches. The derived bases (singleton_bases.h) say how Instance finds or makes
// the instance when none lives.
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

    static T* StoredInstance() { return instance_.Get(); }
    static void StoreInstance(T* instance) { instance_ = instance; }

  private:
    static inline engine::WeakRef<T> instance_;
};

template <class T>
void SingletonMono<T>::Awake() {
    T* self = static_cast<T*>(this);
    if (instance_.Get() == nullptr) {
        instance_ = self;
    } else if (instance_.Get() != self) {
        engine::Log::Warning("[MonoSingleton] Class " + FullTypeName(typeid(T)) +
                             " is initialized multiple times");
        engine::Destroy(gameObject());
        return;
    }
    OnAwake();
}

template <class T>
void SingletonMono<T>::OnDestroy() {
    if (instance_.Get() == static_cast<T*>(this)) {
        instance_.Reset();
    }
}

}  // namespace pawpair::framework
