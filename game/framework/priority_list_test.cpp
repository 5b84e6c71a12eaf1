/*
 * Pins down where PriorityList puts equal elements, how lookups and removals follow that order,
 * and how it behaves with the dispatcher's Listener. Tagged elements make ties visible, as equal
 * priorities alone would look the same in any order. The dispatcher's latest-first calling order
 * rests on these placements.
 */
#include "game/framework/priority_list.h"

#include <gtest/gtest.h>

#include <any>

#include "game/framework/event_dispatcher.h"

namespace pawpair::framework {
namespace {

// An element that remembers the order it was added in, to see where ties land.
struct Ranked {
    int32_t priority;
    char tag;
    // Subtraction suits only priorities whose difference fits in 32 bits, as the small ones here
    // do.
    int32_t CompareTo(const Ranked& other) const { return priority - other.priority; }
    // Compares the tag as well, so two elements can tie in order and still be told apart by Remove
    // and Contains.
    bool operator==(const Ranked&) const = default;
};

std::string Order(const PriorityList<Ranked>& list) {
    std::string order;
    for (const Ranked& item : list) {
        order += std::to_string(item.priority) + item.tag + ' ';
    }
    return order;
}

TEST(PriorityList, AddKeepsAscendingOrderAndPlacesTiesByWhereTheyLand) {
    struct Case {
        const char* name;
        std::vector<int32_t> priorities;
        const char* order;
    };
    // In the last case the second 50 (j) meets 10a 20f 30d 40i 50c 60h 70e 80g 90b. Bisection
    // tries indices 4, 2 and 3, ending with low 3 and high 4, so j goes in at 4, ahead of 50c.
    const Case cases[] = {
        {"equal priorities: most recent first", {0, 0, 0}, "0c 0b 0a "},
        {"a tie in the middle goes in front", {5, 1, 9, 5}, "1b 5d 5a 9c "},
        {"a tie with the last goes behind it", {5, 1, 9, 5, 9}, "1b 5d 5a 9c 9e "},
        {"a tie with the first goes in front", {5, 1, 9, 5, 9, 1}, "1f 1b 5d 5a 9c 9e "},
        {"bisection over a longer list",
         {10, 90, 50, 30, 70, 20, 80, 60, 40, 50},
         "10a 20f 30d 40i 50j 50c 60h 70e 80g 90b "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PriorityList<Ranked> list;
        char tag = 'a';
        for (int32_t priority : c.priorities) {
            list.Add({priority, tag++});
        }
        EXPECT_EQ(Order(list), c.order);
        EXPECT_TRUE(list.CheckConsistent());
    }
}

TEST(PriorityList, LookupsAndRemovalsFollowListOrder) {
    PriorityList<Ranked> list;
    // Here 3c ties the last element, 3a, when it is added and so goes behind it; 7d comes
    // afterwards.
    for (Ranked item : {Ranked{3, 'a'}, Ranked{1, 'b'}, Ranked{3, 'c'}, Ranked{7, 'd'}}) {
        list.Add(item);
    }
    ASSERT_EQ(Order(list), "1b 3a 3c 7d ");
    auto isThree = [](const Ranked& item) { return item.priority == 3; };
    EXPECT_EQ(list.Find(isThree)->tag, 'a');
    EXPECT_EQ(list.FindLast(isThree)->tag, 'c');
    EXPECT_EQ(list.Find([](const Ranked& item) { return item.priority == 4; }), nullptr);

    // The copy has its own vector, so removing from one list leaves the other whole.
    PriorityList<Ranked> copy = list.Copy();
    list.RemoveAll(isThree);
    EXPECT_EQ(Order(list), "1b 7d ");
    EXPECT_EQ(Order(copy), "1b 3a 3c 7d ");
    EXPECT_FALSE(list.Exists(isThree));
    EXPECT_TRUE(copy.Contains({3, 'a'}));

    copy.RemoveAt(0);
    copy.Remove({3, 'a'});
    EXPECT_EQ(Order(copy), "3c 7d ");
    EXPECT_EQ(copy[1].tag, 'd');
}

using Listener = EventDispatcher::Listener;

TEST(PriorityList, ListenersAreEqualByHandlerAloneAndPrintTheirPriority) {
    struct Target {
        void On(EventType, const std::any&) {}
    } target;
    const EventDispatcher::Handler handler = EventDispatcher::Handler::Bind(&target, &Target::On);

    PriorityList<Listener> list;
    list.Add(Listener{handler, 7});
    // The list itself accepts equal elements; refusing duplicates is left to the dispatcher.
    list.Add(Listener{handler, 2});
    EXPECT_EQ(list.ToString(), "[Listener: Priority=2] [Listener: Priority=7] ");
    EXPECT_EQ(PriorityList<Listener>{}.ToString(), "");

    // Matches by handler although no listener has priority 100, and takes the first match, the one
    // with priority 2.
    list.Remove(Listener{handler, 100});
    ASSERT_EQ(list.Count(), 1u);
    EXPECT_EQ(list[0].Priority(), 7);
    EXPECT_FALSE(list.Contains(Listener{{}, 7}));
}

// By subtraction, INT32_MAX - 1 against INT32_MIN would overflow, typically wrapping to -2 and
// sorting the larger one first; CompareTo only compares.
TEST(PriorityList, ListenerPrioritiesCompareWithoutOverflowAtTheExtremes) {
    PriorityList<Listener> list;
    for (int32_t priority : {0, INT32_MAX, INT32_MIN, -1, INT32_MAX - 1, 1}) {
        list.Add(Listener{{}, priority});
    }
    std::vector<int32_t> priorities;
    for (const Listener& listener : list) {
        priorities.push_back(listener.Priority());
    }
    EXPECT_EQ(priorities, (std::vector<int32_t>{INT32_MIN, -1, 0, 1, INT32_MAX - 1, INT32_MAX}));
}

}  // namespace
}  // namespace pawpair::framework
