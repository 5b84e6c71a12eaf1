#pragma once

#include <ostream>
#include <span>
#include <string>
#include <string_view>

namespace pawpair::app {

// Where the simulator writes: the summary (or, in a process of --jobs, its records) to `out`,
// the progress bar, warnings and failures to `err`.
struct SimStreams {
    std::ostream& out;
    std::ostream& err;
    // `err` is a terminal, which shows the progress bar.
    bool terminal = false;
    // This program, which --jobs starts again.
    std::string program;
};

// The whole simulator for the arguments after its name; returns the exit code: 0, 1 when a run
// could not be played or a scene switch left something behind, 2 for a bad command line.
int RunSim(std::span<const std::string_view> args, const SimStreams& streams);

}  // namespace pawpair::app
