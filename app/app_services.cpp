/*
 * Opens the player's store and fills a world with the services a run needs. Opening and installing
 * are separate steps, so a caller can see a null store, or bring another one, before it is moved
 * into the world's RunServices.
 */
#include "app/app_services.h"

#include <memory>
#include <utility>

#include "engine/core/world.h"
#include "engine/platform/desktop_platform.h"
#include "engine/sdk/analytics/json_lines_analytics.h"
#include "engine/sdk/social/local_social_sdk.h"
#include "engine/services/run_services.h"
#include "engine/store/key_value_store.h"

namespace pawpair::app {

std::unique_ptr<engine::KeyValueStore> OpenPlayerStore(const std::filesystem::path& dataDir) {
    return engine::KeyValueStore::Open(dataDir / "prefs.sqlite");
}

void InstallAppServices(engine::World& world, std::unique_ptr<engine::KeyValueStore> store,
                        const std::filesystem::path& analyticsFile, bool headless,
                        const engine::LocalAdSettings& ads, engine::SdkClock& adClock,
                        const engine::AdjustableClock* clock) {
    auto& services = world.Service<engine::RunServices>();
    services.Install(std::move(store));
    // Both branches pass on the same clock, null included; the choice is only between the platform
    // that logs links and shares and the desktop one.
    if (headless) {
        services.Install(engine::DesktopPlatform::Headless(clock));
    } else {
        services.Install(std::make_unique<engine::DesktopPlatform>(
            engine::DesktopPlatform::ClipboardWriter{}, clock));
    }
    services.Install(std::make_unique<engine::JsonLinesAnalytics>(analyticsFile));
    services.Install(std::make_unique<engine::LocalRewardedVideoSdk>(ads, adClock));
    services.Install(std::make_unique<engine::LocalSocialSdk>());
}

}  // namespace pawpair::app
