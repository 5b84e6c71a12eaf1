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

bool InstallAppServices(engine::World& world, const std::filesystem::path& dataDir,
                        const engine::LocalAdSettings& ads, engine::SdkClock& adClock,
                        const engine::AdjustableClock* clock) {
    std::unique_ptr<engine::KeyValueStore> store =
        engine::KeyValueStore::Open(dataDir / "prefs.sqlite");
    if (!store) {
        return false;
    }
    InstallAppServices(world, std::move(store), dataDir / "analytics.jsonl", ads, adClock, clock);
    return true;
}

void InstallAppServices(engine::World& world, std::unique_ptr<engine::KeyValueStore> store,
                        const std::filesystem::path& analyticsFile,
                        const engine::LocalAdSettings& ads, engine::SdkClock& adClock,
                        const engine::AdjustableClock* clock) {
    auto& services = world.Service<engine::RunServices>();
    services.Install(std::move(store));
    services.Install(std::make_unique<engine::DesktopPlatform>(
        engine::DesktopPlatform::ClipboardWriter{}, clock));
    services.Install(std::make_unique<engine::JsonLinesAnalytics>(analyticsFile));
    services.Install(std::make_unique<engine::LocalRewardedVideoSdk>(ads, adClock));
    services.Install(std::make_unique<engine::LocalSocialSdk>());
}

}  // namespace pawpair::app
