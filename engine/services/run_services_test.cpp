/*
 * Checks which slots an installed object fills and when installed objects are destroyed. The fakes
 * note their calls and destruction in a shared journal, whose order shows that components are torn
 * down while the services still exist.
 */
#include "engine/services/run_services.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/backend/headless/headless_driver.h"
#include "engine/core/world.h"

namespace pawpair::engine {
namespace {

// Global because the entries that matter are written by destructors and must outlast the world.
std::vector<std::string> journal;

// One object behind both analytics interfaces, as the local implementation is.
class BothAnalytics final : public EventAnalyticsSdk, public AnalyticsService {
  public:
    ~BothAnalytics() override { journal.push_back("analytics gone"); }
    void LogEvent(const std::string& name, const EventParameters&) override {
        journal.push_back("sdk " + name);
    }
    void Flush() override {}
    void CustomEvent(const std::string& name, const EventParameters&) override {
        journal.push_back("engine " + name);
    }
};

// Saves a key when its object is torn down, as a profile saving at quit does.
class SavesOnDestroy : public Component {
  protected:
    void OnDestroy() override {
        // Dereferences the store unchecked, so this relies on the services outliving the
        // component.
        World::Current().Service<RunServices>().store()->SetInt("SAVED_AT_EXIT", 1);
        journal.push_back("component saved");
    }
};

TEST(RunServices, AnObjectFillsEverySlotItServesAndAFreshWorldHasNone) {
    HeadlessDriver driver;
    auto& services = driver.world().Service<RunServices>();
    EXPECT_EQ(services.store(), nullptr);
    EXPECT_EQ(services.analytics(), nullptr);

    KeyValueStore& store = services.Install(KeyValueStore::OpenInMemory());
    // One Install fills two slots. They hold pointers to different bases of the same object, and
    // the comparisons below convert `&analytics` to each.
    BothAnalytics& analytics = services.Install(std::make_unique<BothAnalytics>());
    EXPECT_EQ(services.store(), &store);
    EXPECT_EQ(services.eventAnalytics(), &analytics);
    EXPECT_EQ(services.analytics(), &analytics);
    EXPECT_EQ(services.platform(), nullptr);
    EXPECT_EQ(services.rewardedVideo(), nullptr);
    EXPECT_EQ(services.social(), nullptr);
}

TEST(RunServices, OutliveTheScenesAndEndWithTheWorld) {
    // The analytics object of another test writes to the same journal when its world ends, so old
    // entries must go first.
    journal.clear();
    {
        HeadlessDriver driver;
        auto& services = driver.world().Service<RunServices>();
        services.Install(KeyValueStore::OpenInMemory());
        services.Install(std::make_unique<BothAnalytics>());
        driver.world().CreateObject("Profile").AddComponent<SavesOnDestroy>();
        driver.Step();
        // The last entry before the driver leaves scope; whatever follows it comes from the
        // teardown.
        journal.push_back("world ends");
    }
    // Read after the scope, when the world is gone. "component saved" before "analytics gone" is
    // the point: the scenes end first, then the services.
    EXPECT_EQ(journal,
              (std::vector<std::string>{"world ends", "component saved", "analytics gone"}));
}

}  // namespace
}  // namespace pawpair::engine
