#pragma once

#include <string>
#include <utility>

#include "engine/sdk/ads/rewarded_video_sdk.h"

namespace pawpair::testing {

// A video SDK whose one video loads at once when `fill` is set and ends when the test says, all on
// the calling thread.
class ScriptedVideo final : public engine::RewardedVideoSdk {
  public:
    void Initialize(const std::string&) override {}
    void Subscribe(engine::RewardedVideoEvents subscribed) override {
        events = std::move(subscribed);
    }
    void LoadAd(const engine::AdRequest&, const std::string&) override {
        if (fill && events.loaded) {
            loaded = true;
            events.loaded();
        }
    }
    bool IsLoaded() const override { return loaded; }
    void Show() override {
        if (loaded) {
            loaded = false;
            ++shows;
            if (events.opening) {
                events.opening();
            }
        }
    }
    // The video ran to its end; it stays on the screen until Close.
    void Reward() {
        if (events.rewarded) {
            events.rewarded();
        }
    }
    void Close() {
        if (events.closed) {
            events.closed();
        }
    }
    void End(bool watched) {
        if (watched) {
            Reward();
        }
        Close();
    }

    bool fill = true;
    bool loaded = false;
    int shows = 0;
    engine::RewardedVideoEvents events;
};

}  // namespace pawpair::testing
