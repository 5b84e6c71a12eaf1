#pragma once

#include <filesystem>

namespace pawpair::engine {
class SdkClock;
class World;
}  // namespace pawpair::engine

namespace pawpair::app {

// Opens the player's store in `dataDir` and installs it into the world's RunServices with the
// desktop platform, the analytics written to analytics.jsonl beside the store, the local
// rewarded-video SDK counting on `adClock` (which must outlive the world) and the local social
// SDK. False when the store cannot be opened (in use by another game, unreadable, read-only):
// then nothing is installed and the file is left as it was, and the reason has been logged.
bool InstallAppServices(engine::World& world, const std::filesystem::path& dataDir,
                        engine::SdkClock& adClock);

}  // namespace pawpair::app
