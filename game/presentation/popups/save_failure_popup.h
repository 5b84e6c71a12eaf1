#pragma once

namespace pawpair::engine {
class World;
}

namespace pawpair {

// Installs, as the world's SaveFailureNotice, a NotificationPopup on the current scene's frame
// stack that says progress cannot be saved. Without a frame stack (between scenes) the player is
// not told, and the next failed save tries again.
void InstallSaveFailurePopup(engine::World& world);

}  // namespace pawpair
