/*
 * Checks that several worlds can live side by side without mixing up their objects. A
 * parameterised test makes worlds, destroys them in a chosen order and compares the lifecycle
 * lines in one shared journal, along with which world is current. The fixture tests keep an object
 * in an older world while a newer one is current, then change, step, reparent and destroy it. The
 * journal is emptied between checks, so the expected lines cover just the calls made since.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/lifecycle_recorder_test_support.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace pawpair::engine {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testing::Recorder;
using Lines = std::vector<std::string>;

struct EndingCase {
    const char* name;
    int worlds;
    std::vector<int> endOrder;  // indices into the worlds, in the order they are destroyed
};

class WorldEnding : public ::testing::TestWithParam<EndingCase> {};

// Each world holds one recorder labelled with its index. Destroying a world tears down exactly its
// objects; the survivors go on running, the newest of them current.
TEST_P(WorldEnding, TearsDownExactlyItsObjectsAndLeavesTheNewestSurvivorCurrent) {
    const EndingCase& c = GetParam();
    Lines journal;  // outlives the worlds, whose teardown writes to it
    std::vector<std::unique_ptr<World>> worlds;
    for (int i = 0; i < c.worlds; ++i) {
        worlds.push_back(std::make_unique<World>());
        worlds.back()->CreateObject("o").AddComponent<Recorder>(journal, std::to_string(i));
        EXPECT_EQ(World::TryCurrent(), worlds.back().get());
    }
    for (int ending : c.endOrder) {
        journal.clear();
        // The slot stays in the vector as null, so the remaining indices in endOrder still name
        // the same worlds.
        worlds[static_cast<size_t>(ending)].reset();
        std::string label = std::to_string(ending);
        // Teardown lines come first, then one Update for each survivor in index order. For
        // MiddleFirst, ending world 1 gives 1.OnDisable, 1.OnDestroy, 0.Update, 2.Update, with
        // world 2 current.
        Lines expected{label + ".OnDisable", label + ".OnDestroy"};
        // Stays null once the last world has ended, and TryCurrent() must then return null too.
        World* newest = nullptr;
        for (size_t i = 0; i < worlds.size(); ++i) {
            if (worlds[i] != nullptr) {
                newest = worlds[i].get();
                worlds[i]->Step(0.5f);
                expected.push_back(std::to_string(i) + ".Update");
            }
        }
        // Start is written in a world's first step but not in later ones, so it is dropped to let
        // one expectation fit each round.
        std::erase_if(journal, [](const std::string& line) {
            return line.ends_with(".Start") || line.ends_with(".LateUpdate");
        });
        EXPECT_EQ(journal, expected) << "after world " << ending << " ended";
        EXPECT_EQ(World::TryCurrent(), newest) << "after world " << ending << " ended";
    }
}

INSTANTIATE_TEST_SUITE_P(Worlds, WorldEnding,
                         ::testing::Values(EndingCase{"OneAfterAnother", 1, {0}},
                                           EndingCase{"NewestFirst", 2, {1, 0}},
                                           EndingCase{"OldestFirst", 2, {0, 1}},
                                           EndingCase{"MiddleFirst", 3, {1, 2, 0}}),
                         [](const auto& test) { return std::string{test.param.name}; });

// World A with an object, and a newer world B that is current while A's object is changed.
struct TwoWorlds : ::testing::Test {
    Lines journal;  // outlives the worlds
    World older;
    GameObject& object = older.CreateObject("a");
    Recorder& first = object.AddComponent<Recorder>(journal, "first");
    // Members are built in declaration order, so this world comes last and is the current one when
    // a test begins. They are destroyed in reverse, which leaves the journal for last.
    World newer;

    Lines Take() { return std::exchange(journal, {}); }
};

TEST_F(TwoWorlds, AnOlderWorldsObjectGetsItsCallsFromItsOwnWorld) {
    ASSERT_EQ(&World::Current(), &newer);
    EXPECT_EQ(object.world(), &older);
    EXPECT_EQ(first.world(), &older);
    // Discards the lines written while the fixture added its first recorder.
    Take();

    Recorder& second = object.AddComponent<Recorder>(journal, "second");
    first.SetEnabled(false);
    object.SetActive(false);
    object.SetActive(true);
    // The first recorder is disabled before the object is switched off and on, so those two
    // changes reach the second one alone.
    EXPECT_THAT(Take(), ElementsAre("second.Awake", "second.OnEnable", "first.OnDisable",
                                    "second.OnDisable", "second.OnEnable"));
    EXPECT_EQ(older.liveComponentCount(), 1u);
    EXPECT_EQ(newer.liveComponentCount(), 0u);

    // Being current gives the newer world no claim on the object: even the pending Start waits for
    // the older world's step.
    newer.Step(0.5f);
    EXPECT_THAT(Take(), IsEmpty());
    older.Step(0.5f);
    EXPECT_THAT(Take(), ElementsAre("second.Start", "second.Update", "second.LateUpdate"));

    DontDestroyOnLoad(object);
    EXPECT_EQ(older.persistentScene().FindRoot("a"), &object);
    EXPECT_EQ(newer.persistentScene().rootCount(), 0u);

    // Destruction is deferred. The component still gets its Update and LateUpdate in the next step
    // of its own world and is torn down after them.
    Destroy(second);
    newer.Step(0.5f);
    EXPECT_THAT(Take(), IsEmpty());
    older.Step(0.5f);
    EXPECT_THAT(Take(), ElementsAre("second.Update", "second.LateUpdate", "second.OnDisable",
                                    "second.OnDestroy"));
    Destroy(object);
    older.Step(0.5f);
    // No OnDisable here, because this recorder has been disabled since the start of the test.
    EXPECT_THAT(Take(), ElementsAre("first.OnDestroy"));
    EXPECT_EQ(older.persistentScene().rootCount(), 0u);
}

TEST_F(TwoWorlds, ObjectsStayInTheWorldTheyWereMadeIn) {
    GameObject& elsewhere = newer.CreateObject("b");
    ScopedLogCapture capture;
    object.SetParent(&elsewhere);
    EXPECT_EQ(object.parent(), nullptr);
    EXPECT_EQ(capture.Lines().size(), 1u);
    older.Destroy(elsewhere);  // goes with the world the object is in
    newer.Step(0.5f);
    EXPECT_EQ(newer.activeScene().rootCount(), 0u);
    EXPECT_EQ(older.activeScene().rootCount(), 1u);
}

TEST_F(TwoWorlds, AnObjectMovedOutOfItsWorldIsDisabledByIt) {
    Take();
    std::unique_ptr<GameObject> loose = GameObject::Create("loose");
    object.SetParent(loose.get());
    // Leaving the world disables the component but does not destroy it, so no OnDestroy line
    // follows.
    EXPECT_THAT(Take(), ElementsAre("first.OnDisable"));
    EXPECT_EQ(object.world(), nullptr);
    EXPECT_EQ(older.liveComponentCount(), 0u);
    EXPECT_EQ(newer.liveComponentCount(), 0u);

    ScopedLogCapture capture;
    object.SetParent(nullptr);  // a detached tree has no scene to make it a root of
    EXPECT_EQ(object.parent(), loose.get());
    EXPECT_EQ(capture.Lines().size(), 1u);
}

}  // namespace
}  // namespace pawpair::engine
