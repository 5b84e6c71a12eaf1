/*
 * Exercises the pool through a headless world, following clones as they are handed out, taken
 * back, delayed, destroyed by others and reported on. The fixture registers one coin template
 * whose probes write each notification to a shared journal, and the tests compare that journal,
 * captured log lines and the pool's counts with what they expect. Pools are created on first use,
 * so a test that needs special settings applies them through CoinPool before it spawns.
 */
#include "game/framework/pool/simple_pool.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/backend/headless/headless_driver.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/resources/resources.h"

namespace pawpair::framework {
namespace {

using engine::GameObject;
using engine::LogLevel;
using engine::LogLine;
using engine::ScopedLogCapture;
using engine::Vector3;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr const char* kCoinPath = "Pooled/Coin";

// Shared by the probes of all tests, so the fixture's constructor clears it.
std::vector<std::string> journal;

// Writes "<label> OnSpawn" and "<label> OnDespawn".
class Probe : public engine::Component, public SpawnListener {
  public:
    explicit Probe(std::string label) : label_{std::move(label)} {}
    void OnSpawn() override { journal.push_back(label_ + " OnSpawn"); }
    void OnDespawn() override { journal.push_back(label_ + " OnDespawn"); }

  private:
    std::string label_;
};

class SimplePoolTest : public ::testing::Test {
  protected:
    SimplePoolTest() {
        journal.clear();
        engine::Resources::RegisterTemplate(kCoinPath, [] {
            auto coin = GameObject::Create("Coin");
            coin->AddComponent<Probe>("coin");
            // The second probe sits on a child, which lets a test tell SendMessage from
            // BroadcastMessage.
            coin->CreateChild("Sparkle").AddComponent<Probe>("sparkle");
            return coin;
        });
    }

    // Returns the registered pool after the first call, so settings made through it last for the
    // rest of the test.
    SimplePool& CoinPool() { return *SimplePool::GetPool(kCoinPath, 0, false); }
    // Dereferences the result, so it must not be used where the pool may refuse a clone.
    GameObject& SpawnCoin() { return *SimplePool::Spawn(kCoinPath); }

