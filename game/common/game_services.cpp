#include "game/common/game_services.h"

#include <cstdlib>
#include <string>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/services/run_services.h"

namespace pawpair {
namespace {

template <class Service>
Service& Require(Service* service, const char* what) {
    if (service == nullptr) {
        engine::Log::Error(std::string{"GameServices : no "} + what +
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
    return Require(services != nullptr ? services->store() : nullptr, "key-value store");
}

engine::Platform& GameServices::platform() {
    engine::RunServices* services = Current();
    return Require(services != nullptr ? services->platform() : nullptr, "platform");
}

}  // namespace pawpair
