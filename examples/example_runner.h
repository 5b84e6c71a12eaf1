#pragma once

#include <memory>

#include "engine/backend/sdl/sdl_driver.h"
#include "examples/example.h"

namespace pawpair::examples {

// Opens a driver with `settings`, makes the shared art and builds the example; null (logged) when
// the driver cannot be opened.
std::unique_ptr<engine::SdlDriver> StartExample(const Example& example,
                                                const engine::SdlSettings& settings);
// Runs `frames` frames offscreen, posting the example's scripted pointer actions before each.
void RunScripted(engine::SdlDriver& driver, const Example& example, int frames);

}  // namespace pawpair::examples
