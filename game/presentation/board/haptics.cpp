/*
 * Passes a vibration to the platform only if the setting, read at each call, allows it.
 */
#include "game/presentation/board/haptics.h"

#include "engine/platform/platform.h"
#include "game/common/game_services.h"
#include "game/flow/settings.h"

namespace pawpair {

void VibrateIfAllowed(int milliseconds) {
    if (Settings::Vibrate()) {
        GameServices::platform().Vibrate(milliseconds);
    }
}

}  // namespace pawpair
