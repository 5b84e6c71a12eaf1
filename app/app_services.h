#pragma once

#include <filesystem>
#include <memory>

#include "engine/platform/adjustable_clock.h"
#include "engine/sdk/ads/local_rewarded_video_sdk.h"

namespace pawpair::engine {
class KeyValueStore;
class World;
}  // namespace pawpair::engine

namespace pawpair::app {

// Opens the player's store in `dataDir` and installs it into the world's RunServices with the
// desktop platform (its wall clock `clock` when given, which must outlive the world), the analytics
// written to analytics.jsonl beside the store, the local rewarded-video SDK with `ads` counting on
// `adClock` (which must outlive the world) and the local social SDK. False when the store cannot be
// opened (in use by another game, unreadable, read-only): then nothing is installed and the file is
// left as it was, and the reason has been logged.
bool InstallAppServices(engine::World& world, const std::filesystem::path& dataDir,
                        const engine::LocalAdSettings& ads, engine::SdkClock& adClock,
                        const engine::AdjustableClock* clock = nullptr);
// The same services around a store already open (an in-memory one, say), with the analytics
// written to `analyticsFile`.
void InstallAppServices(engine::World& world, std::unique_ptr<engine::KeyValueStore> store,
                        const std::filesystem::path& analyticsFile,
                        const engine::LocalAdSettings& ads, engine::SdkClock& adClock,
                        const engine::AdjustableClock* clock = nullptr);

}  // namespace pawpair::app
