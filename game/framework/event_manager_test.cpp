/*
 * Exercises the event manager in a headless world: call order and removal, payloads and
 * timestamps, forwarding, changes to a list during its own trigger, and how the manager is found.
 * Most tests bind Recorder objects that append what they hear to one shared vector, so the order
 * of calls can be read back as a list of names. Error reports are checked by capturing the log.
 */
#include "game/framework/event_manager.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/backend/headless/headless_driver.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace pawpair::framework {
namespace {

using engine::LogLevel;
using engine::ScopedLogCapture;

// Stores each event with the sender replaced by its own name, so the shared list tells who heard
// what. The real sender is lost this way, while origin, time and payload survive.
struct Recorder {
    std::string name;
    std::vector<BaseEvent>* heard;
    std::function<void()> whenCalled = [] {};
    void OnEvent(const BaseEvent& event) {
        heard->push_back(BaseEvent::CloneWithNewSender(event, name));
        // Runs after the event is recorded, so a recorder that changes the listeners here still
        // shows up as called.
        whenCalled();
    }
};

// Puts one manager on an object of a fresh world for each test, so no listeners carry over from
// one test to the next.
class EventManagerTest : public ::testing::Test {
  protected:
    // A Recorder is not an engine::Object, so the delegate cannot notice its end; it has to
    // outlive the triggers that reach it.
    EventManager::Callback CallbackOf(Recorder& recorder) {
        return EventManager::Callback::Bind(&recorder, &Recorder::OnEvent);
    }
    std::vector<std::string> Hearers() const {
        std::vector<std::string> names;
        for (const BaseEvent& event : heard) {
            // Throws unless the sender is a std::string, so this only suits events stored by a
            // Recorder.
            names.push_back(std::any_cast<std::string>(event.sender()));
        }
        return names;
    }

