// Linked into every test of the web build, which runs under node. (clang-format takes EM_JS bodies
// for C++ and splits "===", so they compare with "==".)
#include <emscripten.h>
#include <sys/types.h>

namespace {

EM_JS(int, HostProcessId, (), { return typeof process == "object" ? process.pid : 42; });

}  // namespace

// emscripten's own answers 42 in every process, and the tests name their scratch folders after
// it: tests run side by side would share them.
extern "C" pid_t getpid() {
    return HostProcessId();
}
