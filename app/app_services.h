#pragma once

#include <filesystem>

#include "engine/platform/adjustable_clock.h"
#include "engine/sdk/ads/local_rewarded_video_sdk.h"

namespace pawpair::engine {
class World;
}  // namespace pawpair::engine

namespace pawpair::app {

// Opens the player's store in `dataDir` and installs it into the world's RunServices with the
// desktop platform (`headless`: its links and shares only logged; its wall clock `clock` when
// given, which must outlive the world), the analytics
// written to analytics.jsonl beside the store, the local rewarded-video SDK with `ads` counting on
// `adClock` (which must outlive the world) and the local social SDK. False when the store cannot be
// opened (in use by another game, unreadable, read-only): then nothing is installed and the file is
// left as it was, and the reason has been logged.
bool InstallAppServices(engine::World& world, const std::filesystem::path& dataDir, bool headless,
                        const engine::LocalAdSettings& ads, engine::SdkClock& adClock,
                        const engine::AdjustableClock* clock = nullptr);

}  // namespace pawpair::app
