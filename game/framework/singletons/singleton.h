#pragma once

#include <memory>

namespace pawpair::framework {

// One instance of a plain class T per process, made on the first request:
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
    static inline std::unique_ptr<T> instance_;
    bool initialized_ = false;
};

template <class T>
T& Singleton<T>::Instance() {
    if (!instance_) {
        instance_.reset(new T());
        static_cast<Singleton&>(*instance_).Initialize();
    }
    return *instance_;
}

}  // namespace pawpair::framework
