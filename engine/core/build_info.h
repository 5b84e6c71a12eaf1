#pragma once

#include <string_view>

namespace pawpair::engine {

// The application's version text ("0.1.0") and package identifier, fixed when the game is built.
std::string_view AppVersion();
std::string_view AppIdentifier();

}  // namespace pawpair::engine
