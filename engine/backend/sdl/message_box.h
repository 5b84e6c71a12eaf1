#pragma once

#include <string>

namespace pawpair::engine {

// An error message box of its own, with no window behind it, for a program that stops before it
// opens one and whose person may see no terminal (a desktop launcher started it). Centred on the
// screen, it waits until they close it. False, logged, where none can be shown (no display).
bool ShowMessageBox(const std::string& title, const std::string& text);

}  // namespace pawpair::engine
