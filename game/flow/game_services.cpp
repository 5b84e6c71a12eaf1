/*
 * Keeps one process-wide pointer each to the key-value store and the platform, which the accessors
 * hand out as references after a null check that logs and aborts.
 */
#include "game/flow/game_services.h"

#include <cstdlib>
#include <string>

#include "engine/core/log.h"

namespace pawpair {
namespace {

engine::KeyValueStore* installedStore = nullptr;
engine::Platform* installedPlatform = nullptr;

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

void GameServices::Install(engine::KeyValueStore& store, engine::Platform& platform) {
    // Only the addresses are kept, so both objects must live until Uninstall; a second Install
    // replaces the pair.
    installedStore = &store;
    installedPlatform = &platform;
}

void GameServices::Uninstall() {
    installedStore = nullptr;
    installedPlatform = nullptr;
}

engine::KeyValueStore& GameServices::store() {
    return Require(installedStore, "key-value store");
}

engine::Platform& GameServices::platform() {
    return Require(installedPlatform, "platform");
}

}  // namespace pawpair
