// The program itself, headless, as a script plays it: its start alone, and its start with one
// whole Hard level played through taps (52 pairs found by tappair, every timing of the removals
// and reshuffles), the win dialog half a second later and Continue into level 2. The difference
// is the level with its dialog. Nothing is painted: no screenshot is taken.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "app/game_screen_probe.h"
#include "app/pawpair_app.h"

namespace pawpair::app {
namespace {

namespace fs = std::filesystem;

void RunScript(benchmark::State& state, const std::string& script) {
    const fs::path folder =
        fs::temp_directory_path() / ("pawpair-program-bench-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    const fs::path file = folder / "play.txt";
    std::ofstream{file} << script;
    const std::string dataDir = (folder / "data").string();
    for (auto _ : state) {
        state.PauseTiming();
        fs::remove_all(dataDir);
        state.ResumeTiming();
        const std::vector<std::string> args{"--headless", "--play",     "hard",       "--seed",
                                            "3",          "--mute",     "--data-dir", dataDir,
                                            "--script",   file.string()};
        const std::vector<std::string_view> views(args.begin(), args.end());
        std::ostringstream out;
        std::ostringstream err;
        if (RunPawpair(views, GameScreenProbe(), out, err) != kExitOk) {
            state.SkipWithError(err.str().c_str());
            break;
        }
    }
    fs::remove_all(folder);
}

void BM_ProgramStart(benchmark::State& state) {
    RunScript(state, "wait 1\nquit\n");
}
BENCHMARK(BM_ProgramStart)->Unit(benchmark::kMillisecond);

void BM_ProgramHardLevelWithItsDialog(benchmark::State& state) {
    std::string script = "wait 1\n";
    for (int pair = 0; pair < 52; ++pair) {
        script += "tappair\n";
    }
    script += "wait 1.2\npress ContinueButton\nwait 1\nquit\n";
    RunScript(state, script);
}
BENCHMARK(BM_ProgramHardLevelWithItsDialog)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pawpair::app
