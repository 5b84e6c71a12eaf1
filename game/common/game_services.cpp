/*
 * Looks up the run services of the current world on each call and keeps nothing itself, so a
 * change of world takes effect at once. The store and the platform are required and end the
 * process when absent, while Current() leaves a missing world to the caller.
 */
#include "game/common/game_services.h"

#include <cstdlib>
#include <string>

#include "engine/core/world.h"
#include "engine/services/run_services.h"
#include "game/common/report.h"

namespace pawpair {
namespace {

template <class Service>
Service& Require(Service* service, std::string_view origin, const char* what) {
    if (service == nullptr) {
        Report::Error(origin, std::string{"no "} + what +
                                  " installed; the app installs it before the first scene loads");
        std::abort();
    }
    return *service;
}

}  // namespace

engine::RunServices* GameServices::Current() {
    engine::World* world = engine::World::TryCurrent();
    return world != nullptr ? &Of(*world) : nullptr;
}

engine::RunServices& GameServices::Of(engine::World& world) {
    return world.Service<engine::RunServices>();
}

engine::KeyValueStore& GameServices::store() {
    engine::RunServices* services = Current();
    // No world and an empty slot both arrive as null, so one check covers the two.
    return Require(services != nullptr ? services->store() : nullptr, "GameServices::store",
                   "key-value store");
}

engine::Platform& GameServices::platform() {
    engine::RunServices* services = Current();
    return Require(services != nullptr ? services->platform() : nullptr, "GameServices::platform",
                   "platform");
}

}  // namespace pawpair
