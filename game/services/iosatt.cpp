#include "game/services/iosatt.h"

#include "engine/core/log.h"

namespace pawpair {

void IOSATT::Start() {
    engine::Log::Info(
        "IOSATT : the tracking authorisation status is not queried: the platform is not iOS");
}

}  // namespace pawpair
