#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pawpair::engine {

// The argument vector that hands `url` to the desktop's opener (xdg-open; open on macOS), the URL
// as one argument exactly as given. None when `url` does not begin with a URL scheme ("https:"):
// such text could be read by the opener as an option or a local file name.
std::optional<std::vector<std::string>> DesktopOpenerCommand(std::string_view url);

// Starts `command` (program name searched in PATH, then its arguments) directly, without a shell,
// and returns without waiting for it. False when the program could not be started.
bool LaunchDetached(const std::vector<std::string>& command);

}  // namespace pawpair::engine
