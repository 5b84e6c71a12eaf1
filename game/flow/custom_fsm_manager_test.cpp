/*
 * Drives the state machine through small owner components that write down each handler call.
 * MakeOwner puts an owner and a machine on one object and binds them, then a test changes states
 * and compares the owner's journal, the captured log or the state's clock. The owners differ in
 * what they register: a normal set, an override, nothing, or handlers of the wrong shape. Engine
 * frames come from a headless driver with a fixed step, so clock values can be computed by hand.
 */
#include "game/flow/custom_fsm_manager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/backend/headless/headless_driver.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/flow/state_names.h"

namespace pawpair {
namespace {

using engine::LogLevel;
using engine::ScopedLogCapture;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Machine = CustomFSMManager<GameState>;

std::string NameOf(GameState state) {
    for (const auto& [value, name] : StateNames<GameState>::kStates) {
        if (value == state) {
            return std::string{name};
        }
    }
    // A state without a name shows up as "?" in the journal, where the comparison then fails
    // visibly.
    return "?";
}

// Writes "Enter StartGame from Entry" and the like for every handler call.
class GameOwner : public engine::Component, public StateMachineOwner {
  public:
    // Only some handlers are registered on purpose: EnterLevel has an exit but no enter handler,
    // and Matching an enter but no exit handler. The journals expected below lack a line wherever
    // a handler is absent.
    void RegisterStateHandlers(StateHandlerTable& table) override {
        table.Register("StateMachineEnter_StartGame", *this,
                       &GameOwner::StateMachineEnter_StartGame);
        table.Register("StateMachineExit_StartGame", *this, &GameOwner::StateMachineExit_StartGame);
        table.Register("StateMachineEnter_CreateNextLevel", *this,
                       &GameOwner::StateMachineEnter_CreateNextLevel);
        table.Register("StateMachineEnter_LoadSavedGame", *this,
                       &GameOwner::StateMachineEnter_LoadSavedGame);
        table.Register("StateMachineExit_EnterLevel", *this,
                       &GameOwner::StateMachineExit_EnterLevel);
        table.Register("StateMachineEnter_Matching", *this, &GameOwner::StateMachineEnter_Matching);
    }

    std::vector<std::string> journal;
    std::vector<const GeneralOptions*> optionsSeen;
    // Needed only by the enter handlers of StartGame and CreateNextLevel, which change state
    // themselves. A test that enters either state must set it first, because MakeOwner does not.
    Machine* machine = nullptr;

  protected:
    // Adds one entry to each list, so the same index in both describes the same call. The options
    // are kept as an address to compare, not as a copy.
    void Note(const char* what, GameState state, const GeneralOptions* options) {
        journal.push_back(std::string{what} + " " + NameOf(state));
        optionsSeen.push_back(options);
    }

  private:
    // Private like the game manager's handlers: the table finds them all the same.
    void StateMachineEnter_StartGame(GameState previous, const GeneralOptions* options) {
        // Noted before the nested change, so that the journal lists the outer call ahead of the
        // calls it causes.
        Note("Enter StartGame from", previous, options);
        machine->StateMachineChange(GameState::CreateNextLevel, options);
    }
    void StateMachineExit_StartGame(GameState next, const GeneralOptions* options) {
        Note("Exit StartGame to", next, options);
    }
    void StateMachineEnter_CreateNextLevel(GameState previous, const GeneralOptions* options) {
        Note("Enter CreateNextLevel from", previous, options);
        machine->StateMachineChange(GameState::EnterLevel, options);
    }
    void StateMachineEnter_LoadSavedGame(GameState previous, const GeneralOptions* options) {
        Note("Base Enter LoadSavedGame from", previous, options);
    }
    void StateMachineExit_EnterLevel(GameState next, const GeneralOptions* options) {
        Note("Exit EnterLevel to", next, options);
    }
    void StateMachineEnter_Matching(GameState previous, const GeneralOptions* options) {
        Note("Enter Matching from", previous, options);
    }
};

// Redefines one handler of its base, as the time mode does.
class TimeModeOwner : public GameOwner {
  public:
    // The base registers first and this class then registers the same name again; the override
    // test relies on the later registration winning.
    void RegisterStateHandlers(StateHandlerTable& table) override {
        GameOwner::RegisterStateHandlers(table);
        table.Register("StateMachineEnter_LoadSavedGame", *this,
                       &TimeModeOwner::StateMachineEnter_LoadSavedGame);
    }

