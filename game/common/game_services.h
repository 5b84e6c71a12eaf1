#pragma once

namespace pawpair::engine {
class KeyValueStore;
class Platform;
class RunServices;
class World;
}  // namespace pawpair::engine

namespace pawpair {

// The current world's persistent key-value store, device platform and SDKs, as the game reaches
// them. They belong to the world's engine::RunServices, where the app installs them before the
// first scene loads (engine/services/README.md); the player profile (PrefsStore, Settings), the
// ads and the analytics read them from here and nowhere else. Tests use testing::TestGameServices
// (game_services_test_support.h): a headless world with an in-memory store and a fake platform.
class GameServices {
  public:
    // Using either with no world, or with none installed in the current one, is a programming
    // error: it is logged and the process aborts, since a game that went on without its store
    // would lose the player's progress unseen.
    static engine::KeyValueStore& store();
    static engine::Platform& platform();

    // For what the game does without (analytics, videos, the social SDK): the current world's run
    // services, null with no world; a slot nothing was installed in reads as null.
    static engine::RunServices* Current();
    // The run services of `world`, made now when it has none yet. A per-world object that uses
    // them takes them here, in its constructor: a world destroys its services newest first, so
    // they then outlive that object whichever of the two was asked for first.
    static engine::RunServices& Of(engine::World& world);
};

}  // namespace pawpair
