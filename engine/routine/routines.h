#pragma once

#include <cstddef>
#include <memory>

#include "engine/routine/routine.h"

namespace pawpair::engine {

class Component;
class GameObject;
namespace routine_detail {
struct Task;
}

// Names one started routine; empty when nothing was started. Stopping ends the routine where it
// waits (its locals are destroyed); it never resumes.
class RoutineHandle {
  public:
    RoutineHandle() = default;
    void Stop();
    bool IsRunning() const;
    explicit operator bool() const { return IsRunning(); }

  private:
    friend class RoutineRunner;
    explicit RoutineHandle(std::weak_ptr<routine_detail::Task> task) : task_{std::move(task)} {}
    std::weak_ptr<routine_detail::Task> task_;
};

// Starting and stopping routines: those of a component in the component's world, the others in
// the current world.
class Routines {
  public:
    // Belongs to `owner`: it stops when the owner's object is deactivated or the owner destroyed.
    // Refused with an error when the object is not active.
    static RoutineHandle Start(Component& owner, Routine routine);
    // Belongs to no scene object (the process-wide runner): it survives scene loads.
    static RoutineHandle StartGlobal(Routine routine);
    static void StopAll(const Component& owner);
    static size_t runningCount();
};

// Destroys `object` `seconds` of game time from now, from the process-wide runner: the delay
// belongs to no component, so deactivating or destroying whoever asked does not cancel it. The
// object is held weakly, so one destroyed sooner is left alone.
RoutineHandle DestroyAfter(GameObject& object, float seconds);

}  // namespace pawpair::engine
