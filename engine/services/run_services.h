#pragma once

#include <cassert>
#include <concepts>
#include <memory>
#include <utility>
#include <vector>

#include "engine/platform/platform.h"
#include "engine/sdk/ads/rewarded_video_sdk.h"
#include "engine/sdk/analytics/analytics_sdk.h"
#include "engine/sdk/social/social_sdk.h"
#include "engine/store/key_value_store.h"

namespace pawpair::engine {

class World;

// What one run of the game stands on: the persistent key-value store, the device platform, the
// event-analytics SDK, the engine's analytics service, the rewarded-video SDK and the social SDK.
// It is a service of the World (world.Service<RunServices>()), so it is destroyed after the
// world's scenes and every component can still reach it while it is torn down, and a later world
// starts with nothing of an earlier one's.
//
// The app opens or makes each service and installs it before the first scene loads; tests install
// fakes. An installed object is owned here until the world ends and fills every slot whose
// interface it implements (one JsonLinesAnalytics serves both analytics slots). A slot nothing was
// installed in reads as null. Main thread only.
//   auto& services = world.Service<RunServices>();
//   services.Install(KeyValueStore::Open(KeyValueStore::DefaultPath()));
//   services.Install(std::make_unique<DesktopPlatform>());
class RunServices {
  public:
    explicit RunServices(World& world);
    ~RunServices();
    RunServices(const RunServices&) = delete;
    RunServices& operator=(const RunServices&) = delete;

    // Installing in a filled slot is a programming error; the object it held stays alive until the
    // world ends, so that nobody who reached it is left holding a freed one.
    template <class Service>
    Service& Install(std::unique_ptr<Service> service);

    KeyValueStore* store() const { return store_; }
    Platform* platform() const { return platform_; }
    EventAnalyticsSdk* eventAnalytics() const { return eventAnalytics_; }
    AnalyticsService* analytics() const { return analytics_; }
    RewardedVideoSdk* rewardedVideo() const { return rewardedVideo_; }
    SocialSdk* social() const { return social_; }

  private:
    struct Owned {
        virtual ~Owned() = default;
    };
    template <class Service>
    struct Holder final : Owned {
        explicit Holder(std::unique_ptr<Service> held) : service{std::move(held)} {}
        std::unique_ptr<Service> service;
    };

    template <class Interface, class Service>
    void Fill(Interface*& slot, Service& service);

    // In the order installed; destroyed newest first.
    std::vector<std::unique_ptr<Owned>> owned_;
    KeyValueStore* store_ = nullptr;
    Platform* platform_ = nullptr;
    EventAnalyticsSdk* eventAnalytics_ = nullptr;
    AnalyticsService* analytics_ = nullptr;
    RewardedVideoSdk* rewardedVideo_ = nullptr;
    SocialSdk* social_ = nullptr;
};

template <class Interface, class Service>
void RunServices::Fill(Interface*& slot, Service& service) {
    if constexpr (std::derived_from<Service, Interface>) {
        assert(slot == nullptr && "a service of this kind is already installed");
        slot = &service;
    }
}

template <class Service>
Service& RunServices::Install(std::unique_ptr<Service> service) {
    static_assert(
        std::derived_from<Service, KeyValueStore> || std::derived_from<Service, Platform> ||
            std::derived_from<Service, EventAnalyticsSdk> ||
            std::derived_from<Service, AnalyticsService> ||
            std::derived_from<Service, RewardedVideoSdk> || std::derived_from<Service, SocialSdk>,
        "not a service of the run");
    assert(service != nullptr);
    Service& installed = *service;
    Fill(store_, installed);
    Fill(platform_, installed);
    Fill(eventAnalytics_, installed);
    Fill(analytics_, installed);
    Fill(rewardedVideo_, installed);
    Fill(social_, installed);
    owned_.push_back(std::make_unique<Holder<Service>>(std::move(service)));
    return installed;
}

}  // namespace pawpair::engine