  private:
    // Hides the base's private method and does not override it, since neither is virtual. Without
    // the second registration the table would still lead to the base's version.
    void StateMachineEnter_LoadSavedGame(GameState previous, const GeneralOptions* options) {
        Note("TimeMode Enter LoadSavedGame from", previous, options);
    }
};

class SilentOwner : public engine::Component, public StateMachineOwner {
  public:
    // With an empty table, each state falls back to the handlers that do nothing.
    void RegisterStateHandlers(StateHandlerTable&) override {}
};

// Offers handlers under the right names with the wrong shapes, and an update handler.
class MisshapenOwner : public engine::Component, public StateMachineOwner {
  public:
    // TakesOnlyTheState fits neither the transition shape, which also takes options, nor the
    // update shape, which takes a float and returns bool. Tick is the one handler here that can be
    // bound.
    void RegisterStateHandlers(StateHandlerTable& table) override {
        table.Register("StateMachineEnter_EndGame", *this, &MisshapenOwner::TakesOnlyTheState);
        table.Register("StateMachineUpdate_EnterLevel", *this, &MisshapenOwner::TakesOnlyTheState);
        table.Register("StateMachineUpdate_Matching", *this, &MisshapenOwner::Tick);
    }

    // Counts calls to both methods, so zero proves that neither was reached.
    int calls = 0;
    bool clockStands = false;

  private:
    void TakesOnlyTheState(GameState) { ++calls; }
    bool Tick(float) {
        ++calls;
        return clockStands;
    }
};

class StateMachineTest : public ::testing::Test {
  protected:
    // Each call makes a new object and points `machine` at its machine, so a test that calls this
    // in a loop works with the newest one. The owner is added before Initialize, which asks it for
    // its handlers at once.
    template <class Owner>
    Owner& MakeOwner(bool autoUpdate = false) {
        engine::GameObject& object = driver.world().CreateObject("GameManager");
        auto& owner = object.AddComponent<Owner>();
        auto& fsm = object.AddComponent<Machine>();
        fsm.Initialize(owner, autoUpdate);
        machine = &fsm;
        return owner;
    }

