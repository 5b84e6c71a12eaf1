#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/backend/headless/headless_driver.h"
#include "engine/core/world.h"
#include "engine/platform/platform.h"
#include "engine/services/run_services.h"
#include "engine/store/key_value_store.h"
#include "game/common/game_services.h"

namespace pawpair::testing {

// Records what the game asked of the device instead of doing it.
class FakePlatform : public engine::Platform {
  public:
    void OpenUrl(const std::string& url) override { openedUrls.push_back(url); }
    void ShareText(const std::string& text) override { sharedTexts.push_back(text); }
    void Share(const engine::ShareRequest& request) override {
        shares.push_back(request);
        ShareText(request.text);
    }
    void Vibrate(int milliseconds) override { vibrations.push_back(milliseconds); }
    bool IsNetworkReachable() const override { return networkReachable; }
    engine::ShadowQuality GetShadowQuality() const override { return shadowQuality; }
    void SetShadowQuality(engine::ShadowQuality quality) override { shadowQuality = quality; }
    engine::DateTimeOffset Now() const override { return now; }

    std::vector<std::string> openedUrls;
    std::vector<std::string> sharedTexts;
    std::vector<engine::ShareRequest> shares;
    std::vector<int> vibrations;
    bool networkReachable = true;
    engine::ShadowQuality shadowQuality = engine::ShadowQuality::All;
    // The wall clock stands still until a test sets it.
    engine::DateTimeOffset now{*engine::ParseRoundTrip("2026-12-24T18:00:00.0000000+01:00")};
};

// A headless world of its own with a fresh in-memory store (or the store given) and a fake
// platform installed in its services; tests step frames through `driver`. The world is current
// until a newer one is made, and a newer world has none of these services.
class TestGameServices {
  public:
    TestGameServices() : TestGameServices(engine::KeyValueStore::OpenInMemory()) {}
    explicit TestGameServices(std::unique_ptr<engine::KeyValueStore> opened)
        : store{&runServices().Install(std::move(opened))} {}
    TestGameServices(const TestGameServices&) = delete;
    TestGameServices& operator=(const TestGameServices&) = delete;

    engine::World& world() { return driver.world(); }
    engine::RunServices& runServices() { return world().Service<engine::RunServices>(); }

    engine::HeadlessDriver driver;
    // Owned by the world's services.
    engine::KeyValueStore* const store;
    FakePlatform& platform = runServices().Install(std::make_unique<FakePlatform>());
};

}  // namespace pawpair::testing
