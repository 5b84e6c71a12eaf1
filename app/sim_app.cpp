/*
 * Runs the simulator from its command line to its exit code. A process started with --share plays
 * its part and writes one JSON record a line to its output; otherwise the runs are played here or
 * spread over child processes by RunJobs. Either way each record passes through one callback,
 * which counts it, moves the progress bar and gives it to InOrder, and from there it reaches the
 * JSON file and the summary in run order. The bar is finished before any closing text, and the
 * summary is printed only when no error came up.
 */
#include "app/sim_app.h"

#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <utility>

#include "app/pawpair_app.h"
#include "app/sim_jobs.h"
#include "app/sim_options.h"
#include "app/sim_progress.h"
#include "app/sim_share.h"
#include "app/sim_summary.h"
#include "engine/core/log.h"

namespace pawpair::app {
namespace {

constexpr int kExitFailed = 1;
// Runs after which the peak resident memory is noted, to compare with the end of a long run.
constexpr size_t kEarlyMemoryRuns = 100;

// Information lines would drown the progress bar; warnings and errors are shown, on a line of
// their own.
class LogToStream {
  public:
    // The sink keeps references to the stream and the bar, so both must outlive this object. The
    // sink that was set before is kept for the destructor to put back.
    LogToStream(std::ostream& err, ProgressBar& progress) {
        previous_ = engine::Log::SetSink(
            [&err, &progress](engine::LogLevel level, std::string_view message) {
                if (level != engine::LogLevel::Information) {
                    // The bar is wiped first, or the message would be written onto the end of it.
                    progress.Clear();
                    err << "[" << engine::ToString(level) << "] " << message << "\n";
                }
            });
    }
    ~LogToStream() { engine::Log::SetSink(std::move(previous_)); }
    // A copy would put the earlier sink back a second time.
    LogToStream(const LogToStream&) = delete;
    LogToStream& operator=(const LogToStream&) = delete;

  private:
    engine::Log::Sink previous_;
};

std::string Mebibytes(uint64_t bytes) {
    char text[32];
    // Divides by 1024 * 1024, so 1572864 bytes read "1.5 MiB".
    std::snprintf(text, sizeof text, "%.1f MiB", static_cast<double>(bytes) / (1024.0 * 1024.0));
    return text;
}

// Hands records on in the order of the runs, however the processes of --jobs interleave them: a
// record waits until every run before it has come, so that few wait at a time.
class InOrder {
  public:
    InOrder(const SimOptions& options, std::function<void(const LevelRecord&)> next)
        : from_{options.from}, runs_{options.runs}, next_{std::move(next)} {}

    // If runs 2 and 1 arrive before run 0, both wait; run 0 then releases all three in order. Each
    // run must come once, and a run that does not come holds back all that follow it.
    void Add(const LevelRecord& record) {
        waiting_.emplace(IndexOf(record.key), record);
        // The lowest index is looked up again after each round, because erasing the entry
        // invalidates its iterator.
        for (auto first = waiting_.begin(); first != waiting_.end() && first->first == passed_;
             first = waiting_.begin()) {
            next_(first->second);
            waiting_.erase(first);
            ++passed_;
        }
    }

  private:
    // Numbers the runs level by level. With levels from 5 and 10 runs each, run 3 of level 7 gets
    // (7 - 5) * 10 + 3 = 23. Levels below `from_` would wrap to a huge index, and runs count from
    // 0.
    size_t IndexOf(const RunKey& key) const {
        return static_cast<size_t>(key.level - from_) * static_cast<size_t>(runs_) +
               static_cast<size_t>(key.run);
    }

