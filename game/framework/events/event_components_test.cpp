/*
 * Checks that event components act on what the dispatcher sends only while they are enabled. Each
 * test configures a component while it is disabled, enables it so that it registers itself, then
 * dispatches events and looks at the effect: recorded callback names for EventListener, the
 * label's text and weight for EventView. The dispatcher is reached through a shared instance, so
 * the fixture empties it before and after each test.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "engine/backend/headless/headless_driver.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/framework/event_dispatcher.h"
#include "game/framework/events/event_listener.h"
#include "game/framework/events/event_view.h"

namespace pawpair::framework {
namespace {

using engine::LogLevel;
using engine::LogLine;
using engine::ScopedLogCapture;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class EventComponentsTest : public ::testing::Test {
  protected:
    EventComponentsTest() { dispatcher.RemoveAllListeners(); }
    ~EventComponentsTest() override { dispatcher.RemoveAllListeners(); }

    // The component is disabled while its fields are filled in because OnEnable resolves eventName
    // once. A name assigned to an already enabled listener would not be looked up until the next
    // enabling.
    EventListener& MakeListener(std::string eventName) {
        auto& listener = driver.world().CreateObject("Listener").AddComponent<EventListener>();
        listener.SetEnabled(false);
        listener.eventName = std::move(eventName);
        listener.handler = {[this] { calls.push_back("first"); },
                            [this] { calls.push_back("second"); }};
        listener.SetEnabled(true);
        return listener;
    }
    // Clears the record first, so the result holds only the callbacks run by this one dispatch.
    std::vector<std::string> Dispatched(EventType type, std::any data = {}) {
        calls.clear();
        dispatcher.Dispatch(type, data);
        return calls;
    }

    engine::HeadlessDriver driver;
    EventDispatcher& dispatcher = EventDispatcher::Instance();
    std::vector<std::string> calls;
};

TEST_F(EventComponentsTest, AListenerRunsItsCallbacksOnlyWhileEnabled) {
    EventListener& listener = MakeListener("COIN_CHANED");
    EXPECT_EQ(listener.eventType(), EventType::COIN_CHANED);
    EXPECT_THAT(Dispatched(EventType::COIN_CHANED, 120), ElementsAre("first", "second"));
    EXPECT_THAT(Dispatched(EventType::SEARCH_CHANGE, 3), IsEmpty());

    listener.SetEnabled(false);
    EXPECT_THAT(Dispatched(EventType::COIN_CHANED, 120), IsEmpty());
    listener.SetEnabled(true);
    EXPECT_THAT(Dispatched(EventType::COIN_CHANED, 120), ElementsAre("first", "second"));
    // Deactivating the object must silence the listener just as disabling the component does.
    listener.gameObject().SetActive(false);
    EXPECT_THAT(Dispatched(EventType::COIN_CHANED, 120), IsEmpty());
}

TEST_F(EventComponentsTest, AListenerWithoutAnEventNameHearsNothingAndRemovesNothing) {
    struct Probe {
        void OnEvent(EventType, const std::any&) { ++heard; }
        int heard = 0;
    } probe;
    // The probe listens under NONE itself, so it would notice if a listener with an unresolved
    // name removed registrations under that key when disabled.
    dispatcher.AddListener(EventType::NONE, &probe, &Probe::OnEvent, 0);
    // "coin_chaned" differs from a real name only in case, which shows that matching is exact.
    for (const char* name : {"NONE", "coin_chaned", "NOT_AN_EVENT", ""}) {
        SCOPED_TRACE(name);
        EventListener& listener = MakeListener(name);
        EXPECT_EQ(listener.eventType(), EventType::NONE);
        listener.SetEnabled(false);
        probe.heard = 0;
        EXPECT_THAT(Dispatched(EventType::NONE), IsEmpty());
        EXPECT_EQ(probe.heard, 1);
    }
}

TEST_F(EventComponentsTest, AViewShowsTheValueAndZeroAsItsReplacementInBold) {
    engine::GameObject& object = driver.world().CreateObject("Counter");
    auto& label = object.AddComponent<engine::Text>();
    label.SetText("-");
    auto& view = object.AddComponent<EventView>();
    view.SetEnabled(false);
    view.eventType = EventType::SHUFFE_CHANGE;
    view.text = &label;
    view.zeroConvert = "+";
    view.SetEnabled(true);

    dispatcher.Dispatch(EventType::SHUFFE_CHANGE, int32_t{3});
    EXPECT_EQ(label.text(), "3");
    EXPECT_FALSE(label.bold());
    // Zero becomes the text "0", which the view replaces with "+" in bold.
    dispatcher.Dispatch(EventType::SHUFFE_CHANGE, int32_t{0});
    EXPECT_EQ(label.text(), "+");
    EXPECT_TRUE(label.bold());
    dispatcher.Dispatch(EventType::SHUFFE_CHANGE, true);
    EXPECT_EQ(label.text(), "True");

    ScopedLogCapture log;
    // An empty std::any has no text form, so the view warns and returns before it touches the
    // label.
    dispatcher.Dispatch(EventType::SHUFFE_CHANGE, std::any{});
    EXPECT_THAT(log.Lines(), ElementsAre(LogLine{LogLevel::Warning,
                                                 "EventView::OnEvent : SHUFFE_CHANGE carries "
                                                 "no value to show"}));
    view.SetEnabled(false);
    dispatcher.Dispatch(EventType::SHUFFE_CHANGE, int32_t{9});
    // Still "True": neither the empty event nor the 9 sent after disabling reached the label.
    EXPECT_EQ(label.text(), "True");
}

}  // namespace
}  // namespace pawpair::framework
