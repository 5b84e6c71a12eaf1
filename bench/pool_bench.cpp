// What the object pool saves: handing a cached clone out and back against making and destroying a
// fresh one, and the per-frame cost of counting down pending delayed take-backs.
#include <benchmark/benchmark.h>

#include "engine/backend/headless/headless_driver.h"
#include "engine/resources/resources.h"
#include "game/framework/pool/simple_pool.h"

namespace pawpair::framework {
namespace {

using engine::GameObject;

constexpr const char* kPath = "Bench/Coin";

struct Spin : engine::Component {};

void RegisterCoin() {
    engine::Resources::RegisterTemplate(kPath, [] {
        auto coin = GameObject::Create("Coin");
        coin->AddComponent<Spin>();
        coin->CreateChild("Shine").AddComponent<Spin>();
        return coin;
    });
}

void BM_SpawnAndDespawnFromThePool(benchmark::State& state) {
    RegisterCoin();
    engine::HeadlessDriver driver;
    SimplePool::Despawn(SimplePool::Spawn(kPath));  // one clone cached
    for (auto _ : state) {
        GameObject* coin = SimplePool::Spawn(kPath);
        SimplePool::Despawn(coin);
    }
}
BENCHMARK(BM_SpawnAndDespawnFromThePool);

void BM_InstantiateAndDestroyEachTime(benchmark::State& state) {
    RegisterCoin();
    engine::HeadlessDriver driver;
    const engine::Template& coin = *engine::Resources::LoadTemplate(kPath);
    for (auto _ : state) {
        engine::Destroy(*engine::Instantiate(coin));
        driver.Step();
    }
}
BENCHMARK(BM_InstantiateAndDestroyEachTime);

// Frames in which `range(0)` clones wait for a take-back far away; a frame also updates the
// world, which the baseline of 0 shows.
void BM_FrameWithPendingTakeBacks(benchmark::State& state) {
    RegisterCoin();
    engine::HeadlessDriver driver;
    SimplePool& pool = *SimplePool::GetPool(kPath, 0, false);
    for (int64_t i = 0; i < state.range(0); ++i) {
        pool.FastDespawn(pool.FastSpawn({}, {}, nullptr), 1e9f);
    }
    for (auto _ : state) {
        driver.Step();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FrameWithPendingTakeBacks)->Arg(0)->Arg(100)->Arg(1000);

}  // namespace
}  // namespace pawpair::framework
