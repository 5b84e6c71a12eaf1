#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/store/key_value_store.h"

namespace {

using pawpair::engine::KeyValueStore;
namespace fs = std::filesystem;

// A store in a fresh folder of its own, removed when the benchmark ends.
struct BenchStore {
    explicit BenchStore(const std::string& name)
        : folder{fs::temp_directory_path() /
                 ("pawpair-bench-" + std::to_string(::getpid()) + "-" + name)} {
        fs::remove_all(folder);
        store = KeyValueStore::Open(folder / "prefs.sqlite");
    }
    ~BenchStore() {
        store.reset();
        fs::remove_all(folder);
    }
    fs::path folder;
    std::unique_ptr<KeyValueStore> store;
};

void SetInt(benchmark::State& state) {
    BenchStore bench{"set"};
    int32_t coins = 0;
    for (auto _ : state) {
        bench.store->SetInt("COIN", ++coins);
    }
}
BENCHMARK(SetInt);

void GetInt(benchmark::State& state) {
    BenchStore bench{"get"};
    for (int32_t index = 0; index < 100; ++index) {
        bench.store->SetInt("KEY_" + std::to_string(index), index);
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(bench.store->GetInt("KEY_42", 0));
    }
}
BENCHMARK(GetInt);

// What the game pays when it pauses: the writes of a level, then a Save that syncs to the disk.
void SaveAfterALevelOfWrites(benchmark::State& state) {
    BenchStore bench{"save"};
    int32_t level = 0;
    for (auto _ : state) {
        for (int32_t write = 0; write < 20; ++write) {
            bench.store->SetInt("LEVEL0", ++level);
        }
        benchmark::DoNotOptimize(bench.store->Save());
    }
}
BENCHMARK(SaveAfterALevelOfWrites)->Unit(benchmark::kMillisecond);

}  // namespace
