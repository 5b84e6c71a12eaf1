/*
 * Checks the order, matching, reentrancy, pausing and lifetime rules of PriorityEventDispatcher,
 * chiefly through the game's EventDispatcher. Probes append their names to a shared vector of
 * calls, so a test compares that vector with the expected sequence instead of inspecting the
 * dispatcher's lists. The fixture supplies a driver, the current dispatcher and helpers that
 * register a probe or collect the calls of one dispatch. Tests outside the fixture build their own
 * worlds or dispatchers, to show that listeners and the paused state are not shared between
 * instances.
 */
#include "game/framework/priority_event_dispatcher.h"

#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/backend/headless/headless_driver.h"
#include "engine/core/log.h"
#include "engine/core/random_streams.h"
#include "engine/core/world.h"
#include "game/framework/event_dispatcher.h"

namespace pawpair::framework {
namespace {

using engine::LogLevel;
using engine::ScopedLogCapture;
using Handler = EventDispatcher::Handler;

// A listener that records its calls and may act on the dispatcher while it is being called.
struct Probe {
    std::string name;
    // Not owned: the vector has to outlive every dispatch that can reach this probe.
    std::vector<std::string>* calls;
    // Does nothing by default, so a probe without a special role only records.
    std::function<void()> whenCalled = [] {};

    void OnEvent(EventType, const std::any&) {
        // Recorded before whenCalled runs, so the name is kept even when that throws, and it
        // precedes the names added by a nested dispatch.
        calls->push_back(name);
        whenCalled();
    }
    // Has the same signature as OnEvent, so that two bindings can differ in their method alone.
    void OnOtherEvent(EventType, const std::any&) { calls->push_back(name + " (other)"); }
};

class EventDispatcherTest : public ::testing::Test {
  protected:
    void Listen(Probe& probe, int32_t priority = 0, EventType key = EventType::DO_PAIR) {
        dispatcher.AddListener(key, &probe, &Probe::OnEvent, priority);
    }
    // Clears the record first, so the result holds the calls of this dispatch only. The data
    // passed is an empty std::any.
    std::vector<std::string> DispatchAndCollect(EventType key = EventType::DO_PAIR) {
        calls.clear();
        dispatcher.Dispatch(key, {});
        return calls;
    }

