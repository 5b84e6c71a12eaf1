/*
 * Checks that what belongs to one world ends with it, and in which order. The first test runs two
 * worlds in turn: the first stores a value, subscribes listeners and spawns from a pool, and the
 * second must meet none of that. The second test lets destructors write to a shared journal, whose
 * order shows whether the platform was still there when an object using it ended.
 */
#include "game/common/game_services.h"

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/resources/resources.h"
#include "engine/services/run_services.h"
#include "game/common/game_services_test_support.h"
#include "game/common/prefs_store.h"
#include "game/framework/event_dispatcher.h"
#include "game/framework/pool/simple_pool.h"

namespace pawpair {
namespace {

using framework::EventDispatcher;
using framework::SimplePool;

constexpr const char* kCoinPath = "Worlds/Coin";

void RegisterCoin() {
    engine::Resources::RegisterTemplate(kCoinPath,
                                        [] { return engine::GameObject::Create("Coin"); });
}

// Hears coin changes and, like a view, stops hearing them when it is disabled.
class CoinLabel : public engine::Component {
  public:
    // Assigned just after AddComponent; OnEnable only subscribes, so the pointer is first needed
    // when an event arrives.
    std::vector<std::string>* heard = nullptr;

  protected:
    void OnEnable() override {
        EventDispatcher::Instance().AddListener(EventType::COIN_CHANED, this, &CoinLabel::OnCoins,
                                                0);
    }
    void OnDisable() override {
        EventDispatcher::Instance().RemoveListener(EventType::COIN_CHANED, this,
                                                   &CoinLabel::OnCoins);
    }

  private:
    void OnCoins(EventType, const std::any&) { heard->push_back("label"); }
};

// Never unsubscribes, and outlives the world it subscribed in.
struct Bystander {
    std::vector<std::string>* heard;
    void OnCoins(EventType, const std::any&) { heard->push_back("bystander"); }
};

TEST(WorldsInTurn, ShareNoStoreListenersOrPools) {
    std::vector<std::string> heard;
    // Declared outside the block, like the list it writes to, so a subscription left behind would
    // still point at a live object.
    Bystander bystander{&heard};
    {
        testing::TestGameServices first;
        RegisterCoin();
        PrefsStore::SetInt("COIN", 7);
        EventDispatcher::Instance().AddListener(EventType::COIN_CHANED, &bystander,
                                                &Bystander::OnCoins, 0);
        first.world().CreateObject("Coins").AddComponent<CoinLabel>().heard = &heard;
        ASSERT_NE(SimplePool::GetPool(kCoinPath, 0, true), nullptr);
        ASSERT_NE(SimplePool::Spawn(kCoinPath), nullptr);
        EventDispatcher::Instance().Dispatch(EventType::COIN_CHANED, 7);
        // The label is heard first although the bystander subscribed before it with the same last
        // argument, 0.
        EXPECT_EQ(heard, (std::vector<std::string>{"label", "bystander"}));
        heard.clear();
        // The label unsubscribes while this world ends.
    }

    testing::TestGameServices second;
    RegisterCoin();
    EXPECT_FALSE(PrefsStore::HasKey("COIN"));
    // A subscription surviving from the first world would add "bystander" to the emptied list.
    EventDispatcher::Instance().Dispatch(EventType::COIN_CHANED, 1);
    EXPECT_TRUE(heard.empty());
    SimplePool* pool = SimplePool::GetPool(kCoinPath, 0, false);
    ASSERT_NE(pool, nullptr);
    // The first world spawned a coin from the same path, so a total of 0 shows a new pool, not the
    // old one.
    EXPECT_EQ(pool->Total(), 0);
    EXPECT_EQ(second.world().FindObjectOfType<SimplePool>(), pool);

    // A world with nothing installed still provides RunServices, holding null pointers for both
    // services.
    engine::World bare;
    EXPECT_EQ(bare.Service<engine::RunServices>().store(), nullptr);
    EXPECT_EQ(bare.Service<engine::RunServices>().platform(), nullptr);
}

// A platform that notes when it ends.
class EndingPlatform final : public testing::FakePlatform {
  public:
    // Keeps a reference, so the journal must outlive the platform, whose destructor writes to it.
    explicit EndingPlatform(std::vector<std::string>& journal) : journal_{journal} {}
    ~EndingPlatform() override { journal_.push_back("platform"); }

  private:
    std::vector<std::string>& journal_;
};

// A per-world object over the run's services, taking them as the ads' registry does.
struct PlatformUser {
    // Takes the services while it is itself being constructed, so its own creation starts before
    // theirs can be requested through it.
    explicit PlatformUser(engine::World& world) : run{GameServices::Of(world)} {}
    ~PlatformUser() {
        if (journal != nullptr) {
            // Reads through the reference during destruction, which is valid only if the run's
            // services are still alive then.
            journal->push_back(run.platform() != nullptr ? "user, platform there" : "user");
        }
    }
    const engine::RunServices& run;
    std::vector<std::string>* journal = nullptr;
};

TEST(RunServicesOrder, OutliveAWorldObjectThatTookThemThoughItWasMadeFirst) {
    std::vector<std::string> journal;  // outlives the world
    {
        engine::World world;
        // Creates the user before a platform is installed; the one installed next is seen through
        // the same reference.
        world.Service<PlatformUser>().journal = &journal;
        GameServices::Of(world).Install(std::make_unique<EndingPlatform>(journal));
        EXPECT_EQ(GameServices::Current(), &world.Service<PlatformUser>().run);
    }
    // The user's line must come first and mention the platform; the reverse order would mean that
    // the platform ended under its user.
    EXPECT_EQ(journal, (std::vector<std::string>{"user, platform there", "platform"}));
}

}  // namespace
}  // namespace pawpair