    int32_t from_;
    int32_t runs_;
    std::function<void(const LevelRecord&)> next_;
    std::map<size_t, LevelRecord> waiting_;
    // The number of records handed on, which is also the index of the one due next.
    size_t passed_ = 0;
};

// What the one process learnt of its world: every scene switch's counts, and its memory.
void PrintSoak(std::ostream& out, const LeakWatch& leaks, std::optional<uint64_t> earlyPeak,
               size_t runs) {
    out << leaks.checks() << " scene switches, each leaving alive what the first of its kind did:";
    for (const auto& [change, counts] : leaks.baselines()) {
        // The pair holds the scene left and the scene entered; an empty name for the first is
        // shown as (start).
        out << "\n  " << (change.first.empty() ? "(start)" : change.first) << " -> "
            << change.second << ": " << counts.ToString();
    }
    out << "\npeak resident memory: ";
    if (earlyPeak) {
        out << Mebibytes(*earlyPeak) << " after " << kEarlyMemoryRuns << " runs, ";
    }
    out << Mebibytes(PeakResidentBytes()) << " after " << runs << "\n";
}

}  // namespace

int RunSim(std::span<const std::string_view> args, const SimStreams& streams) {
    const ParsedSimOptions parsed = ParseSimOptions(args);
    if (!parsed.options) {
        streams.err << "pawpair-sim: " << parsed.error << "\n\n" << kSimUsage;
        return kExitUsage;
    }
    const SimOptions& options = *parsed.options;
    if (options.help) {
        streams.out << kSimUsage;
        return kExitOk;
    }
    // A share process draws no bar, since the process that started it draws one for all the runs.
    ProgressBar progress{streams.err, RunKeys(options).size(), streams.terminal && !options.share};
    // Declared after the bar, so it is destroyed first and no log message can reach a bar that is
    // gone.
    const LogToStream log{streams.err, progress};
    if (options.share) {
        const ShareReport report =
            PlayShare(options, *options.share, [&](const LevelRecord& record) {
                // Flushed line by line, so the parent reading the pipe gets each record, and moves
                // its bar, as soon as the run is over.
                streams.out << ToJson(record).dump() << "\n" << std::flush;
            });
        if (!report.error.empty()) {
            streams.err << "pawpair-sim: " << report.error << "\n";
            return kExitFailed;
        }
        return kExitOk;
    }

    std::ofstream json;
    if (options.json) {
        // Opened before the first run, so a path that cannot be written ends the program at once
        // and not after a long simulation.
        json.open(*options.json, std::ios::binary | std::ios::trunc);
        if (!json.is_open()) {
            streams.err << "pawpair-sim: cannot write the records to " << options.json->string()
                        << "\n";
            return kExitFailed;
        }
    }
    const auto start = std::chrono::steady_clock::now();
    Summary summary{options.from, options.to};
    size_t runs = 0;
    std::optional<uint64_t> earlyPeak;
    InOrder inOrder{options, [&](const LevelRecord& record) {
                        if (json.is_open()) {
                            json << ToJson(record).dump() << "\n";
                        }
                        summary.Add(record);
                    }};
    // Counts and moves the bar by arrival, while the order of the runs is restored separately for
    // the file and the summary.
    const auto take = [&](const LevelRecord& record) {
        inOrder.Add(record);
        progress.Advance();
        // The equality holds once, at the hundredth record. With several jobs the games live in
        // other processes, and the memory of this one would say nothing about them.
        if (++runs == kEarlyMemoryRuns && options.jobs == 1) {
            earlyPeak = PeakResidentBytes();
        }
    };
    std::string error;
    LeakWatch leaks;
    if (options.jobs == 1) {
        ShareReport report = PlayShare(options, Share{}, take);
        error = std::move(report.error);
        leaks = std::move(report.leaks);
    } else {
        // The children get the same arguments, --json among them, but leave through the share
        // branch before the file is opened, so this process alone writes it.
        error = RunJobs(streams.program, args, options.jobs, take);
    }
    progress.Finish();
    if (json.is_open()) {
        // Closing writes out what is still buffered, so checking afterwards also covers the last
        // records. An error from the runs takes precedence over this one.
        json.close();
        if (json.fail() && error.empty()) {
            error = "cannot write the records to " + options.json->string();
        }
    }
    if (!error.empty()) {
        streams.err << "pawpair-sim: " << error << "\n";
        return kExitFailed;
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    summary.Print(streams.out);
    char rate[96];
    // 500 records in 2 seconds over 4 jobs read "500 levels in 2.00 s: 250 a second over 4
    // processes".
    std::snprintf(rate, sizeof rate, "%zu levels in %.2f s: %.0f a second over %d process%s\n",
                  runs, seconds, static_cast<double>(runs) / seconds, options.jobs,
                  options.jobs == 1 ? "" : "es");
    streams.out << rate;
    // With several jobs `leaks` was never filled in, so there is nothing to print.
    if (options.jobs == 1) {
        PrintSoak(streams.out, leaks, earlyPeak, runs);
    }
    return kExitOk;
}

}  // namespace pawpair::app
