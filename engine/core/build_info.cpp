/*
 * Returns the version and identifier that the build supplies as macros.
 */
#include "engine/core/build_info.h"

namespace pawpair::engine {

std::string_view AppVersion() {
    return PAWPAIR_APP_VERSION;
}
std::string_view AppIdentifier() {
    return PAWPAIR_APP_IDENTIFIER;
}

}  // namespace pawpair::engine