    engine::HeadlessDriver driver{0.02f};
    Machine* machine = nullptr;
};

TEST_F(StateMachineTest, StartsInTheFirstStateAndAcceptsAnyChangeWithoutHandlers) {
    ScopedLogCapture log;
    MakeOwner<SilentOwner>();
    EXPECT_EQ(machine->currentState(), GameState::Entry);
    EXPECT_EQ(machine->state(), 0);
    // EndGame comes twice to show that a change to the current state is accepted as well.
    for (GameState next : {GameState::StartGame, GameState::EndGame, GameState::EndGame}) {
        machine->StateMachineChange(next);
        EXPECT_EQ(machine->currentState(), next);
        EXPECT_EQ(machine->state(), static_cast<int32_t>(next));
    }
    EXPECT_THAT(log.Lines(), IsEmpty());
}

TEST_F(StateMachineTest, LeavesTheOldStateWithTheNewOneThenEntersWithThePrevious) {
    GameOwner& owner = MakeOwner<GameOwner>();
    machine->StateMachineChange(GameState::EnterLevel);
    // Drops anything the setup change wrote, so the check below covers just the change under test.
    owner.journal.clear();
    owner.optionsSeen.clear();

    GeneralOptions options;
    machine->StateMachineChange(GameState::Matching, &options);
    EXPECT_THAT(owner.journal,
                ElementsAre("Exit EnterLevel to Matching", "Enter Matching from EnterLevel"));
    // Both handlers must receive the caller's own object, so the addresses are compared.
    EXPECT_THAT(owner.optionsSeen, ElementsAre(&options, &options));
}

TEST_F(StateMachineTest, ChangingToTheCurrentStateLeavesAndEntersItAgainAndRestartsItsClock) {
    GameOwner& owner = MakeOwner<GameOwner>();
    machine->StateMachineChange(GameState::EnterLevel);
    machine->StateMachineUpdate(0.5f);
    ASSERT_FLOAT_EQ(machine->currentStateTime(), 0.5f);
    owner.journal.clear();

    machine->StateMachineChange(GameState::EnterLevel);
    // EnterLevel has no enter handler in this owner, so the journal shows only the exit. That the
    // state was entered again shows in the clock, which falls from 0.5 to 0.
    EXPECT_THAT(owner.journal, ElementsAre("Exit EnterLevel to EnterLevel"));
    EXPECT_EQ(machine->currentStateTime(), 0.0f);
}

TEST_F(StateMachineTest, ChangesMadeByEnterHandlersCompleteInsideTheFirstCall) {
    GameOwner& owner = MakeOwner<GameOwner>();
    owner.machine = machine;
    machine->StateMachineChange(GameState::StartGame);
    // One call runs Entry, StartGame, CreateNextLevel, EnterLevel. The last step adds no line,
    // since CreateNextLevel has no exit handler and EnterLevel no enter handler.
    EXPECT_THAT(owner.journal,
                ElementsAre("Enter StartGame from Entry", "Exit StartGame to CreateNextLevel",
                            "Enter CreateNextLevel from StartGame"));
    EXPECT_EQ(machine->currentState(), GameState::EnterLevel);
}

TEST_F(StateMachineTest, ASubclassHandlerReplacesItsBaseClassHandlerOfTheSameName) {
    TimeModeOwner& owner = MakeOwner<TimeModeOwner>();
    machine->StateMachineChange(GameState::LoadSavedGame);
    machine->StateMachineChange(GameState::EnterLevel);
    machine->StateMachineChange(GameState::Matching);
    // The base's LoadSavedGame line must be absent, while the handlers for EnterLevel and Matching
    // still come from the base.
    EXPECT_THAT(owner.journal,
                ElementsAre("TimeMode Enter LoadSavedGame from Entry",
                            "Exit EnterLevel to Matching", "Enter Matching from EnterLevel"));
}

TEST_F(StateMachineTest, AHandlerOfTheWrongShapeIsReportedAndActsAsNone) {
    // Opened before MakeOwner because the errors are logged while Initialize binds the handlers,
    // not when a state is used.
    ScopedLogCapture log;
    MisshapenOwner& owner = MakeOwner<MisshapenOwner>();
    // Errors follow the order in which Initialize walks the states, so EnterLevel comes before
    // EndGame although the owner registers them the other way round.
    EXPECT_THAT(log.Lines(),
                ElementsAre(engine::LogLine{LogLevel::Error,
                                            "CustomFSMManager::CreateDelegate method not "
                                            "compatible StateMachineUpdate_EnterLevel"},
                            engine::LogLine{LogLevel::Error,
                                            "CustomFSMManager::CreateDelegate method not "
                                            "compatible StateMachineEnter_EndGame"}));
    machine->StateMachineChange(GameState::EnterLevel);
    machine->StateMachineUpdate(0.25f);
    machine->StateMachineChange(GameState::EndGame);
    // The update in EnterLevel and the change to EndGame would each have called a misfit handler
    // had it been bound.
    EXPECT_EQ(owner.calls, 0);
    EXPECT_EQ(machine->currentState(), GameState::EndGame);
}

TEST_F(StateMachineTest, TheUpdateHandlerDecidesWhetherTheStateClockRuns) {
    struct Case {
        bool autoUpdate;
        bool clockStands;
        float ownerStep;  // what the owner passes to StateMachineUpdate each frame
        float expected;
    };
    const Case cases[] = {
        {true, false, 0.0f, 0.06f},  // three engine frames of 0.02 s
        {true, true, 0.0f, 0.0f},
        {true, false, 0.5f, 0.06f},  // the owner's step does nothing while the frame drives
        {false, false, 0.0f, 0.0f},  // frames do nothing while the owner drives
        {false, false, 0.1f, 0.3f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "autoUpdate " << c.autoUpdate << ", clock stands "
                                          << c.clockStands << ", owner step " << c.ownerStep);
        MisshapenOwner& owner = MakeOwner<MisshapenOwner>(c.autoUpdate);
        owner.clockStands = c.clockStands;
        // Matching is the state whose update handler has the right shape, so clockStands takes
        // effect there.
        machine->StateMachineChange(GameState::Matching);
        for (int frame = 0; frame < 3; ++frame) {
            driver.Step();
            // A step of 0 stands for an owner that never calls the machine.
            if (c.ownerStep > 0) {
                machine->StateMachineUpdate(c.ownerStep);
            }
        }
        // Three frames of 0.02 make 0.06 and three owner steps of 0.1 make 0.3. In the third case
        // the owner's steps would add 1.5 if they counted. The tolerance absorbs float rounding in
        // the sums.
        EXPECT_NEAR(machine->currentStateTime(), c.expected, 1e-6);
        EXPECT_EQ(machine->autoUpdate(), c.autoUpdate);
    }
}

}  // namespace
}  // namespace pawpair
