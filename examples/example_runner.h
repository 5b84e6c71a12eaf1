#pragma once

#include <memory>

#include "engine/backend/open/open_backend.h"
#include "examples/example.h"

namespace pawpair::examples {

// Opens a backend with `settings` and the content's fonts, registers the content and builds the
// example; null (logged) when the backend cannot be opened.
std::unique_ptr<engine::Backend> StartExample(const Example& example,
                                              const engine::BackendSettings& settings);
// Runs `frames` frames, posting the example's scripted pointer actions before each.
void RunScripted(engine::Backend& backend, const Example& example, int frames);

}  // namespace pawpair::examples
