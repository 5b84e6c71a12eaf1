/*
 * Turns a URL into an argument vector for the desktop's opener and starts such a vector as a
 * separate process. DesktopOpenerCommand does the checking and LaunchDetached the starting; the
 * latter runs whatever vector it gets, so the check on a URL happens only in the former. An
 * Emscripten build still makes the vector, but launching reports false.
 */
#include "engine/platform/url_opener.h"

#include <algorithm>
#include <cctype>

#ifndef __EMSCRIPTEN__
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <thread>

extern char** environ;
#endif

namespace pawpair::engine {
namespace {

// scheme = ALPHA *( ALPHA / DIGIT / "+" / "-" / "." ) ":"
bool StartsWithScheme(std::string_view url) {
    auto colon = url.find(':');
    // Refusing a colon at index 0 also keeps scheme.front() below from reading an empty view.
    if (colon == std::string_view::npos || colon == 0) {
        return false;
    }
    // The cast matters: isalpha is undefined for negative values, which a plain char can hold for
    // non-ASCII bytes.
    auto isAlpha = [](char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; };
    auto isSchemeChar = [&](char c) {
        return isAlpha(c) || std::isdigit(static_cast<unsigned char>(c)) != 0 || c == '+' ||
               c == '-' || c == '.';
    };
    std::string_view scheme = url.substr(0, colon);
    return isAlpha(scheme.front()) && std::all_of(scheme.begin(), scheme.end(), isSchemeChar);
}

}  // namespace

std::optional<std::vector<std::string>> DesktopOpenerCommand(std::string_view url) {
    if (!StartsWithScheme(url)) {
        return std::nullopt;
    }
#ifdef __APPLE__
    const char* opener = "open";
#else
    const char* opener = "xdg-open";
#endif
    return std::vector<std::string>{opener, std::string{url}};
}

#ifdef __EMSCRIPTEN__
// A page starts no programs.
bool LaunchDetached(const std::vector<std::string>& /*command*/) {
    return false;
}
#else
bool LaunchDetached(const std::vector<std::string>& command) {
    if (command.empty()) {
        return false;
    }
    // These pointers borrow the strings of `command`, which outlive the spawn call; the list must
    // end in a null pointer.
    std::vector<char*> argv;
    for (const std::string& argument : command) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) {
        return false;
    }
    // The opener may run as long as the browser it starts; reap it off the caller's thread so it
    // never lingers as a zombie.
    std::thread([pid] {
        int status = 0;
        // A signal can interrupt the wait before the child has ended, so EINTR means wait again.
        while (waitpid(pid, &status, 0) == -1 && errno == EINTR) {
        }
    }).detach();
    return true;
}
#endif

}  // namespace pawpair::engine
