#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/sdk/ads/rewarded_video_sdk.h"
#include "engine/sdk/analytics/analytics_sdk.h"
#include "game/common/game_services_test_support.h"
#include "game/services/ads/ads_center.h"

namespace pawpair::testing {

// Runs `report` on a thread of its own and waits for it, as a real SDK reports. The web build has
// no threads: there it runs at once, as the web's SDKs report from the page's own thread.
template <class Report>
void FromSdkThread(Report report) {
#ifdef __EMSCRIPTEN__
    report();
#else
    std::thread sdkThread{std::move(report)};
    sdkThread.join();
#endif
}

// A rewarded-video SDK that the test drives by hand. Every event it reports comes from a thread
// of its own, as a real SDK's do. Loads end only when the test says so, unless `failEveryLoad`.
class FakeRewardedVideoSdk final : public engine::RewardedVideoSdk {
  public:
    void Initialize(const std::string& appId) override { initializedWith.push_back(appId); }
    void Subscribe(engine::RewardedVideoEvents events) override { subscribed = std::move(events); }
    void LoadAd(const engine::AdRequest&, const std::string&) override {
        loadFrames.push_back(engine::World::Current().clock().frameCount);
        if (throwOnLoad) {
            throw std::runtime_error{"the SDK refused the request"};
        }
        loading = true;
        if (failEveryLoad) {
            FailLoad("No fill");
        }
    }
    bool IsLoaded() const override { return loaded; }
    void Show() override {
        if (!loaded) {
            return;
        }
        loaded = false;
        ++shows;
        FromSdkThread([this] {
            Fire(subscribed.opening);
            Fire(subscribed.started);
        });
    }

    void FinishLoad() {
        loading = false;
        loaded = true;
        FromSdkThread([this] { Fire(subscribed.loaded); });
    }
    void FailLoad(std::string message) {
        loading = false;
        FromSdkThread([this, message] {
            if (subscribed.failedToLoad) {
                subscribed.failedToLoad(message);
            }
        });
    }
    void Reward() {
        FromSdkThread([this] { Fire(subscribed.rewarded); });
    }
    void Close() {
        FromSdkThread([this] { Fire(subscribed.closed); });
    }

    engine::RewardedVideoEvents subscribed;
    std::vector<std::string> initializedWith;
    // The frame of every LoadAd.
    std::vector<uint64_t> loadFrames;
    bool loading = false;
    bool loaded = false;
    int shows = 0;
    bool failEveryLoad = false;
    bool throwOnLoad = false;

  private:
    static void Fire(const std::function<void()>& event) {
        if (event) {
            event();
        }
    }
};

// Every event sent to the event-analytics SDK, in order.
class RecordedEvents final : public engine::EventAnalyticsSdk {
  public:
    struct Event {
        std::string name;
        engine::EventParameters parameters;
        bool operator==(const Event&) const = default;
    };

    void LogEvent(const std::string& name, const engine::EventParameters& parameters) override {
        events.push_back({name, parameters});
    }
    void Flush() override {}

    std::vector<Event> events;
};

// A world of its own with the fake SDK and the recorder installed; Media is not initialised yet.
struct AdsWorld {
    uint64_t frame() { return services.world().clock().frameCount; }

    // Steps until the SDK has been asked for `count` loads in all; the frame of the last, or 0
    // when they had not come within `limit` frames.
    uint64_t StepUntilLoads(size_t count, int limit) {
        for (int frames = 0; frames < limit; ++frames) {
            services.driver.Step();
            if (sdk.loadFrames.size() >= count) {
                return frame();
            }
        }
        return 0;
    }

    // An AdsCenter on an object of its own in the active scene, as a scene entered would make.
    AdsCenter& AddCenter() {
        auto root = engine::GameObject::Create("AdsCenter");
        auto& made = root->AddComponent<AdsCenter>();
        services.world().activeScene().AddRoot(std::move(root));
        return made;
    }

    TestGameServices services;
    FakeRewardedVideoSdk& sdk =
        services.runServices().Install(std::make_unique<FakeRewardedVideoSdk>());
    RecordedEvents& analytics = services.runServices().Install(std::make_unique<RecordedEvents>());
};

}  // namespace pawpair::testing
