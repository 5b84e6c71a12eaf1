#include "game/services/game_social.h"

#include <exception>
#include <string>

#include "engine/core/log.h"
#include "engine/sdk/social/social_sdk.h"
#include "engine/services/run_services.h"
#include "game/common/game_services.h"

namespace pawpair {
namespace {

// Runs `report` on `social`; whatever the SDK throws is logged and dropped.
template <class Report>
void Guarded(engine::SocialSdk& social, Report report) {
    try {
        report(social);
    } catch (const std::exception& error) {
        engine::Log::Warning(std::string{"GameSocial : the social SDK failed ("} + error.what() +
                             ")");
    } catch (...) {
        engine::Log::Warning("GameSocial : the social SDK failed (an unknown error)");
    }
}

void Activate() {
    const engine::RunServices* services = GameServices::Current();
    engine::SocialSdk* social = services != nullptr ? services->social() : nullptr;
    if (social == nullptr) {
        return;
    }
    Guarded(*social, [](engine::SocialSdk& sdk) {
        if (sdk.IsInitialized()) {
            sdk.ActivateApp();
            return;
        }
        // The SDK may call back after this component, or its scene, is gone: the callback holds
        // only the SDK, which is alive while it calls.
        sdk.Initialize([&sdk] {
            engine::Log::Info("GameSocial : social SDK initialised");
            Guarded(sdk, [](engine::SocialSdk& ready) { ready.ActivateApp(); });
        });
    });
}

}  // namespace

void GameSocial::Awake() {
    Activate();
}

void GameSocial::OnApplicationPause(bool paused) {
    if (!paused) {
        Activate();
    }
}

}  // namespace pawpair
