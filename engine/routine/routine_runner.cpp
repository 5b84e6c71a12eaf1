/*
 * Runs started routines as tasks driven by two systems of the world, one in the Routines phase and
 * one in EndOfFrame. Start runs a routine to its first wait; Suspend records that wait in the
 * task, and a later pass resumes the task once it is due. The runner's list holds the tasks while
 * handles refer to them weakly. Ended tasks stay listed until Compact removes them after a pass.
 */
#include "engine/routine/routine_runner.h"

#include <algorithm>

#include "engine/core/log.h"

namespace pawpair::engine {

namespace routine_detail {

struct RunnerState {
    World* world;
    bool inEndOfFrame = false;
};

// One started routine and the chain of routines it awaits.
struct Task {
    RunnerState* runner = nullptr;
    Routine::Handle root;
    // The root at first, then whichever nested routine waited last; resuming the root instead
    // would step a coroutine that is itself awaiting a child.
    coro::coroutine_handle<> resumeAt;
    Wait wait;
    uint64_t waitFrame = 0;
    double waitSince = 0;
    bool waitsForNextEndOfFrame = false;
    bool hasOwner = false;
    WeakRef<Component> owner;
    // The owner object's deactivation count at the start; a different count later means it has
    // been switched off since.
    uint32_t ownerDeactivations = 0;
    bool running = false;
    bool stopRequested = false;
    bool failed = false;
    bool ended = false;

