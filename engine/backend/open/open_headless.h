#pragma once

#include <memory>

#include "engine/backend/open/open_backend.h"

namespace pawpair::engine {

// The headless backend with its virtual screen at the settings' size.
std::unique_ptr<Backend> OpenHeadless(const BackendSettings& settings);

}  // namespace pawpair::engine
