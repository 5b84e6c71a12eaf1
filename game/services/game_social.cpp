#include "game/services/game_social.h"

#include <exception>
#include <string>

#include "engine/sdk/social/social_sdk.h"
#include "engine/services/run_services.h"
#include "game/common/game_services.h"
#include "game/common/report.h"

namespace pawpair {
namespace {

// Runs `report` on `social`; whatever the SDK throws is logged and dropped.
template <class Call>
void Guarded(engine::SocialSdk& social, std::string_view origin, Call call) {
    try {
        call(social);
    } catch (const std::exception& error) {
        Report::Warning(origin, std::string{"the social SDK failed ("} + error.what() + ")");
    } catch (...) {
        Report::Warning(origin, "the social SDK failed (an unknown error)");
    }
}

void Activate(const char* origin) {
    const engine::RunServices* services = GameServices::Current();
    engine::SocialSdk* social = services != nullptr ? services->social() : nullptr;
    if (social == nullptr) {
        return;
    }
    Guarded(*social, origin, [origin](engine::SocialSdk& sdk) {
        if (sdk.IsInitialized()) {
            sdk.ActivateApp();
            return;
        }
        // The SDK may call back after this component, or its scene, is gone: the callback holds
        // only the SDK, which is alive while it calls.
        sdk.Initialize([&sdk, origin] {
            Report::Info(origin, "social SDK initialised");
            Guarded(sdk, origin, [](engine::SocialSdk& ready) { ready.ActivateApp(); });
        });
    });
}

}  // namespace

void GameSocial::Awake() {
    Activate("GameSocial::Awake");
}

void GameSocial::OnApplicationPause(bool paused) {
    if (!paused) {
        Activate("GameSocial::OnApplicationPause");
    }
}

}  // namespace pawpair
