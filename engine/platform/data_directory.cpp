/*
 * Picks the data folder by trying environment variables in a fixed order, the first usable one
 * winning, and touches no disk. The lookup is passed in, so callers can supply their own
 * environment.
 */
#include "engine/platform/data_directory.h"

namespace pawpair::engine {
namespace {

constexpr const char* kAppFolder = "pawpair";

// Null becomes an empty path, so callers need one test for unset and empty.
std::filesystem::path Variable(const EnvironmentLookup& lookup, const char* name) {
    const char* value = lookup(name);
    return value != nullptr ? std::filesystem::path{value} : std::filesystem::path{};
}

}  // namespace

std::filesystem::path DataDirectory(const EnvironmentLookup& lookup) {
    if (auto overridden = Variable(lookup, "PAWPAIR_DATA_DIR"); !overridden.empty()) {
        return overridden;
    }
    // An empty path is not absolute, so this also skips an unset variable.
    if (auto xdg = Variable(lookup, "XDG_DATA_HOME"); xdg.is_absolute()) {
        return xdg / kAppFolder;
    }
    if (auto home = Variable(lookup, "HOME"); !home.empty()) {
        return home / ".local" / "share" / kAppFolder;
    }
    return std::filesystem::path{"pawpair-data"};
}

}  // namespace pawpair::engine
