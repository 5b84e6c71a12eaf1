#pragma once

#include <filesystem>
#include <memory>

#include "engine/platform/adjustable_clock.h"
#include "engine/sdk/ads/local_rewarded_video_sdk.h"
#include "engine/store/key_value_store.h"

namespace pawpair::engine {
class KeyValueStore;
class World;
}  // namespace pawpair::engine

namespace pawpair::app {

// The player's store, prefs.sqlite in `dataDir`; null, with the reason logged, when it cannot be
// opened (in use by another game, unreadable, read-only), and then the file is left as it was.
std::unique_ptr<engine::KeyValueStore> OpenPlayerStore(const std::filesystem::path& dataDir);

// Installs into the world's RunServices the player's `store` (the player's file, or an in-memory
// one), the desktop platform (`headless`: its links and shares only logged; its wall clock `clock`
// when given, which must outlive the world), the analytics written to `analyticsFile`, the local
// rewarded-video SDK with `ads` counting on `adClock` (which must outlive the world) and the local
// social SDK.
void InstallAppServices(engine::World& world, std::unique_ptr<engine::KeyValueStore> store,
                        const std::filesystem::path& analyticsFile, bool headless,
                        const engine::LocalAdSettings& ads, engine::SdkClock& adClock,
                        const engine::AdjustableClock* clock = nullptr);

}  // namespace pawpair::app
