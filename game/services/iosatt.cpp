/*
 * Writes one fixed information line to the log when the component starts.
 */
#include "game/services/iosatt.h"

#include "game/common/report.h"

namespace pawpair {

void IOSATT::Start() {
    Report::Info("IOSATT::Start",
                 "the tracking authorisation status is not queried: the platform is not iOS");
}

}  // namespace pawpair
