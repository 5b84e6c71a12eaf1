#pragma once

#include <concepts>
#include <cstring>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "engine/core/object.h"

namespace pawpair::framework {

// "<type name>@<address>", the text form of a delegate's target.
std::string DescribeTarget(const std::type_info& type, const void* target);

template <typename Signature>
class Delegate;

// A method bound to the object it is called on. Two delegates are equal when they call the same
// method on the same object, so a listener can unsubscribe with a freshly made binding:
//   dispatcher.RemoveListener(key, Delegate<...>::Bind(this, &PairEffects::OnDoPair));
// The delegate does not keep its target alive. A target that is an engine::Object (a component, a
// game object) is observed through a WeakRef: once it is freed the delegate is expired and calls
// nothing, whether or not it unbound itself. Any other target must unbind before it goes away.
// An empty delegate calls nothing.
template <typename... Args>
class Delegate<void(Args...)> {
  public:
    Delegate() = default;

    template <typename Object, typename Owner>
    requires std::derived_from<Object, Owner>
    static Delegate Bind(Object* target, void (Owner::*method)(Args...));

    explicit operator bool() const { return ops_ != nullptr; }
    // Bound to an engine::Object that has since been freed.
    bool expired() const { return observed_ && !lifetime_; }
    // Calls the method unless the delegate is empty or expired.
    void operator()(Args... args) const;
    bool operator==(const Delegate& other) const;
    std::string ToString() const;

  private:
    // What a bound delegate needs to know about the exact method type it stores.
    struct Ops {
        void (*invoke)(const Delegate&, Args...);
        bool (*sameMethod)(const Delegate&, const Delegate&);
        const std::type_info& methodType;
        const std::type_info& ownerType;
    };
    template <typename Owner>
    struct MemberOps;

    // Member pointers are two words on the Itanium ABI, whatever the class.
    static constexpr std::size_t kMethodStorage = 2 * sizeof(void*);

    void* target_ = nullptr;
    alignas(void*) unsigned char method_[kMethodStorage] = {};
    const Ops* ops_ = nullptr;
    // Set for engine::Object targets only; identity stays with `target_`, which a freed target's
    // successor at the same address may share, so callers prune expired delegates before matching.
    engine::WeakRef<const engine::Object> lifetime_;
    bool observed_ = false;
};

template <typename... Args>
template <typename Owner>
struct Delegate<void(Args...)>::MemberOps {
    using Method = void (Owner::*)(Args...);
    static_assert(sizeof(Method) <= kMethodStorage);

    static Method MethodOf(const Delegate& delegate) {
        Method method;
        std::memcpy(&method, delegate.method_, sizeof method);
        return method;
    }
    static void Invoke(const Delegate& delegate, Args... args) {
        (static_cast<Owner*>(delegate.target_)->*MethodOf(delegate))(static_cast<Args>(args)...);
    }
    static bool SameMethod(const Delegate& a, const Delegate& b) {
        return MethodOf(a) == MethodOf(b);
    }
    static inline const Ops ops{&Invoke, &SameMethod, typeid(Method), typeid(Owner)};
};

template <typename... Args>
template <typename Object, typename Owner>
requires std::derived_from<Object, Owner> Delegate<void(Args...)> Delegate<void(Args...)>::Bind(
    Object* target, void (Owner::*method)(Args...)) {
    Delegate delegate;
    // The owner's subobject is what the method is called on, and what identifies the target.
    delegate.target_ = static_cast<Owner*>(target);
    std::memcpy(delegate.method_, &method, sizeof method);
    delegate.ops_ = &MemberOps<Owner>::ops;
    if constexpr (std::is_base_of_v<engine::Object, Object>) {
        delegate.lifetime_ = static_cast<const engine::Object*>(target);
        delegate.observed_ = true;
    }
    return delegate;
}

template <typename... Args>
void Delegate<void(Args...)>::operator()(Args... args) const {
    if (ops_ != nullptr && !expired()) {
        ops_->invoke(*this, static_cast<Args>(args)...);
    }
}

template <typename... Args>
bool Delegate<void(Args...)>::operator==(const Delegate& other) const {
    if (ops_ == nullptr || other.ops_ == nullptr) {
        return ops_ == other.ops_;
    }
    return target_ == other.target_ && ops_->methodType == other.ops_->methodType &&
           ops_->sameMethod(*this, other);
}

template <typename... Args>
std::string Delegate<void(Args...)>::ToString() const {
    return ops_ == nullptr ? "none" : DescribeTarget(ops_->ownerType, target_);
}

}  // namespace pawpair::framework
