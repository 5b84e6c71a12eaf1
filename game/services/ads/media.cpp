/*
 * Keeps one list of ad objects per world and routes the game's calls to it. Media::Initialize has
 * to run first in each world: until then the list is empty, so showing and requesting do nothing.
 * Lookups go through State, which finds the current world's registry, and Show takes the first
 * loaded ad of the wanted type. An exception thrown while showing ends here as a logged warning.
 */
#include "game/services/ads/media.h"

#include <algorithm>
#include <exception>
#include <string>
#include <utility>

#include "engine/core/world.h"
#include "engine/services/run_services.h"
#include "game/common/game_services.h"
#include "game/common/report.h"
#include "game/services/ads/ads_config.h"
#include "game/services/ads/rewarded_mobile_ad.h"

namespace pawpair {
namespace {

struct MediaState {
    // Taking the run's services here makes them older than this registry, so that they, and the
    // SDK its ad objects use, outlive it when the world ends.
    explicit MediaState(engine::World& world) : run{GameServices::Of(world)} {}
    const engine::RunServices& run;
    bool initialized = false;
    std::vector<std::unique_ptr<Ads>> adss;
};

// The current world's registry; null with no world.
MediaState* State() {
    engine::World* world = engine::World::TryCurrent();
    return world != nullptr ? &world->Service<MediaState>() : nullptr;
}

// With no world this refers to a shared empty list, so callers loop without a null check. The list
// is static because the returned reference must outlive the call.
const std::vector<std::unique_ptr<Ads>>& Registered() {
    static const std::vector<std::unique_ptr<Ads>> none;
    MediaState* state = State();
    return state != nullptr ? state->adss : none;
}

Ads* LoadedAd(Ads::Type type) {
    for (const auto& ad : Registered()) {
        if (ad->type == type && ad->IsLoaded()) {
            return ad.get();
        }
    }
    return nullptr;
}

}  // namespace

void Media::Initialize() {
    MediaState* state = State();
    if (state == nullptr || state->initialized) {
        return;
    }
    // Set before the SDK is touched, so a start that throws is not repeated by a later call; the
    // ad object below is registered all the same.
    state->initialized = true;
    engine::RewardedVideoSdk* sdk = state->run.rewardedVideo();
    if (sdk != nullptr) {
        try {
            sdk->Initialize(ads_config::kAppId);
        } catch (const std::exception& error) {
            Report::Warning("Media::Initialize",
                            std::string{"the ad SDK failed ("} + error.what() + ")");
        }
    } else {
        Report::Warning("Media::Initialize", "no rewarded-video SDK; no video will load");
    }
    auto rewarded = std::make_unique<RewardedMobileAd>(ads_config::kRewardedAdUnitId, sdk,
                                                       engine::World::Current().mainThread());
    rewarded->Initialize();
    state->adss.push_back(std::move(rewarded));
}

bool Media::RewardedLoaded() {
    return LoadedAd(Ads::Type::Rewarded) != nullptr;
}

bool Media::Showing() {
    const auto& ads = Registered();
    return std::any_of(ads.begin(), ads.end(), [](const auto& ad) { return ad->IsShowing(); });
}

void Media::Show(Ads::Type type, std::function<void()> onComplete, std::function<void()> onFail) {
    Ads* ad = LoadedAd(type);
    if (ad == nullptr) {
        return;
    }
    try {
        ad->Show(std::move(onComplete), std::move(onFail));
    } catch (const std::exception& error) {
        Report::Warning("Media::Show", error.what());
    } catch (...) {
        Report::Warning("Media::Show", "an unknown error");
    }
}

void Media::RequestAll() {
    for (const auto& ad : Registered()) {
        // An ad that is loading or waiting out a retry delay ignores this, because
        // MobileAd::Request returns while `requesting` is set. The delay is not shortened.
        if (!ad->IsLoaded()) {
            ad->Request();
        }
    }
}

// The ads stay in the list and `initialized` stays set, so a later Initialize in the same world
// adds nothing.
void Media::DestroyAll() {
    for (const auto& ad : Registered()) {
        ad->Destroy();
    }
}

const std::vector<std::unique_ptr<Ads>>& Media::adss() {
    return Registered();
}

}  // namespace pawpair
