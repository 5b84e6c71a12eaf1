#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "engine/core/component.h"
#include "game/common/game_state.h"
#include "game/common/general_options.h"
#include "game/flow/state_handler_table.h"

namespace pawpair {

// Moves an owner through the values of the enumeration TState and calls the owner's handlers as
// states are left and entered. Handlers are bound by name when the machine is initialised:
// "StateMachineEnter_{0}" and "StateMachineExit_{0}" take (state, options) and return nothing,
// "StateMachineUpdate_{0}" takes the frame's delta seconds and returns whether the state's clock
// stands still; {0} is the state's name (StateNames). Each is optional; a state without one gets
// a handler that does nothing, and one of another shape is reported and ignored.
//
// A change runs the current state's exit handler with the new state, then the new state's enter
// handler with the previous state. There is no guard: changing to the current state leaves and
// enters it again. An enter handler may change state itself; that change completes inside the
// outer call.
template <class TState>
class CustomFSMManager : public engine::Component {
  public:
    using TransitionHandler = std::function<void(TState, const GeneralOptions*)>;
    using UpdateHandler = std::function<bool(float)>;

    // Binds the machine to `comp`'s handlers and puts it in the enumeration's first state. With
    // `autoUpdate` the engine's frame drives the update handlers; without it the owner does, by
    // calling StateMachineUpdate.
    void Initialize(StateMachineOwner& comp, bool autoUpdate);
    // `options` may be null; it is handed to both handlers.
    void StateMachineChange(TState next, const GeneralOptions* options = nullptr);
    // The owner's update step; does nothing while the frame drives the machine.
    void StateMachineUpdate(float deltaSeconds);
    // The frame's update step, called every frame with its delta; does nothing unless the frame
    // drives the machine.
    void AutoStateMachineUpdate(float deltaSeconds);

    TState currentState() const { return state_; }
    // The current state's number, which other parts read.
    int32_t state() const { return static_cast<int32_t>(state_); }
    // Seconds in the current state that its update handler let run; 0 on every enter.
    float currentStateTime() const { return currentStateTime_; }
    bool autoUpdate() const { return autoUpdate_; }

  protected:
    void Update() override;

  private:
    void RunUpdateStep(float deltaSeconds);
    // The handler under `name` when it has the shape Handler; `fallback` when there is none, and
    // also, with an error line, when there is one of another shape.
    template <class Handler>
    static Handler CreateDelegate(const StateHandlerTable& table, const std::string& name,
                                  Handler fallback);

    static void Noop(TState, const GeneralOptions*) {}
    static bool Noop(float) { return false; }

    TState state_{};
    float currentStateTime_ = 0;
    bool autoUpdate_ = false;
    std::map<TState, TransitionHandler> enterLookup_;
    std::map<TState, TransitionHandler> exitLookup_;
    std::map<TState, UpdateHandler> updateLookup_;
};

extern template class CustomFSMManager<GameState>;

// What the game manager publishes for other parts to change the level's state with.
using StateMachineChangeDelegate = std::function<void(GameState, const GeneralOptions*)>;

}  // namespace pawpair
