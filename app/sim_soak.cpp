/*
 * Counts what is alive and holds each scene switch to the counts of its first occurrence.
 * LeakWatch::Check stores or compares such counts, and LiveCounts::ToString words them for its
 * failure message. PeakResidentBytes stands apart and asks the operating system about the process.
 */
#include "app/sim_soak.h"

#include <sys/resource.h>

#include "engine/camera/screen.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/routine/routine_runner.h"
#include "game/framework/event_dispatcher.h"

namespace pawpair::app {

std::string LiveCounts::ToString() const {
    return std::to_string(objects) + " objects, " + std::to_string(routines) + " routines, " +
           std::to_string(listeners) + " listeners";
}

LiveCounts CountLive(engine::World& world) {
    return {.objects = engine::Object::LiveCount(),
            .routines = world.Service<engine::RoutineRunner>().runningCount(),
            .listeners = world.Service<framework::EventDispatcher>().ListenerCount() +
                         world.Service<engine::Screen>().listenerCount()};
}

bool LeakWatch::Check(const Switch& change, const LiveCounts& counts) {
    ++checks_;
    // emplace leaves an existing entry alone, so the baseline stays that of the first switch and
    // slow growth cannot raise it.
    const auto [baseline, first] = baselines_.emplace(change, counts);
    const LiveCounts& most = baseline->second;
    // Each count has its own limit: after a baseline of 120 objects and 3 routines, 110 objects
    // and 4 routines fail.
    if (first || (counts.objects <= most.objects && counts.routines <= most.routines &&
                  counts.listeners <= most.listeners)) {
        return true;
    }
    // A later check that passes does not clear this message.
    failure_ = "the switch from " + change.first + " to " + change.second + " left " +
               counts.ToString() + " alive, where its first left " + baseline->second.ToString();
    return false;
}

uint64_t PeakResidentBytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
#if defined(__APPLE__)
    return static_cast<uint64_t>(usage.ru_maxrss);  // bytes there
#else
    return static_cast<uint64_t>(usage.ru_maxrss) * 1024;  // kibibytes
#endif
}

}  // namespace pawpair::app
