#pragma once

#include <memory>

#include "engine/core/world.h"

namespace pawpair::framework {

// One instance of a plain class T per world, made on the first request in the current world and
// destroyed with that world:
//   class Catalogue : public Singleton<Catalogue> { friend Singleton<Catalogue>; ... };
// T may keep its constructor private and befriend this base.
template <class T>
class Singleton {
  public:
    static T& Instance();
    bool initialized() const { return initialized_; }

    virtual ~Singleton() = default;
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

  protected:
    Singleton() = default;
    // Runs once, right after the instance is made; overrides call this base version.
    virtual void Initialize() { initialized_ = true; }

  private:
    struct Owned {
        explicit Owned(engine::World& /*world*/) {}
        std::unique_ptr<T> instance;
    };

    bool initialized_ = false;
};

template <class T>
T& Singleton<T>::Instance() {
    std::unique_ptr<T>& instance = engine::World::Current().Service<Owned>().instance;
    if (!instance) {
        instance.reset(new T());
        static_cast<Singleton&>(*instance).Initialize();
    }
    return *instance;
}

}  // namespace pawpair::framework
