/*
 * Measures the CPU cost of dispatching an event to 1, 8 or 64 listeners, and of turning a 160-cell
 * board into text and back. Both dispatch benchmarks create a world, register their listeners with
 * the dispatcher, then time nothing but Dispatch; they differ in whether the listeners are plain
 * structs or components. The two board benchmarks share one input array.
 */
#include <benchmark/benchmark.h>

#include <any>
#include <cstdint>
#include <vector>

#include "engine/core/world.h"
#include "game/common/event_type.h"
#include "game/common/stored_int_array.h"
#include "game/framework/event_dispatcher.h"

namespace {

using pawpair::EventType;
using pawpair::framework::EventDispatcher;

struct Counter {
    int64_t calls = 0;
    void OnEvent(EventType, const std::any&) { ++calls; }
};

// One dispatch copies the key's listener list, then calls each listener.
void BM_DispatchToListeners(benchmark::State& state) {
    pawpair::engine::World world;
    EventDispatcher& dispatcher = EventDispatcher::Instance();
    // Sized once and never grown, because AddListener is given the address of each element and a
    // reallocation would leave those pointers dangling.
    std::vector<Counter> counters(static_cast<std::size_t>(state.range(0)));
    for (Counter& counter : counters) {
        dispatcher.AddListener(EventType::COIN_CHANED, &counter, &Counter::OnEvent, 0);
    }
    const std::any coins = 150;
    for (auto _ : state) {
        dispatcher.Dispatch(EventType::COIN_CHANED, coins);
    }
    benchmark::DoNotOptimize(counters.front().calls);
    // Items are listener calls, not dispatches: 1,000 iterations with 64 listeners count as
    // 64,000.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_DispatchToListeners)->Arg(1)->Arg(8)->Arg(64);

// The game's listeners are components, which a binding observes so that a freed one is skipped.
struct CountingComponent : pawpair::engine::Component {
    int64_t calls = 0;
    void OnEvent(EventType, const std::any&) { ++calls; }
};

void BM_DispatchToComponents(benchmark::State& state) {
    pawpair::engine::World world;
    EventDispatcher& dispatcher = EventDispatcher::Instance();
    CountingComponent* first = nullptr;
    for (int64_t i = 0; i < state.range(0); ++i) {
        auto& counter = world.CreateObject("Counter").AddComponent<CountingComponent>();
        dispatcher.AddListener(EventType::COIN_CHANED, &counter, &CountingComponent::OnEvent, 0);
        // Keeps the first component for the read after the loop, which needs at least one
        // listener; the smallest argument is 1.
        first = first != nullptr ? first : &counter;
    }
    const std::any coins = 150;
    for (auto _ : state) {
        dispatcher.Dispatch(EventType::COIN_CHANED, coins);
    }
    benchmark::DoNotOptimize(first->calls);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_DispatchToComponents)->Arg(1)->Arg(8)->Arg(64);

// An array the size of a large board with its border ring.
std::vector<int32_t> Board() {
    std::vector<int32_t> cells(160);
    for (std::size_t cell = 0; cell < cells.size(); ++cell) {
        // Values run from 0 to 32 and start over: cell 32 holds 32, cell 33 holds 0 and the last,
        // cell 159, holds 27.
        cells[cell] = static_cast<int32_t>(cell % 33);
    }
    return cells;
}

void BM_EncodeBoard(benchmark::State& state) {
    const std::vector<int32_t> board = Board();
    for (auto _ : state) {
        benchmark::DoNotOptimize(pawpair::StoredIntArray::Encode(board));
    }
}
BENCHMARK(BM_EncodeBoard);

void BM_DecodeBoard(benchmark::State& state) {
    // Encoded once before the loop, so the timing covers decoding alone.
    const std::string text = pawpair::StoredIntArray::Encode(Board());
    for (auto _ : state) {
        benchmark::DoNotOptimize(pawpair::StoredIntArray::Decode(text, "MATRIX0"));
    }
}
BENCHMARK(BM_DecodeBoard);

}  // namespace
