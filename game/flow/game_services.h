#pragma once

namespace pawpair::engine {
class KeyValueStore;
class Platform;
}  // namespace pawpair::engine

namespace pawpair {

// The process's persistent key-value store and device services, as the game reaches them. The app
// opens both at start-up, installs them here before the first scene loads and uninstalls them
// after the last one is torn down; the player profile (PrefsStore, Settings) and every other game
// service read them from here and nowhere else. Tests install an in-memory store and a fake
// platform (game_services_test_support.h). The caller keeps ownership.
class GameServices {
  public:
    static void Install(engine::KeyValueStore& store, engine::Platform& platform);
    static void Uninstall();

    // Using either before Install is a programming error: it is logged and the process aborts,
    // since a game that went on without its store would lose the player's progress unseen.
    static engine::KeyValueStore& store();
    static engine::Platform& platform();
};

}  // namespace pawpair
