#include <string>

#include "engine/backend/open/open_backend.h"
#include "engine/backend/open/open_headless.h"
#include "engine/backend/web/web_driver.h"
#include "engine/core/log.h"

namespace pawpair::engine {

std::unique_ptr<Backend> OpenBackend(const BackendSettings& settings) {
    // A page's canvas is its window. Nothing paints offscreen here yet: an offscreen screen is a
    // headless one, which takes no screenshots.
    if (settings.kind == BackendKind::Window) {
        return WebDriver::Open("#canvas");
    }
    return OpenHeadless(settings);
}

bool ShowMessageBox(const std::string& title, const std::string& text) {
    Log::Error(title + ": " + text);
    return false;
}

}  // namespace pawpair::engine