    ~Task() {
        if (root) {
            root.destroy();
        }
    }
};

void Suspend(Task& task, Wait wait, coro::coroutine_handle<> resumeAt) {
    const FrameClock& clock = task.runner->world->clock();
    // The start time must come from the clock that IsDue later compares with: unscaled for real
    // seconds, scaled for the rest.
    task.waitSince = wait.kind == WaitKind::RealSeconds ? clock.unscaledTime : clock.time;
    task.wait = std::move(wait);
    task.resumeAt = resumeAt;
    task.waitFrame = clock.frameCount;
    task.waitsForNextEndOfFrame = task.runner->inEndOfFrame;
}

void Finish(Task& task) {
    task.ended = true;
}
bool HasFailed(const Task& task) {
    return task.failed;
}
void Fail(Task& task) {
    task.failed = true;
}

namespace {

bool OwnerLost(const Task& task) {
    if (!task.hasOwner) {
        return false;
    }
    const Component* owner = task.owner.Get();
    if (owner == nullptr) {
        return true;
    }
    const GameObject& object = owner->gameObject();
    // The count catches an object switched off and on again between two checks, which would look
    // active here.
    return !object.activeInHierarchy() || object.deactivationCount() != task.ownerDeactivations;
}

// Destroys the chain of frames; safe only while the task is not running.
void End(Task& task) {
    task.ended = true;
    // The root is cleared before it is destroyed, so a local's destructor that stops this same
    // task finds nothing left to destroy. Nested routines live in their parents' frames and go
    // with them.
    if (Routine::Handle root = std::exchange(task.root, {})) {
        root.destroy();
    }
}

bool IsDue(const Task& task, const FrameClock& clock) {
    // Even a zero-second wait lasts until a later frame. WaitSeconds(0.5f) begun at time 2.0 in
    // frame 10 is first considered in frame 11, and compares the time passed since 2.0 with 0.5.
    bool laterFrame = clock.frameCount > task.waitFrame;
    switch (task.wait.kind) {
        case WaitKind::NextFrame:
            return laterFrame;
        case WaitKind::GameSeconds:
            return laterFrame && HasElapsed(clock.time - task.waitSince, task.wait.seconds);
        case WaitKind::RealSeconds:
            return laterFrame && HasElapsed(clock.unscaledTime - task.waitSince, task.wait.seconds);
        case WaitKind::Until:
            return laterFrame && task.wait.until();
        case WaitKind::Running:
        // End-of-frame waits are resumed by ResumeAtEndOfFrame, not by this check.
        case WaitKind::EndOfFrame:
            return false;
    }
    return false;
}

}  // namespace
}  // namespace routine_detail

using routine_detail::Task;

void RoutineHandle::Stop() {
    if (auto task = task_.lock()) {
        task->stopRequested = true;
        // A routine may stop itself, and its frame cannot be destroyed while it executes. The
        // request is then only noted, and Resume ends the task when control comes back.
        if (!task->running) {
            routine_detail::End(*task);
        }
    }
}

bool RoutineHandle::IsRunning() const {
    auto task = task_.lock();
    return task && !task->ended && !task->stopRequested && !routine_detail::OwnerLost(*task);
}

RoutineRunner::RoutineRunner(World& world)
    : world_{world},
      state_{std::make_unique<routine_detail::RunnerState>(routine_detail::RunnerState{&world})} {
    dueSystem_ = world.AddSystem(FramePhase::Routines, [this] { ResumeDue(); });
    endOfFrameSystem_ = world.AddSystem(FramePhase::EndOfFrame, [this] { ResumeAtEndOfFrame(); });
}

RoutineRunner::~RoutineRunner() {
    // Both systems capture this runner, so they must be removed before it goes.
    world_.RemoveSystem(dueSystem_);
    world_.RemoveSystem(endOfFrameSystem_);
}

RoutineHandle RoutineRunner::Start(Component* owner, Routine routine) {
    if (owner != nullptr && !owner->gameObject().activeInHierarchy()) {
        Log::Error("Routines::Start : " + owner->name() + " is inactive");
        return {};
    }
    auto task = std::make_shared<Task>();
    task->runner = state_.get();
    task->root = routine.Release();
    if (!task->root) {
        return {};
    }
    // Set before the first step, because every wait and the routine's end reach the task through
    // the promise.
    task->root.promise().task = task.get();
    task->resumeAt = task->root;
    if (owner != nullptr) {
        task->hasOwner = true;
        task->owner = owner;
        task->ownerDeactivations = owner->gameObject().deactivationCount();
    }
    // Listed before it runs, so a StopAll or runningCount called from its first step already sees
    // it.
    tasks_.push_back(task);
    Resume(*task);
    return RoutineHandle{task};
}

void RoutineRunner::StopAll(const Component& owner) {
    for (const auto& task : tasks_) {
        if (task->hasOwner && task->owner.Get() == &owner) {
            RoutineHandle{task}.Stop();
        }
    }
}

size_t RoutineRunner::runningCount() const {
    return static_cast<size_t>(std::count_if(tasks_.begin(), tasks_.end(), [](const auto& task) {
        return !task->ended && !task->stopRequested && !routine_detail::OwnerLost(*task);
    }));
}

void RoutineRunner::Resume(Task& task) {
    if (task.ended || task.running) {
        return;
    }
    if (routine_detail::OwnerLost(task)) {
        routine_detail::End(task);
        return;
    }
    task.running = true;
    // Cleared before resuming, since the routine records its next wait during the resume; clearing
    // afterwards would erase it.
    task.wait = {};
    task.resumeAt.resume();
    task.running = false;
    // Control returns here at a wait, at the end, or after an exception. Only a plain wait leaves
    // the task alive.
    if (task.ended || task.stopRequested || task.failed) {
        routine_detail::End(task);
    }
}

void RoutineRunner::ResumeDue() {
    const FrameClock& clock = world_.clock();
    // Tasks live on the heap, so a routine that starts others (growing the list) leaves these
    // pointers valid; newcomers already ran their first step and wait for a later frame.
    size_t count = tasks_.size();
    for (size_t i = 0; i < count; ++i) {
        Task* task = tasks_[i].get();
        if (task->ended) {
            continue;
        }
        // Before the wait is looked at: a condition may read its owner, which may be freed.
        if (!task->running && routine_detail::OwnerLost(*task)) {
            routine_detail::End(*task);
        } else if (routine_detail::IsDue(*task, clock)) {
            Resume(*task);
        }
    }
    // Removal waits until the loop is over, as erasing inside it would shift the indices.
    Compact();
}

void RoutineRunner::ResumeAtEndOfFrame() {
    uint64_t frame = world_.clock().frameCount;
    // Lets Suspend mark waits begun during this pass. EndOfFrame() called earlier in frame 7
    // resumes in frame 7; called from within this pass, it resumes in frame 8.
    state_->inEndOfFrame = true;
    size_t count = tasks_.size();
    for (size_t i = 0; i < count; ++i) {
        Task* task = tasks_[i].get();
        if (!task->ended && task->wait.kind == routine_detail::WaitKind::EndOfFrame &&
            (frame > task->waitFrame || !task->waitsForNextEndOfFrame)) {
            Resume(*task);
        }
    }
    state_->inEndOfFrame = false;
    Compact();
}

void RoutineRunner::Compact() {
    // A task still running is kept even if ended, because Resume uses it after the routine
    // returns.
    std::erase_if(tasks_, [](const auto& task) { return task->ended && !task->running; });
}

RoutineHandle Routines::Start(Component& owner, Routine routine) {
    return WorldOf(owner).Service<RoutineRunner>().Start(&owner, std::move(routine));
}

RoutineHandle Routines::StartGlobal(Routine routine) {
    return World::Current().Service<RoutineRunner>().Start(nullptr, std::move(routine));
}

void Routines::StopAll(const Component& owner) {
    WorldOf(owner).Service<RoutineRunner>().StopAll(owner);
}

namespace {

// Takes its parameters by value because they must outlive the wait. The weak reference is looked
// up only afterwards, when the object may already be gone.
Routine DestroyWhenDue(WeakRef<GameObject> object, float seconds) {
    co_await WaitSeconds(seconds);
    if (GameObject* live = object.Get()) {
        Destroy(*live);
    }
}

}  // namespace

RoutineHandle DestroyAfter(GameObject& object, float seconds) {
    return WorldOf(object).Service<RoutineRunner>().Start(
        nullptr, DestroyWhenDue(WeakRef<GameObject>{object}, seconds));
}

size_t Routines::runningCount() {
    return World::Current().Service<RoutineRunner>().runningCount();
}

}  // namespace pawpair::engine
