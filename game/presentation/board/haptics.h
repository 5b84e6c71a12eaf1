#pragma once

namespace pawpair {

// One vibration of `milliseconds`, when the player has vibration on (the profile's Vibrate).
void VibrateIfAllowed(int milliseconds);

}  // namespace pawpair
