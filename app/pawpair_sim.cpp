// pawpair-sim: the balance simulator, the game played headless by modelled players.
#include <unistd.h>

#include <filesystem>
#include <iostream>
#include <string_view>
#include <system_error>
#include <vector>

#include "app/sim_app.h"

int main(int argc, char** argv) {
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    // --jobs starts this very file again, wherever it was started from.
    std::error_code unknown;
    std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", unknown);
    if (unknown) {
        self = argv[0];
    }
    const pawpair::app::SimStreams streams{std::cout, std::cerr, ::isatty(STDERR_FILENO) == 1,
                                           self.string()};
    return pawpair::app::RunSim(args, streams);
}
