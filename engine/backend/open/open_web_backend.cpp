#include <string>

#include "engine/backend/open/open_backend.h"
#include "engine/backend/open/open_headless.h"
#include "engine/core/log.h"

namespace pawpair::engine {

std::unique_ptr<Backend> OpenBackend(const BackendSettings& settings) {
    // No painter here yet: an offscreen screen is a headless one, which takes no screenshots.
    if (settings.kind != BackendKind::Window) {
        return OpenHeadless(settings);
    }
    Log::Error("This build has no window: only the headless backend");
    return nullptr;
}

bool ShowMessageBox(const std::string& title, const std::string& text) {
    Log::Error(title + ": " + text);
    return false;
}

}  // namespace pawpair::engine