    // Declared before `dispatcher` because members are initialised in this order and Instance()
    // picks the dispatcher of the world that is current at that moment.
    engine::HeadlessDriver driver;
    EventDispatcher& dispatcher = EventDispatcher::Instance();
    std::vector<std::string> calls;
};

using Calls = std::vector<std::string>;

// A, B and C share priority 0 and are called in reverse order of registration; -3 and 3 put the
// other two at the ends wherever they were registered.
TEST_F(EventDispatcherTest, CallsLowestPriorityFirstAndTheLatestOfEqualOnesFirst) {
    Probe a{"A", &calls}, b{"B", &calls}, c{"C", &calls}, low{"low", &calls}, high{"high", &calls};
    Listen(a);
    Listen(high, 3);
    Listen(b);
    Listen(low, -3);
    Listen(c);
    EXPECT_EQ(DispatchAndCollect(), (Calls{"low", "C", "B", "A", "high"}));
    // A key without listeners is a valid dispatch that calls nothing.
    EXPECT_EQ(DispatchAndCollect(EventType::DO_PAIR_FIRST), Calls{});
}

TEST_F(EventDispatcherTest, PassesTheKeyAndTheDataToEachHandler) {
    struct CoinView {
        std::vector<std::pair<EventType, int>> seen;
        void OnCoins(EventType key, const std::any& data) {
            // any_cast throws unless the data holds exactly an int, so this checks the type as
            // well as the value.
            seen.emplace_back(key, std::any_cast<int>(data));
        }
    } view;
    dispatcher.AddListener(EventType::COIN_CHANED, &view, &CoinView::OnCoins, 0);
    dispatcher.Dispatch(EventType::COIN_CHANED, 150);
    EXPECT_EQ(view.seen, (std::vector<std::pair<EventType, int>>{{EventType::COIN_CHANED, 150}}));
}

// Handlers compare by object and method, so a caller need not keep the handler it registered:
// binding the same pair again is enough to remove it.
TEST_F(EventDispatcherTest, AFreshBindingOfTheSameMethodAndObjectUnsubscribes) {
    Probe a{"A", &calls}, b{"B", &calls};
    EXPECT_EQ(Handler::Bind(&a, &Probe::OnEvent), Handler::Bind(&a, &Probe::OnEvent));
    EXPECT_NE(Handler::Bind(&a, &Probe::OnEvent), Handler::Bind(&b, &Probe::OnEvent));
    EXPECT_NE(Handler::Bind(&a, &Probe::OnEvent), Handler::Bind(&a, &Probe::OnOtherEvent));
    EXPECT_NE(Handler::Bind(&a, &Probe::OnEvent), Handler{});

    Listen(a);
    Listen(b);
    Listen(a, 0, EventType::DO_PAIR_FIRST);
    dispatcher.AddListener(EventType::DO_PAIR, &a, &Probe::OnOtherEvent, 0);
    dispatcher.RemoveListener(EventType::DO_PAIR, &a, &Probe::OnEvent);
    // Nothing was registered under this key; the removal has to pass quietly.
    dispatcher.RemoveListener(EventType::WHEEL_DONE, &a, &Probe::OnEvent);
    // Only the OnEvent binding of A under DO_PAIR is gone. Its other method stays, and so does its
    // registration under the second key.
    EXPECT_EQ(DispatchAndCollect(), (Calls{"A (other)", "B"}));
    EXPECT_EQ(DispatchAndCollect(EventType::DO_PAIR_FIRST), Calls{"A"});
}

TEST_F(EventDispatcherTest, RegisteringABindingTwiceUnderOneKeyWarnsAndKeepsTheFirst) {
    Probe a{"A", &calls}, b{"B", &calls};
    Listen(a, 0);
    Listen(b, 5);
    ScopedLogCapture log;
    // Had this replaced the first registration, A would move from priority 0 to 10 and be called
    // after B, which has 5. The order A, B below shows that it did not.
    Listen(a, 10);
    // Duplicates are judged per key, so this one adds no second warning.
    Listen(a, 0, EventType::DO_PAIR_FIRST);
    const std::string handlerText = Handler::Bind(&a, &Probe::OnEvent).ToString();
    EXPECT_EQ(log.Lines(),
              (std::vector<engine::LogLine>{
                  {LogLevel::Warning, "PriorityEventDispatcher::AddListener : (DO_PAIR, " +
                                          handlerText + ") already added"}}));
    // The address changes from run to run, so only the part before it is compared with fixed text.
    EXPECT_NE(handlerText.find("Probe@0x"), std::string::npos) << handlerText;
    EXPECT_EQ(DispatchAndCollect(), (Calls{"A", "B"}));
    EXPECT_EQ(DispatchAndCollect(EventType::DO_PAIR_FIRST), Calls{"A"});
}

// The first dispatch walks the list as it began: A removes itself and B removes C, yet C is still
// called, and E, added by D, is not. The second sees the changed list, where E comes first as the
// latest of equal priority.
TEST_F(EventDispatcherTest, HandlersChangingTheListenersAffectOnlyLaterDispatches) {
    Probe a{"A", &calls}, b{"B", &calls}, c{"C", &calls}, d{"D", &calls}, e{"E", &calls};
    a.whenCalled = [&] { dispatcher.RemoveListener(EventType::DO_PAIR, &a, &Probe::OnEvent); };
    b.whenCalled = [&] { dispatcher.RemoveListener(EventType::DO_PAIR, &c, &Probe::OnEvent); };
    d.whenCalled = [&] { Listen(e); };
    // Registered from D to A, so that A is called first.
    for (Probe* probe : {&d, &c, &b, &a}) {
        Listen(*probe);
    }
    EXPECT_EQ(DispatchAndCollect(), (Calls{"A", "B", "C", "D"}));
    EXPECT_EQ(DispatchAndCollect(), (Calls{"E", "B", "D"}));
}

TEST_F(EventDispatcherTest, AHandlerMayDispatchAgainFromInside) {
    Probe outer{"outer", &calls}, inner{"inner", &calls};
    outer.whenCalled = [&] { dispatcher.Dispatch(EventType::DO_PAIR_FIRST, {}); };
    Listen(inner, 0, EventType::DO_PAIR_FIRST);
    Listen(inner, 1);
    Listen(outer, 0);
    // The nested dispatch finishes before the outer one goes on: the first "inner" comes from
    // DO_PAIR_FIRST, the second from DO_PAIR at priority 1.
    EXPECT_EQ(DispatchAndCollect(), (Calls{"outer", "inner", "inner"}));
}

TEST_F(EventDispatcherTest, AThrowingHandlerEndsTheDispatchAndReachesTheCaller) {
    Probe thrower{"thrower", &calls}, later{"later", &calls};
    thrower.whenCalled = [] { throw std::runtime_error{"handler failed"}; };
    Listen(later);
    // Registered last and therefore called first, which leaves `later` still waiting when the
    // exception is thrown.
    Listen(thrower);
    EXPECT_THROW(dispatcher.Dispatch(EventType::DO_PAIR, {}), std::runtime_error);
    EXPECT_EQ(calls, Calls{"thrower"});
}

TEST_F(EventDispatcherTest, PausedDispatchesAreDroppedAndClearedListenersHearNothing) {
    Probe a{"A", &calls};
    Listen(a);
    dispatcher.SetPaused(true);
    EXPECT_EQ(DispatchAndCollect(), Calls{});
    dispatcher.SetPaused(false);
    // Read directly, since the helper would clear the record: lifting the pause must not deliver
    // the event dropped during it.
    EXPECT_EQ(calls, Calls{});
    EXPECT_EQ(DispatchAndCollect(), Calls{"A"});

    // A second key, to show that RemoveAllListeners is not limited to one.
    Listen(a, 0, EventType::CREATE_BOARD);
    dispatcher.RemoveAllListeners();
    EXPECT_EQ(DispatchAndCollect(), Calls{});
    EXPECT_EQ(DispatchAndCollect(EventType::CREATE_BOARD), Calls{});
}

// Stateless and default-constructible, as KeyComparer demands. Keys that are equal must hash
// alike, or the map would miss them.
struct TextKeyComparer {
    bool Equals(const std::string& x, const std::string& y) const { return x == y; }
    std::size_t GetHashCode(const std::string& key) const { return std::hash<std::string>{}(key); }
};
using TextDispatcher = PriorityEventDispatcher<std::string, int, TextKeyComparer>;

struct Tally {
    int total = 0;
    void Add(std::string, const int& amount) { total += amount; }
};

// The 7 sent to `second` finds no listener, so the total stays 5. Later 11 arrives through
// `second` while `first` is paused, giving 16.
TEST(PriorityEventDispatcher, EachDispatcherHoldsItsOwnListeners) {
    Tally tally;
    TextDispatcher first;
    first.AddListener("coins", &tally, &Tally::Add, 0);
    TextDispatcher second;
    first.Dispatch("coins", 5);
    second.Dispatch("coins", 7);
    EXPECT_EQ(tally.total, 5);

    second.AddListener("coins", &tally, &Tally::Add, 0);
    first.SetPaused(true);
    second.Dispatch("coins", 11);
    EXPECT_EQ(tally.total, 16);

    ScopedLogCapture log;
    // Pausing stops dispatches only; registration still looks for duplicates and warns.
    first.AddListener("coins", &tally, &Tally::Add, 0);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].message.rfind("PriorityEventDispatcher::AddListener : (coins, ", 0),
              0u);
}

