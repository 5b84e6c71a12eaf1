#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/platform/platform.h"
#include "engine/store/key_value_store.h"
#include "game/flow/game_services.h"

namespace pawpair::testing {

// Records what the game asked of the device instead of doing it.
class FakePlatform final : public engine::Platform {
  public:
    void OpenUrl(const std::string& url) override { openedUrls.push_back(url); }
    void ShareText(const std::string& text) override { sharedTexts.push_back(text); }
    void Vibrate(int milliseconds) override { vibrations.push_back(milliseconds); }
    bool IsNetworkReachable() const override { return networkReachable; }
    engine::ShadowQuality GetShadowQuality() const override { return shadowQuality; }
    void SetShadowQuality(engine::ShadowQuality quality) override { shadowQuality = quality; }

    std::vector<std::string> openedUrls;
    std::vector<std::string> sharedTexts;
    std::vector<int> vibrations;
    bool networkReachable = true;
    engine::ShadowQuality shadowQuality = engine::ShadowQuality::All;
};

// A fresh in-memory store and a fake platform, installed for as long as this lives.
class TestGameServices {
  public:
    TestGameServices() { GameServices::Install(*store, platform); }
    ~TestGameServices() { GameServices::Uninstall(); }
    TestGameServices(const TestGameServices&) = delete;
    TestGameServices& operator=(const TestGameServices&) = delete;

    std::unique_ptr<engine::KeyValueStore> store = engine::KeyValueStore::OpenInMemory();
    FakePlatform platform;
};

}  // namespace pawpair::testing
