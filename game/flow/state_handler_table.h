#pragma once

#include <any>
#include <concepts>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/object.h"

namespace pawpair {

// The state handlers an owner offers its state machine, under the names the machine looks for
// ("StateMachineEnter_StartGame", "StateMachineExit_StartGame", "StateMachineUpdate_StartGame").
// A handler keeps the exact shape of the method it was made from; the machine checks that shape
// when it binds the name. A name registered again replaces the earlier handler, which is how a
// subclass overrides its base class: it registers the base's handlers first, then its own.
class StateHandlerTable {
  public:
    // Calls `method` on `target` for as long as the target lives; afterwards the handler does
    // nothing and returns a default value.
    template <class Target, class Owner, class Result, class... Args>
    requires std::derived_from<Target, Owner> && std::derived_from<Target, engine::Object>
    void Register(std::string name, Target& target, Result (Owner::*method)(Args...));

    // The handler under `name` as a std::function of its own shape, or null when none is.
    const std::any* Find(std::string_view name) const;

  private:
    std::map<std::string, std::any, std::less<>> handlers_;
};

// What a state machine needs of its owner: the handlers it offers.
class StateMachineOwner {
  public:
    virtual ~StateMachineOwner() = default;
    // A subclass that adds or replaces handlers calls its base class's version first.
    virtual void RegisterStateHandlers(StateHandlerTable& table) = 0;
};

template <class Target, class Owner, class Result, class... Args>
requires std::derived_from<Target, Owner> && std::derived_from<Target, engine::Object>
void StateHandlerTable::Register(std::string name, Target& target,
                                 Result (Owner::*method)(Args...)) {
    std::function<Result(Args...)> handler = [owner = engine::WeakRef<Target>{target},
                                              method](Args... args) -> Result {
        if (Target* live = owner.Get()) {
            return (static_cast<Owner*>(live)->*method)(std::forward<Args>(args)...);
        }
        return Result();
    };
    handlers_.insert_or_assign(std::move(name), std::any{std::move(handler)});
}

}  // namespace pawpair
