#pragma once

namespace pawpair::engine {
class KeyValueStore;
class Platform;
}  // namespace pawpair::engine

namespace pawpair {

// The current world's persistent key-value store and device services, as the game reaches them.
// They belong to the world's engine::RunServices, where the app installs them before the first
// scene loads (engine/services/README.md); the player profile (PrefsStore, Settings) and every
// other game service read them from here and nowhere else. Tests use testing::TestGameServices
// (game_services_test_support.h): a headless world with an in-memory store and a fake platform.
class GameServices {
  public:
    // Using either with no world, or with none installed in the current one, is a programming
    // error: it is logged and the process aborts, since a game that went on without its store
    // would lose the player's progress unseen.
    static engine::KeyValueStore& store();
    static engine::Platform& platform();
};

}  // namespace pawpair
