/*
 * Checks which listeners a click calls, in what order, and how many remain after changes. One test
 * changes the list between clicks; the parameterised one lets listener "a" run a scripted action
 * during two clicks and compares the letters heard.
 */
#include "engine/ui/click_event.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

namespace pawpair::engine {
namespace {

TEST(ClickEvent, RemoveListenerTakesOutExactlyThatRegistration) {
    ClickEvent click;
    std::string heard;
    auto note = [&] { heard += "n"; };
    const ListenerRegistration first = click.AddListener(note);
    // The same function is added twice, so only the registration can tell the two entries apart.
    const ListenerRegistration second = click.AddListener(note);
    click.AddListener([&] { heard += "x"; });
    click.Invoke();
    EXPECT_EQ(heard, "nnx");

    EXPECT_TRUE(click.RemoveListener(first));
    EXPECT_FALSE(click.RemoveListener(first));
    // A default registration has id zero, which AddListener does not hand out, and a fresh event
    // has no entries to match.
    EXPECT_FALSE(click.RemoveListener(ListenerRegistration{}));
    EXPECT_FALSE(ClickEvent{}.RemoveListener(second));
    heard.clear();
    click.Invoke();
    EXPECT_EQ(heard, "nx");
    EXPECT_EQ(click.listenerCount(), 2u);

    click.RemoveAllListeners();
    heard.clear();
    click.Invoke();
    EXPECT_EQ(heard, "");
    EXPECT_FALSE(click.RemoveListener(second));
}

// Listeners "a", "b" and "c", in that order; "a" also runs `action` on each call.
struct Listeners {
    ClickEvent click;
    std::string heard;
    ListenerRegistration a;
    ListenerRegistration b;
    ListenerRegistration c;
    int aCalls = 0;
};

struct DuringAClick {
    const char* name;
    std::function<void(Listeners&)> action;
    // What two clicks in a row reach, separated by "|".
    const char* expected;
    size_t listenersAfter;
};

// GoogleTest finds this by argument-dependent lookup and uses it to show the parameter by name.
void PrintTo(const DuringAClick& script, std::ostream* out) {
    *out << script.name;
}

class ChangesDuringAClick : public ::testing::TestWithParam<DuringAClick> {};

TEST_P(ChangesDuringAClick, TakeEffectAtOnceWithoutDisturbingTheRunningClick) {
    Listeners l;
    l.a = l.click.AddListener([&l] {
        l.heard += "a";
        ++l.aCalls;
        // Runs in both clicks, so an action must bear repeating. AddOne adds a "d" each time: the
        // second click hears only the first of them, yet five listeners remain.
        GetParam().action(l);
    });
    l.b = l.click.AddListener([&l] { l.heard += "b"; });
    l.c = l.click.AddListener([&l] { l.heard += "c"; });
    l.click.Invoke();
    l.heard += "|";
    l.click.Invoke();
    EXPECT_EQ(l.heard, GetParam().expected);
    EXPECT_EQ(l.click.listenerCount(), GetParam().listenersAfter);
}

INSTANTIATE_TEST_SUITE_P(
    ClickEvent, ChangesDuringAClick,
    ::testing::Values(
        DuringAClick{"RemoveALaterOne", [](Listeners& l) { l.click.RemoveListener(l.b); }, "ac|ac",
                     2},
        DuringAClick{"RemoveItself", [](Listeners& l) { l.click.RemoveListener(l.a); }, "abc|bc",
                     2},
        DuringAClick{"AddOne", [](Listeners& l) { l.click.AddListener([&l] { l.heard += "d"; }); },
                     "abc|abcd", 5},
        DuringAClick{"RemoveAll", [](Listeners& l) { l.click.RemoveAllListeners(); }, "a|", 0},
        DuringAClick{"ClickAgainAfterRemovingTheLast",
                     [](Listeners& l) {
                         // The first "a" removes "c" and clicks again. The nested click adds "ab"
                         // to the "a" already heard, then the outer one goes on with "b" and skips
                         // the marked "c": "aabb". Without the call count, "a" would click again
                         // without end.
                         if (l.aCalls == 1) {
                             l.click.RemoveListener(l.c);
                             l.click.Invoke();
                         }
                     },
                     "aabb|ab", 2}),
    [](const auto& test) { return std::string{test.param.name}; });

}  // namespace
}  // namespace pawpair::engine