// Registers in Awake, which runs even while it is disabled, and never unsubscribes.
class CarelessListener : public engine::Component {
  public:
    // Read when an event arrives, so it must be set before the first dispatch.
    std::vector<std::string>* calls = nullptr;

  protected:
    void Awake() override {
        EventDispatcher::Instance().AddListener(EventType::DO_PAIR, this,
                                                &CarelessListener::OnEvent, 0);
    }

  private:
    void OnEvent(EventType, const std::any&) { calls->push_back("careless"); }
};

TEST_F(EventDispatcherTest, AFreedComponentThatNeverUnsubscribedIsNotCalledAgain) {
    Probe before{"before", &calls}, after{"after", &calls};
    Listen(before);
    engine::GameObject& holder = driver.world().CreateObject("Careless");
    // Kept inactive until the component is disabled, so that it is already disabled when the
    // holder becomes active.
    holder.SetActive(false);
    auto& careless = holder.AddComponent<CarelessListener>();
    careless.calls = &calls;
    careless.SetEnabled(false);
    holder.SetActive(true);
    ASSERT_FALSE(careless.isActiveAndEnabled());
    // A disabled component is still called: the dispatcher looks at whether the target is alive,
    // not at whether it is enabled.
    EXPECT_EQ(DispatchAndCollect(), (Calls{"careless", "before"}));

    engine::Destroy(holder);
    // The object is gone after this step, so `careless` must not be used from here on.
    driver.Step();
    EXPECT_EQ(dispatcher.ListenerCount(), 2U) << "left behind until its key is dispatched";
    // This dispatch skips the dead listener and then drops it, which takes the count from 2 to 1.
    EXPECT_EQ(DispatchAndCollect(), Calls{"before"});
    EXPECT_EQ(dispatcher.ListenerCount(), 1U);
    Listen(after);
    EXPECT_EQ(DispatchAndCollect(), (Calls{"after", "before"}));
}

