#pragma once

#include <memory>
#include <vector>

#include "engine/core/world.h"
#include "engine/routine/routines.h"

namespace pawpair::engine {

namespace routine_detail {
struct RunnerState;
}

// The world's routines: resumes waits in the Routines and EndOfFrame phases. Reached through
// world.Service<RoutineRunner>(); game code uses the Routines facade.
class RoutineRunner {
  public:
    explicit RoutineRunner(World& world);
    ~RoutineRunner();
    RoutineRunner(const RoutineRunner&) = delete;
    RoutineRunner& operator=(const RoutineRunner&) = delete;

    RoutineHandle Start(Component* owner, Routine routine);
    void StopAll(const Component& owner);
    size_t runningCount() const;

  private:
    void ResumeDue();
    void ResumeAtEndOfFrame();
    void Resume(routine_detail::Task& task);
    void Compact();

    World& world_;
    std::unique_ptr<routine_detail::RunnerState> state_;
    std::vector<std::shared_ptr<routine_detail::Task>> tasks_;
    World::SystemId dueSystem_;
    World::SystemId endOfFrameSystem_;
};

}  // namespace pawpair::engine