    engine::HeadlessDriver driver;
};

TEST_F(SimplePoolTest, NewClonesAreNamedAfterTheTemplateAndCounted) {
    GameObject& first = SpawnCoin();
    GameObject& second = SpawnCoin();
    EXPECT_EQ(first.name(), "Coin 1");
    EXPECT_EQ(second.name(), "Coin 2");
    EXPECT_EQ(CoinPool().Total(), 2);
    EXPECT_EQ(CoinPool().Cached(), 0);
    EXPECT_EQ(CoinPool().gameObject().name(), "Pooled/Coin Pool");
    EXPECT_TRUE(CoinPool().HasSpawned(first));
}

TEST_F(SimplePoolTest, ATakenBackCloneIsHandedOutAgainInItsNewPlace) {
    GameObject& coin = SpawnCoin();
    SimplePool::Despawn(&coin);
    EXPECT_FALSE(coin.activeSelf());
    EXPECT_EQ(coin.parent(), &CoinPool().gameObject());
    EXPECT_EQ(CoinPool().Cached(), 1);

    GameObject& shelf = driver.world().CreateObject("Shelf");
    GameObject* again =
        SimplePool::Spawn(kCoinPath, {1, 2, 3}, engine::Quaternion::Identity(), &shelf);
    // The cache held the coin, so the same object returns and Total stays at 1.
    EXPECT_EQ(again, &coin);
    EXPECT_TRUE(coin.activeInHierarchy());
    EXPECT_EQ(coin.parent(), &shelf);
    EXPECT_EQ(coin.transform().localPosition(), (Vector3{1, 2, 3}));
    EXPECT_EQ(CoinPool().Total(), 1);
    // The sparkle's probe is absent because the default notification reaches only the clone's own
    // components.
    EXPECT_THAT(journal, ElementsAre("coin OnSpawn", "coin OnDespawn", "coin OnSpawn"));
}

TEST_F(SimplePoolTest, TheNotificationTypeDecidesWhoHearsOfSpawnAndDespawn) {
    struct Case {
        NotificationType notification;
        std::vector<std::string> heard;
    };
    const Case cases[] = {
        {NotificationType::None, {}},
        {NotificationType::SendMessage, {"coin OnSpawn", "coin OnDespawn"}},
        {NotificationType::BroadcastMessage,
         {"coin OnSpawn", "sparkle OnSpawn", "coin OnDespawn", "sparkle OnDespawn"}},
    };
    // All cases share one pool. The first round makes the coin, and later rounds take the same one
    // from the cache.
    for (const Case& c : cases) {
        CoinPool().notification = c.notification;
        journal.clear();
        GameObject& coin = SpawnCoin();
        SimplePool::Despawn(&coin);
        EXPECT_EQ(journal, c.heard);
    }
}

TEST_F(SimplePoolTest, AFullPoolGivesNothingUntilACloneComesBack) {
    CoinPool().capacity = 1;
    GameObject& only = SpawnCoin();
    ScopedLogCapture log;
    EXPECT_EQ(SimplePool::Spawn(kCoinPath), nullptr);
    // Running out of capacity is an ordinary outcome and is not logged.
    EXPECT_THAT(log.Lines(), IsEmpty());
    SimplePool::Despawn(&only);
    EXPECT_EQ(SimplePool::Spawn(kCoinPath), &only);
}

TEST_F(SimplePoolTest, ADelayedTakeBackKeepsItsFirstDelay) {
    GameObject& coin = SpawnCoin();
    CoinPool().FastDespawn(&coin, 2);
    // Ignored, because the coin is already waiting with its 2 seconds.
    CoinPool().FastDespawn(&coin, 5);
    driver.RunSeconds(1.9);
    EXPECT_TRUE(CoinPool().HasSpawned(coin));
    // The total is now 2.05 seconds, past the first delay but well short of the 5 seconds asked
    // for second.
    driver.RunSeconds(0.15);
    EXPECT_FALSE(CoinPool().HasSpawned(coin));
    EXPECT_EQ(CoinPool().Cached(), 1);
}

TEST_F(SimplePoolTest, TakingACloneBackNowCancelsItsPendingDelay) {
    GameObject& coin = SpawnCoin();
    SimplePool::Despawn(&coin, 1);
    SimplePool::Despawn(&coin, 0);
    // The cache returns the coin just taken back, so a leftover one-second record would apply to
    // this new use.
    ASSERT_EQ(&SpawnCoin(), &coin);
    driver.RunSeconds(2);
    // Two seconds have passed. Had the old delay survived, the coin would have been taken back by
    // now.
    EXPECT_TRUE(CoinPool().HasSpawned(coin));
}

TEST_F(SimplePoolTest, ClonesDestroyedByOthersAreDroppedFromTheCacheAndThePendingList) {
    GameObject& waiting = SpawnCoin();
    SimplePool::Despawn(&waiting, 1);
    engine::Destroy(waiting);
    {
        ScopedLogCapture log;
        driver.RunSeconds(2);
        // The pending record of a destroyed clone is dropped silently, unlike a dead cache entry.
        EXPECT_THAT(log.Lines(), IsEmpty());
    }

    GameObject& cached = SpawnCoin();
    SimplePool::Despawn(&cached);
    engine::Destroy(cached);
    // A frame must end for the destroyed coin to be freed, which leaves an empty reference in the
    // cache.
    driver.Step();
    ScopedLogCapture log;
    GameObject& fresh = SpawnCoin();
    // Both earlier coins are gone but remain counted, so the next number is 3.
    EXPECT_EQ(fresh.name(), "Coin 3");
    EXPECT_THAT(log.Lines(), ElementsAre(LogLine{LogLevel::Error,
                                                 "The Pooled/Coin Pool pool "
                                                 "contained a null cache entry"}));
}

TEST_F(SimplePoolTest, TakeBacksThatCannotBeDoneAreReported) {
    GameObject& coin = SpawnCoin();
    GameObject& stranger = driver.world().CreateObject("Stranger");
    ScopedLogCapture log;
    SimplePool::Despawn(&stranger);
    // The static call ignores an empty reference, while FastDespawn below warns about it, so only
    // three lines are expected.
    SimplePool::Despawn(nullptr);
    CoinPool().FastDespawn(nullptr, 0);
    SimplePool::Despawn(&coin);
    CoinPool().FastDespawn(&coin, 0);  // already back
    EXPECT_THAT(
        log.Lines(),
        ElementsAre(LogLine{LogLevel::Error,
                            "Attempting to despawn Stranger, but failed to find pool for it!"},
                    LogLine{LogLevel::Warning, "Attempting to despawn a null clone"},
                    LogLine{LogLevel::Warning,
                            "SimplePool::FastDespawn : cannot despawn Coin 1, which the "
                            "Pooled/Coin Pool pool has not "
                            "handed out"}));
    // The second take-back was refused, so the coin is in the cache once and cannot be handed to
    // two callers.
    EXPECT_EQ(CoinPool().Cached(), 1);
}

TEST_F(SimplePoolTest, APathWithoutATemplateHasNoPool) {
    ScopedLogCapture log;
    EXPECT_EQ(SimplePool::GetPool("Pooled/Missing", 0, false), nullptr);
    EXPECT_EQ(SimplePool::Spawn("Pooled/Missing"), nullptr);
    const LogLine missing{LogLevel::Error, "SimplePool::GetPool cannot load prefab Pooled/Missing"};
    // A failed load registers nothing, so the second call tries again and logs the same error.
    EXPECT_THAT(log.Lines(), ElementsAre(missing, missing));

    ScopedLogCapture spawnLog;
    // A pool added by hand has no prefab until someone sets it, and spawning from it gives null.
    EXPECT_EQ(driver.world()
                  .CreateObject("Hand-made")
                  .AddComponent<SimplePool>()
                  .FastSpawn({}, {}, nullptr),
              nullptr);
    EXPECT_THAT(spawnLog.Lines(),
                ElementsAre(LogLine{LogLevel::Error, "Attempting to spawn null"}));
}

TEST_F(SimplePoolTest, APersistentPoolPreloadsAndSurvivesSceneLoads) {
    SimplePool* pool = SimplePool::GetPool(kCoinPath, 3, true);
    EXPECT_EQ(pool->Total(), 3);
    EXPECT_EQ(pool->Cached(), 3);
    // Preloaded clones have not been handed out, so no probe has heard OnSpawn.
    EXPECT_THAT(journal, IsEmpty());
    // The path is registered already, so the preload of 5 is ignored and Total stays at 3.
    EXPECT_EQ(SimplePool::GetPool(kCoinPath, 5, false), pool);
    EXPECT_EQ(pool->Total(), 3);

    driver.world().LoadScene(std::make_unique<engine::Scene>("Next"));
    EXPECT_EQ(SimplePool::GetPool(kCoinPath, 0, false), pool);
    // The cache is used from its end, so the clone preloaded last comes out first.
    EXPECT_EQ(SpawnCoin().name(), "Coin 3");
}

TEST_F(SimplePoolTest, APoolMadeAgainAfterDestroyPoolStaysRegistered) {
    SimplePool* old = &CoinPool();
    SimplePool::DestroyPool(kCoinPath);
    SimplePool* replacement = &CoinPool();
    // The old pool is not freed until the frame ends, so the two addresses cannot coincide.
    EXPECT_NE(replacement, old);
    driver.Step();  // the old pool's object goes now
    // The old pool's OnDestroy has run by now and must have left the replacement's entry for the
    // same path alone.
    EXPECT_EQ(&CoinPool(), replacement);
}

TEST_F(SimplePoolTest, EachWorldFindsOnlyItsOwnPools) {
    SimplePool* outer = &CoinPool();
    GameObject& outerCoin = SpawnCoin();
    {
        // The inner driver's world is the current one until this block ends, so the static
        // operations use its registry.
        engine::HeadlessDriver inner;
        SimplePool* innerPool = &CoinPool();
        EXPECT_NE(innerPool, outer);
        EXPECT_EQ(innerPool->Total(), 0);
        ScopedLogCapture log;
        // The outer pool still lists this coin, but only the inner world's pools are searched.
        SimplePool::Despawn(&outerCoin);
        EXPECT_THAT(log.Lines(), ElementsAre(LogLine{LogLevel::Error,
                                                     "Attempting to despawn Coin 1, but "
                                                     "failed to find pool for it!"}));
    }
    // With the inner driver gone, the outer world is current again and its pool is unchanged.
    EXPECT_EQ(&CoinPool(), outer);
    EXPECT_TRUE(outer->HasSpawned(outerCoin));
}

}  // namespace
}  // namespace pawpair::framework