TEST(EventDispatcherOfAWorld, IsTheCurrentWorldsOwn) {
    std::vector<std::string> calls;
    Probe probe{"probe", &calls};
    engine::World outer;
    EXPECT_EQ(&EventDispatcher::Instance(), &outer.Service<EventDispatcher>());
    EventDispatcher::Instance().AddListener(EventType::COIN_CHANED, &probe, &Probe::OnEvent, 0);
    {
        // While it lives, the inner world is the current one, so Instance() gives a dispatcher
        // that has no listeners. When the block ends, the outer world is current again with its
        // listener intact.
        engine::World inner;
        EventDispatcher::Instance().Dispatch(EventType::COIN_CHANED, {});
        EXPECT_TRUE(calls.empty());
    }
    EventDispatcher::Instance().Dispatch(EventType::COIN_CHANED, {});
    EXPECT_EQ(calls, Calls{"probe"});
}

TEST(PriorityEventDispatcher, SelfTestReportsASortedListToTheLog) {
    engine::World world;
    // A fixed seed makes the priorities the same in each run.
    world.Service<engine::RandomStreams>().Seed(3);
    ScopedLogCapture log;
    EventDispatcher::Test();
    // One line for each of the 100 insertions, plus the summary.
    ASSERT_EQ(log.Lines().size(), 101u);
    for (std::size_t line = 0; line < 100; ++line) {
        EXPECT_EQ(log.Lines()[line], (engine::LogLine{LogLevel::Information, "Consistent ? True"}));
    }
    const std::string& summary = log.Lines().back().message;
    ASSERT_EQ(summary.rfind("True - [Listener: Priority=", 0), 0u) << summary;
    std::vector<int> priorities;
    // Each listener prints its priority after an equals sign; stoi reads the digits and stops at
    // the closing bracket.
    for (std::size_t at = summary.find('='); at != std::string::npos;
         at = summary.find('=', at + 1)) {
        priorities.push_back(std::stoi(summary.substr(at + 1)));
    }
    EXPECT_EQ(priorities.size(), 100u);
    EXPECT_TRUE(std::is_sorted(priorities.begin(), priorities.end()));
    EXPECT_TRUE(
        std::all_of(priorities.begin(), priorities.end(), [](int p) { return p >= 0 && p < 200; }));
}

}  // namespace
}  // namespace pawpair::framework
