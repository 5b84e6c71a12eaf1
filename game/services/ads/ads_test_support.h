#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/world.h"
#include "engine/sdk/ads/rewarded_video_sdk.h"
#include "engine/sdk/analytics/analytics_sdk.h"

namespace pawpair::testing {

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
            subscribed.opening();
            subscribed.started();
        });
    }

    void FinishLoad() {
        loading = false;
        loaded = true;
        FromSdkThread([this] { subscribed.loaded(); });
    }
    void FailLoad(std::string message) {
        loading = false;
        FromSdkThread([this, message] { subscribed.failedToLoad(message); });
    }
    void Reward() {
        FromSdkThread([this] { subscribed.rewarded(); });
    }
    void Close() {
        FromSdkThread([this] { subscribed.closed(); });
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
    template <class Report>
    static void FromSdkThread(Report report) {
        std::thread sdkThread{std::move(report)};
        sdkThread.join();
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

}  // namespace pawpair::testing