    engine::HeadlessDriver driver;
    // Declared after the driver because members are initialized in declaration order and this one
    // needs the driver's world.
    EventManager& manager = driver.world().CreateObject("Events").AddComponent<EventManager>();
    std::vector<BaseEvent> heard;
};

const std::string kNoManager =
    "EventManager::instance : one active EventManager must be present on a scene object of the "
    "scene";

using Names = std::vector<std::string>;

TEST_F(EventManagerTest, CallsCallbacksInTheOrderAddedAndStopsTheFirstEqualOne) {
    Recorder a{"A", &heard}, b{"B", &heard};
    EventManager::StartListening("score", CallbackOf(a));
    EventManager::StartListening("score", CallbackOf(b));
    EventManager::StartListening("score", CallbackOf(a));
    manager.TriggerEvent("score", 1);
    EXPECT_EQ(Hearers(), (Names{"A", "B", "A"}));

    heard.clear();
    // This is a newly made binding, equal to the stored ones by target and method. It removes the
    // first A of A, B, A.
    EventManager::StopListening("score", CallbackOf(a));
    // Nobody listens on this name, so the call must leave the "score" list alone.
    EventManager::StopListening("level", CallbackOf(a));
    manager.TriggerEvent("score", 2);
    EventManager::TriggerEvent(BaseEvent::CreateSimple("nobody", {}));
    EXPECT_EQ(Hearers(), (Names{"B", "A"}));
}

TEST_F(EventManagerTest, MadeEventsCarryOnePayloadAndNameTheManager) {
    Recorder a{"A", &heard};
    EventManager::StartListening("e", CallbackOf(a));
    // Moves the clock off 0, so that timed events can be told from untimed ones.
    driver.RunSeconds(0.5);
    const float now = static_cast<float>(engine::Time::unscaledTime());
    ASSERT_GT(now, 0.49f);
    int target = 0;
    manager.TriggerEvent("e", 7);
    manager.TriggerEvent("e", 0.5f);
    manager.TriggerTimedEvent("e", "text");
    // Wrapping the pointer in std::any explicitly selects the object payload.
    manager.TriggerTimedEvent("e", std::any{&target});
    manager.TriggerEvent("e", *GeneralOptions::Create({"level", 3}));
    ASSERT_EQ(heard.size(), 5u);

    EXPECT_EQ(heard[0].intParam(), 7);
    EXPECT_EQ(heard[1].floatParam(), 0.5f);
    EXPECT_EQ(heard[2].stringParam(), "text");
    EXPECT_EQ(std::any_cast<int*>(heard[3].objectParam()), &target);
    EXPECT_EQ(heard[4].generalOptionsParam()->Get<int>("level"), 3);
    // Only the third and fourth events came from TriggerTimedEvent. No step runs between reading
    // the clock and triggering, so their stamps equal it exactly.
    const std::vector<float> times = {0.0f, 0.0f, now, now, 0.0f};
    for (std::size_t index = 0; index < heard.size(); ++index) {
        SCOPED_TRACE(index);
        const BaseEvent& event = heard[index];
        EXPECT_EQ(event.type(), "e");
        EXPECT_EQ(event.time(), times[index]);
        EXPECT_EQ(std::any_cast<EventManager*>(event.origin()), &manager);
        // Each payload slot may be filled only at the index of the event made with it; for
        // example, the text is set at index 2 and empty at the other four.
        EXPECT_EQ(event.intParam() != 0, index == 0);
        EXPECT_EQ(event.stringParam().empty(), index != 2);
        EXPECT_EQ(event.objectParam().has_value(), index == 3);
        EXPECT_EQ(event.generalOptionsParam().has_value(), index == 4);
    }
}

TEST_F(EventManagerTest, ForwardingKeepsOriginTimeAndPayloadButSendsAsTheManager) {
    // Keeps events untouched, unlike Recorder, because this test needs to see the sender that the
    // manager put in.
    struct Sender {
        std::vector<BaseEvent> heard;
        void OnEvent(const BaseEvent& event) { heard.push_back(event); }
    } listener;
    EventManager::StartListening("hit", EventManager::Callback::Bind(&listener, &Sender::OnEvent));
    const int origin = 0;
    // The address serves as sender and therefore as origin too, which makes a replaced sender
    // distinguishable from a kept origin.
    const BaseEvent original = BaseEvent::CreateTimedSimple("hit", 3.0f, &origin, 4, 1.5f, "x");
    EXPECT_EQ(std::any_cast<const int*>(original.origin()), &origin);

    manager.ForwardTriggerEvent(original);
    ASSERT_EQ(listener.heard.size(), 1u);
    const BaseEvent& forwarded = listener.heard[0];
    EXPECT_EQ(std::any_cast<EventManager*>(forwarded.sender()), &manager);
    EXPECT_EQ(std::any_cast<const int*>(forwarded.origin()), &origin);
    EXPECT_EQ(forwarded.time(), 3.0f);
    EXPECT_EQ(forwarded.intParam(), 4);
    EXPECT_EQ(forwarded.floatParam(), 1.5f);
    EXPECT_EQ(forwarded.stringParam(), "x");
}

TEST_F(EventManagerTest, ChangingTheTriggeredNamesListenersAbandonsTheTrigger) {
    Recorder a{"A", &heard}, b{"B", &heard}, c{"C", &heard};
    // Adding under another name bumps that name's version, not the one of "tick", so the trigger
    // carries on to B.
    a.whenCalled = [&] { EventManager::StartListening("other", CallbackOf(c)); };
    // B removes itself from the list being walked, so the trigger ends after B and C misses this
    // event.
    b.whenCalled = [&] { EventManager::StopListening("tick", CallbackOf(b)); };
    for (Recorder* recorder : {&a, &b, &c}) {
        EventManager::StartListening("tick", CallbackOf(*recorder));
    }
    ScopedLogCapture log;
    manager.TriggerEvent("tick", 1);
    EXPECT_EQ(Hearers(), (Names{"A", "B"}));
    EXPECT_EQ(log.Lines(), (std::vector<engine::LogLine>{
                               {LogLevel::Error,
                                "EventManager::TriggerEvent : listeners of \"tick\" changed during "
                                "the trigger; the remaining callbacks are not called"}}));

    heard.clear();
    // B is gone by now and A still only touches "other", so this trigger runs to its end and C is
    // reached.
    manager.TriggerEvent("tick", 2);
    EXPECT_EQ(Hearers(), (Names{"A", "C"}));
}

// Uses no fixture, since that would add an active manager before the lookup without one can be
// tested.
TEST(EventManagerLookup, IsFoundAmongActiveObjectsKeptAndLookedForAgainOnceDestroyed) {
    engine::HeadlessDriver driver;
    std::vector<BaseEvent> heard;
    Recorder a{"A", &heard};
    const auto callback = EventManager::Callback::Bind(&a, &Recorder::OnEvent);
    engine::GameObject& asleep = driver.world().CreateObject("Asleep");
    asleep.SetActive(false);
    EventManager& later = asleep.AddComponent<EventManager>();
    {
        ScopedLogCapture log;
        EventManager::StopListening("e", callback);
        EXPECT_TRUE(log.Lines().empty()) << "stopping does not look for a manager";
        EXPECT_EQ(EventManager::instance(), nullptr);
        // With no manager the callback is dropped, not queued, so it has to be added again once
        // one exists.
        EventManager::StartListening("e", callback);
        EventManager::TriggerEvent("e", BaseEvent::CreateSimple("e", {}));
        // One error each from instance, StartListening and TriggerEvent; StopListening added none.
        EXPECT_EQ(log.Lines(), std::vector<engine::LogLine>(3, {LogLevel::Error, kNoManager}));
    }

    engine::GameObject& holder = driver.world().CreateObject("Holder");
    EventManager& first = holder.AddComponent<EventManager>();
    EXPECT_EQ(EventManager::instance(), &first);
    asleep.SetActive(true);  // found first by a search now, but the kept one stays
    EXPECT_EQ(EventManager::instance(), &first);
    EventManager::StartListening("e", callback);
    first.TriggerEvent("e", 1);
    EXPECT_EQ(heard.size(), 1u);

    engine::Destroy(holder);
    driver.Step();
    EXPECT_EQ(EventManager::instance(), &later);
    // The callback was stored in the first manager's own dictionary, so this one has no entry for
    // "e" and the count stays at 1.
    later.TriggerEvent("e", 2);
    EXPECT_EQ(heard.size(), 1u) << "the listeners went with the destroyed manager";
}

}  // namespace
}  // namespace pawpair::framework
