#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "app/sim_record.h"

namespace pawpair::app {

// Plays the runs over `jobs` child processes of `program`, each started with `args` followed by
// "--share K/J" so that it plays every J-th run and writes its records to its standard output;
// each record goes to `take` as it arrives. Processes, not threads: the engine keeps a
// process-wide world stack and static resources (the scene registry, the kept catalogues), so
// two worlds cannot run side by side in one process. The message of what went wrong (a child
// that could not start, wrote something that is no record, or failed; its own error went to
// standard error), else empty.
std::string RunJobs(const std::string& program, std::span<const std::string_view> args,
                    int32_t jobs, const std::function<void(LevelRecord)>& take);

}  // namespace pawpair::app
