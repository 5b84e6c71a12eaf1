/*
 * Builds a HeadlessDriver with its default frame time and sizes its Screen service before the
 * caller can run a frame.
 */
#include "engine/backend/open/open_headless.h"

#include "engine/backend/headless/headless_driver.h"
#include "engine/camera/screen.h"

namespace pawpair::engine {

std::unique_ptr<Backend> OpenHeadless(const BackendSettings& settings) {
    auto driver = std::make_unique<HeadlessDriver>();
    driver->world().Service<Screen>().SetSize(settings.width, settings.height);
    return driver;
}

}  // namespace pawpair::engine
