/*
 * Runs a state machine whose handlers are looked up by name once, in Initialize, and kept in one
 * map per kind of handler. Changes then go through the exit and enter maps, while both update
 * entry points lead to the same step, which calls the current state's update handler and advances
 * its clock. Initialize has to come first, as the maps are empty until then.
 */
#include "game/flow/custom_fsm_manager.h"

#include <any>

#include "engine/core/time.h"
#include "game/common/report.h"
#include "game/flow/state_names.h"

namespace pawpair {

template <class TState>
void CustomFSMManager<TState>::Initialize(StateMachineOwner& comp, bool autoUpdate) {
    autoUpdate_ = autoUpdate;
    constexpr auto& states = StateNames<TState>::kStates;
    // The first state is set directly, so its enter handler does not run here; an owner that needs
    // it must change to that state.
    state_ = states.front().first;
    currentStateTime_ = 0;

    StateHandlerTable table;
    comp.RegisterStateHandlers(table);
    // Declared as TransitionHandler, not auto, because CreateDelegate deduces Handler from the
    // fallback and a closure type would match no registered handler.
    const TransitionHandler noTransition = [](TState s, const GeneralOptions* o) { Noop(s, o); };
    const UpdateHandler noUpdate = [](float t) { return Noop(t); };
    // Owners, subclasses included, declare their handlers under these names: never renamed.
    for (const auto& [value, name] : states) {
        const std::string suffix{name};
        enterLookup_[value] = CreateDelegate(table, "StateMachineEnter_" + suffix, noTransition);
        exitLookup_[value] = CreateDelegate(table, "StateMachineExit_" + suffix, noTransition);
        updateLookup_[value] = CreateDelegate(table, "StateMachineUpdate_" + suffix, noUpdate);
    }
}

template <class TState>
template <class Handler>
Handler CustomFSMManager<TState>::CreateDelegate(const StateHandlerTable& table,
                                                 const std::string& name, Handler fallback) {
    const std::any* found = table.Find(name);
    if (found == nullptr) {
        return fallback;
    }
    // The pointer form of any_cast gives null on a mismatch instead of throwing, and it matches
    // only the exact stored type.
    if (const auto* fitting = std::any_cast<Handler>(found)) {
        return *fitting;
    }
    Report::Error("CustomFSMManager::CreateDelegate method not compatible " + name);
    return fallback;
}

template <class TState>
void CustomFSMManager<TState>::StateMachineChange(TState next, const GeneralOptions* options) {
    // The exit handler runs before state_ and the clock change, so it still sees the state being
    // left and its time.
    if (auto exit = exitLookup_.find(state_); exit != exitLookup_.end()) {
        exit->second(next, options);
    }
    const TState previous = state_;
    state_ = next;
    currentStateTime_ = 0;
    // Nothing is written after this call, so a nested change stands. If A goes to B and B's enter
    // handler goes to C, the order is exit A, enter B, exit B, enter C, and the state stays C.
    if (auto enter = enterLookup_.find(next); enter != enterLookup_.end()) {
        enter->second(previous, options);
    }
}

template <class TState>
void CustomFSMManager<TState>::StateMachineUpdate(float deltaSeconds) {
    // The opposite test to AutoStateMachineUpdate, so a frame that reaches both entry points is
    // counted once.
    if (!autoUpdate_) {
        RunUpdateStep(deltaSeconds);
    }
}

template <class TState>
void CustomFSMManager<TState>::AutoStateMachineUpdate(float deltaSeconds) {
    if (autoUpdate_) {
        RunUpdateStep(deltaSeconds);
    }
}

template <class TState>
void CustomFSMManager<TState>::Update() {
    AutoStateMachineUpdate(engine::Time::deltaTime());
}

template <class TState>
void CustomFSMManager<TState>::RunUpdateStep(float deltaSeconds) {
    auto update = updateLookup_.find(state_);
    // The handler runs before the delta is added, so it reads the time up to the previous step.
    // With a delta of 0.02, returning false adds 0.02 and returning true adds nothing; a state
    // without a handler gets Noop, which returns false, so its clock runs.
    const bool clockStopped = update != updateLookup_.end() && update->second(deltaSeconds);
    if (!clockStopped) {
        currentStateTime_ += deltaSeconds;
    }
}

// The member templates are defined only in this file, so each further state type needs its own
// instantiation here.
template class CustomFSMManager<GameState>;

}  // namespace pawpair
