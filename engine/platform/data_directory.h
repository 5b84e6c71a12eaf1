#pragma once

#include <cstdlib>
#include <filesystem>
#include <functional>

namespace pawpair::engine {

// Reads one environment variable; null when it is not set.
using EnvironmentLookup = std::function<const char*(const char*)>;

// The folder that holds the game's own files (the store, the analytics log). In order:
// $PAWPAIR_DATA_DIR; $XDG_DATA_HOME/pawpair when that is an absolute path (XDG ignores relative
// ones); $HOME/.local/share/pawpair; ./pawpair-data when not even HOME is set. Empty values count
// as unset. The folder may not exist yet.
std::filesystem::path DataDirectory(const EnvironmentLookup& lookup = std::getenv);

}  // namespace pawpair::engine
