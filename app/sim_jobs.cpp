/*
 * Spreads the runs over copies of this program and collects their records through pipes. RunJobs
 * starts one child per share, ReadAll waits on all their outputs at once, and TakeLines cuts what
 * arrives into lines and hands each record to the caller's callback. Records of different children
 * arrive interleaved, so the callback must not count on the order of the runs. Whatever happens,
 * each child that was started is waited for before RunJobs returns, and the first error is the one
 * reported.
 */
#include "app/sim_jobs.h"

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>
#include <vector>

#include <nlohmann/json.hpp>

// POSIX leaves this declaration to the program. It passes the parent's environment on to the
// children.
extern char** environ;

namespace pawpair::app {
namespace {

// `out` becomes -1 once the output is closed, which marks the child as finished for the reading
// loop.
struct Child {
    pid_t pid = -1;
    int out = -1;         // the read end of its standard output
    std::string pending;  // the start of a line not yet complete
};

std::optional<Child> Spawn(const std::string& program, std::span<const std::string_view> args,
                           int32_t index, int32_t jobs, std::string& error) {
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0) {
        error = std::string{"cannot make a pipe: "} + std::strerror(errno);
        return std::nullopt;
    }
    std::vector<std::string> words{program};
    words.insert(words.end(), args.begin(), args.end());
    words.push_back("--share");
    // Of four jobs, the third gets "2/4" as its share: the index counts from 0.
    words.push_back(std::to_string(index) + "/" + std::to_string(jobs));
    // The pointers lead into `words`, which must not change until the child is started. The list
    // ends in a null pointer, as posix_spawn requires.
    std::vector<char*> argv;
    for (std::string& word : words) {
        argv.push_back(word.data());
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The actions run in this order in the child: the write end becomes standard output first, and
    // then both original descriptors can be closed. Standard error is left alone, so a child's
    // messages appear directly.
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[1]);
    Child child;
    const int spawned =
        posix_spawn(&child.pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    // The parent's copy of the write end is closed next, whether or not the start worked. While it
    // stayed open, reading would not come to an end when the child exits.
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeEnds[1]);
    // posix_spawn returns the error number itself, so that is used here and not errno.
    if (spawned != 0) {
        ::close(pipeEnds[0]);
        error = "cannot start " + program + ": " + std::strerror(spawned);
        return std::nullopt;
    }
    child.out = pipeEnds[0];
    return child;
}

// Hands the complete lines in `child.pending` to `take`; false at a line that is no record.
bool TakeLines(Child& child, const std::function<void(LevelRecord)>& take, std::string& error) {
    // A read can end anywhere in a line. With two full lines and half a third in `pending`, two
    // records are handed on and the half stays for the next read to complete.
    size_t start = 0;
    for (size_t end; (end = child.pending.find('\n', start)) != std::string::npos;
         start = end + 1) {
        const std::string line = child.pending.substr(start, end - start);
        // Without exceptions, a line that is not JSON gives a discarded value, so the check of the
        // record below decides in either case.
        const nlohmann::json json = nlohmann::json::parse(line, nullptr, false);
        std::optional<LevelRecord> record = RecordFromJson(json);
        if (!record) {
            error = "a process of --jobs wrote a line that is no record: " + line;
            return false;
        }
        take(*record);
    }
    child.pending.erase(0, start);
    return true;
}

// Reads every child's records until each has closed its output; false at the first bad line.
bool ReadAll(std::vector<Child>& children, const std::function<void(LevelRecord)>& take,
             std::string& error) {
    size_t open = children.size();
    while (open > 0) {
        std::vector<pollfd> watched;
        for (const Child& child : children) {
            // Finished children are listed too, with -1, which poll ignores. This keeps the
            // indexes of both vectors in step.
            watched.push_back({child.out, POLLIN, 0});
        }
        if (::poll(watched.data(), watched.size(), -1) < 0) {
            if (errno == EINTR) {
                continue;
            }
            error = std::string{"cannot wait for the processes of --jobs: "} + std::strerror(errno);
            return false;
        }
        for (size_t i = 0; i < children.size(); ++i) {
            if (children[i].out < 0 || watched[i].revents == 0) {
                continue;
            }
            char buffer[1 << 14];
            // One read per ready child in each round, so it does not block and a busy child cannot
            // hold up the others.
            const ssize_t got = ::read(children[i].out, buffer, sizeof buffer);
            if (got > 0) {
                children[i].pending.append(buffer, static_cast<size_t>(got));
                if (!TakeLines(children[i], take, error)) {
                    return false;
                }
            } else if (got == 0 || errno != EINTR) {
                ::close(children[i].out);
                children[i].out = -1;
                --open;
            }
        }
    }
    return true;
}

}  // namespace

std::string RunJobs(const std::string& program, std::span<const std::string_view> args,
                    int32_t jobs, const std::function<void(LevelRecord)>& take) {
    std::string error;
    std::vector<Child> children;
    // Stops at the first child that cannot be started; those already running are ended below.
    for (int32_t index = 0; index < jobs && error.empty(); ++index) {
        if (std::optional<Child> child = Spawn(program, args, index, jobs, error)) {
            children.push_back(std::move(*child));
        }
    }
    const bool read = error.empty() && ReadAll(children, take, error);
    for (Child& child : children) {
        // When the reading was given up, the children are told to stop, or the wait below could
        // last as long as their remaining runs.
        if (!read) {
            ::kill(child.pid, SIGTERM);
        }
        if (child.out >= 0) {
            ::close(child.out);
        }
        int status = 0;
        // Repeated when a signal interrupts the wait. Waiting also lets the system release the
        // ended child.
        while (::waitpid(child.pid, &status, 0) < 0 && errno == EINTR) {
        }
        const bool failed = !WIFEXITED(status) || WEXITSTATUS(status) != 0;
        // Exit states count only after a complete read, because children ended by SIGTERM above
        // would look failed as well and hide the real cause.
        if (read && failed && error.empty()) {
            error = "a process of --jobs failed (its error is above)";
        }
    }
    return error;
}

}  // namespace pawpair::app
