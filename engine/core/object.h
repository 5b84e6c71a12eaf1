#pragma once

#include <atomic>
#include <cstddef>
#include <memory>
#include <type_traits>

namespace pawpair::engine {

class World;

// Anything that another party may destroy: game objects and components. Holders that may outlive
// it keep a WeakRef, never a plain pointer.
class Object {
  public:
    Object() : anchor_{std::make_shared<const Object*>(this)} {
        live_.fetch_add(1, std::memory_order_relaxed);
    }
    virtual ~Object() {
        *anchor_ = nullptr;
        live_.fetch_sub(1, std::memory_order_relaxed);
    }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // The world whose scene holds it; null while it is detached.
    virtual World* world() const = 0;

    // Objects alive in the process, in a world or detached: what a leak check counts.
    static size_t LiveCount() { return live_.load(std::memory_order_relaxed); }

  private:
    inline static std::atomic<size_t> live_{0};
    template <class T>
    friend class WeakRef;
    // Shared with every WeakRef; reset to null when this object dies.
    std::shared_ptr<const Object*> anchor_;
};

// Observes an Object without owning it; reads as empty once the object has been destroyed (freed at
// the end of the frame in which Destroy was called, or with its scene).
template <class T>
class WeakRef {
  public:
    WeakRef() = default;
    WeakRef(T* target) : target_{target} {  // NOLINT: implicit, like the pointer it replaces
        if (target != nullptr) {
            anchor_ = static_cast<const Object*>(target)->anchor_;
        }
    }
    WeakRef(T& target) : WeakRef(&target) {}  // NOLINT
    template <class U>
    requires std::is_convertible_v<U*, T*> WeakRef(const WeakRef<U>& other)
        : WeakRef(other.Get()) {}  // NOLINT

    T* Get() const { return anchor_ && *anchor_ != nullptr ? target_ : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    void Reset() { *this = WeakRef{}; }

    friend bool operator==(const WeakRef& a, const WeakRef& b) { return a.Get() == b.Get(); }

  private:
    std::shared_ptr<const Object*> anchor_;
    T* target_ = nullptr;
};

}  // namespace pawpair::engine
