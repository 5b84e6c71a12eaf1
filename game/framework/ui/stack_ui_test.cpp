/*
 * Checks the frame stack against small frame types whose templates are registered in code. Show
 * builds a frame under the stack's object, and closing it reports back to the stack, which drops
 * the entry and resumes the new top. Bookkeeping and active states change at once, while destroyed
 * objects go at the next driver step, so tests check counts first and then step before expecting a
 * weak reference to be empty. The last two tests leave the fixture's stack aside: one gives a
 * frame a recording listener, the other looks the stack up across scene changes.
 */
#include "game/framework/ui/stack_ui.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/backend/headless/headless_driver.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/resources/resources.h"
#include "engine/scene/scenes.h"

namespace pawpair::framework {
namespace {

using ::testing::ElementsAre;

// Counts resumes, which the listener cannot see once the stack has let go of a frame.
struct CountingFrame : MonoFrame {
    // Across every frame, to see resumes of frames that are already gone.
    static inline int allResumes = 0;
    int resumes = 0;
    // Counts the call before the base class acts, so a resume of a frame that is already active
    // counts too.
    void Resume() override {
        ++resumes;
        ++allResumes;
        MonoFrame::Resume();
    }
};
// Each needs a type of its own, because the stack derives the template path from the type's name.
struct PopupA : CountingFrame {};
struct PopupB : CountingFrame {};
struct PopupC : CountingFrame {};
// Has no template, so Show fails at the lookup.
struct Unregistered : MonoFrame {};
// Has a template, but one that builds an object without this component, so Show fails after
// instantiating it.
struct Hollow : MonoFrame {};

// Being a component lets a test destroy the listener through its object while a frame still refers
// to it.
struct RecordingListener : engine::Component, IFrameListener {
    std::vector<std::string> calls;
    void OnShown(MonoFrame& frame) override { calls.push_back("shown " + frame.name()); }
    void OnDismissed(MonoFrame& frame) override { calls.push_back("dismissed " + frame.name()); }
    void OnPaused(MonoFrame& frame) override { calls.push_back("paused " + frame.name()); }
    void OnResumed(MonoFrame& frame) override { calls.push_back("resumed " + frame.name()); }
};

// `name` must be the type's own name without namespaces, since Show<T> looks for "T/T". The lambda
// copies it because the template is built later, after this call has returned.
template <class T>
void RegisterFrame(const std::string& name) {
    engine::Resources::RegisterTemplate(name + "/" + name, [name] {
        auto frame = engine::GameObject::Create(name);
        frame->AddComponent<T>();
        return frame;
    });
}

class StackUITest : public ::testing::Test {
  protected:
    StackUITest() {
        RegisterFrame<PopupA>("PopupA");
        RegisterFrame<PopupB>("PopupB");
        RegisterFrame<PopupC>("PopupC");
        engine::Resources::RegisterTemplate("Hollow/Hollow",
                                            [] { return engine::GameObject::Create("Hollow"); });
        stack = &driver.world().CreateObject("Frames").AddComponent<StackUI>();
        // The counter is static and would otherwise carry over from an earlier test in the same
        // process.
        CountingFrame::allResumes = 0;
    }

    engine::HeadlessDriver driver;
    StackUI* stack = nullptr;
};

TEST_F(StackUITest, ANewFramePausesTheOneBelowUntilItIsClosed) {
    engine::WeakRef<PopupA> a = stack->Show<PopupA>();
    ASSERT_TRUE(a);
    // Compares the addresses of the names, not their text, so a different parent that happened to
    // be called "Frames" would fail.
    EXPECT_EQ(&a->gameObject().parent()->name(), &stack->name());
    std::vector<size_t> counts{stack->FrameCount()};

    engine::WeakRef<PopupB> b = stack->Show<PopupB>();
    counts.push_back(stack->FrameCount());
    EXPECT_FALSE(a->gameObject().activeSelf());
    EXPECT_TRUE(b->gameObject().activeInHierarchy());
    EXPECT_EQ(stack->Current(), b.Get());

    // The count falls from 2 to 1 inside this call, and the frame below is resumed before any
    // step; the object itself lasts until the step further down.
    b->OnCloseButtonClicked();
    counts.push_back(stack->FrameCount());
    EXPECT_THAT(counts, ElementsAre(1u, 2u, 1u));
    EXPECT_EQ(stack->Current(), a.Get());
    EXPECT_TRUE(a->gameObject().activeSelf());
    EXPECT_EQ(a->resumes, 1);
    driver.Step();
    EXPECT_FALSE(b);
}

TEST_F(StackUITest, ReplacingTheTopFrameLeavesTheFrameBelowItPaused) {
    engine::WeakRef<PopupA> a = stack->Show<PopupA>();
    engine::WeakRef<PopupB> b = stack->Show<PopupB>();
    // The top frame loses its listener before it is dismissed, so OnDismissed does not run and the
    // bottom frame gets no resume. The stack goes from A, B to A, C.
    engine::WeakRef<PopupC> c = stack->Show<PopupC>({}, /*dismissCurrent=*/true);
    driver.Step();

    EXPECT_FALSE(b);
    EXPECT_EQ(stack->FrameCount(), 2u);
    EXPECT_EQ(stack->Current(), c.Get());
    EXPECT_FALSE(a->gameObject().activeSelf());
    EXPECT_EQ(a->resumes, 0);

    // This dismissal does reach the stack, so now the bottom frame comes back.
    stack->Pop();
    EXPECT_EQ(stack->Current(), a.Get());
    EXPECT_TRUE(a->gameObject().activeSelf());
}

TEST_F(StackUITest, AFrameThatOpensAnotherAndThenClosesItselfLeavesTheNewOneOnTop) {
    engine::WeakRef<PopupA> a = stack->Show<PopupA>();
    engine::WeakRef<PopupB> b = stack->Show<PopupB>();
    engine::WeakRef<PopupC> c = stack->Show<PopupC>();
    // Closes the middle of A, B, C. The stack must take out that entry rather than the last one,
    // and A stays paused because C is still on top.
    b->OnCloseButtonClicked();

    EXPECT_EQ(stack->FrameCount(), 2u);
    EXPECT_EQ(stack->Current(), c.Get());
    EXPECT_TRUE(c->gameObject().activeSelf());
    EXPECT_FALSE(a->gameObject().activeSelf());
    driver.Step();
    EXPECT_FALSE(b);
    EXPECT_TRUE(c);

    c->OnCloseButtonClicked();
    EXPECT_EQ(stack->Current(), a.Get());
    EXPECT_TRUE(a->gameObject().activeSelf());
    a->OnCloseButtonClicked();
    EXPECT_EQ(stack->FrameCount(), 0u);
}

TEST_F(StackUITest, AFrameDestroyedBehindTheStacksBackLeavesIt) {
    engine::WeakRef<PopupA> a = stack->Show<PopupA>();
    engine::WeakRef<PopupB> b = stack->Show<PopupB>();
    // No dismissal is asked for here; the entry must still leave the stack and the frame below
    // must be resumed, or the game would stay paused for a frame that is gone.
    engine::Destroy(b->gameObject());
    driver.Step();
    EXPECT_EQ(stack->FrameCount(), 1u);
    EXPECT_EQ(stack->Current(), a.Get());
    EXPECT_TRUE(a->gameObject().activeSelf());

    // A paused frame that goes leaves the top one as it is.
    engine::WeakRef<PopupC> c = stack->Show<PopupC>();
    engine::Destroy(a->gameObject());
    driver.Step();
    EXPECT_EQ(stack->FrameCount(), 1u);
    EXPECT_EQ(stack->Current(), c.Get());
    EXPECT_TRUE(c->gameObject().activeSelf());
    c->OnCloseButtonClicked();
    EXPECT_EQ(stack->FrameCount(), 0u);
    EXPECT_EQ(stack->Current(), nullptr);
}

TEST_F(StackUITest, TheStackGoingWithItsFramesResumesNone) {
    stack->Show<PopupA>();
    stack->Show<PopupB>();
    // Read from the static counter because both frames are gone by the time it is compared.
    const int before = CountingFrame::allResumes;
    // As each frame goes, the one below it is being destroyed too, and the stack's isDestroying
    // check keeps it from being resumed.
    engine::Destroy(stack->gameObject());
    driver.Step();
    EXPECT_EQ(CountingFrame::allResumes, before);
}

TEST_F(StackUITest, DismissingAllFramesResumesNone) {
    engine::WeakRef<PopupA> a = stack->Show<PopupA>();
    engine::WeakRef<PopupB> b = stack->Show<PopupB>();
    stack->DismissAllFrames();
    EXPECT_EQ(stack->FrameCount(), 0u);
    EXPECT_EQ(stack->Current(), nullptr);
    // The frame can still be read here, since its destruction waits for the next step.
    EXPECT_EQ(a->resumes, 0);
    driver.Step();
    EXPECT_FALSE(a);
    EXPECT_FALSE(b);

    // With the stack empty there is no current frame, so this does nothing.
    stack->Pop();
    EXPECT_EQ(stack->FrameCount(), 0u);
}

TEST_F(StackUITest, FramesWithoutAUsableTemplateAreReportedAndLeaveTheStackAlone) {
    stack->Show<PopupA>();
    // Starts after the successful Show, so that the lines compared below come from the two
    // failures.
    engine::ScopedLogCapture log;

    EXPECT_EQ(stack->Show<Unregistered>(), nullptr);
    EXPECT_EQ(stack->Show<Hollow>(), nullptr);

    EXPECT_THAT(log.Lines(),
                ElementsAre(engine::LogLine{engine::LogLevel::Error,
                                            "Unregistered/Unregistered not found!"},
                            engine::LogLine{engine::LogLevel::Error,
                                            "StackUI::Show : Hollow/Hollow has no Hollow"}));
    EXPECT_EQ(stack->FrameCount(), 1u);
    // Both failures return before Open, which is where the current frame would have been paused.
    EXPECT_TRUE(stack->Current()->gameObject().activeSelf());
    driver.Step();
    // The step completes the destruction of the rejected Hollow instance, leaving PopupA as the
    // one child.
    EXPECT_EQ(stack->gameObject().childCount(), 1u);
}

TEST_F(StackUITest, AFrameTellsItsListenerEachChangeUntilTheListenerIsGone) {
    auto& listener = driver.world().CreateObject("Listener").AddComponent<RecordingListener>();
    auto& frame = driver.world().CreateObject("Panel").AddComponent<PopupA>();
    frame.SetListener(&listener);

    frame.Show({});
    frame.Resume();  // already active: nothing happens
    frame.Pause();
    EXPECT_FALSE(frame.gameObject().activeSelf());
    frame.Resume();
    EXPECT_TRUE(frame.gameObject().activeSelf());
    EXPECT_THAT(listener.calls, ElementsAre("shown Panel", "paused Panel", "resumed Panel"));

    engine::Destroy(listener.gameObject());
    driver.Step();
    // The frame must not keep a dangling pointer to a destroyed listener; the dismissal that
    // follows then has nobody to tell and still removes the panel.
    EXPECT_EQ(frame.Listener(), nullptr);
    frame.Dismiss();
    driver.Step();
    EXPECT_EQ(driver.world().activeScene().FindRoot("Panel"), nullptr);
}

// Uses no fixture, because the fixture's own stack would be found before any scene is loaded.
TEST(StackUIInstance, IsTheStackOfTheLoadedSceneAndFoundAgainAfterASceneChange) {
    engine::Scenes::Register("WithFramesOne",
                             [](engine::GameObject& root) { root.AddComponent<StackUI>(); });
    engine::Scenes::Register("WithFramesTwo", [](engine::GameObject& root) {
        root.CreateChild("Canvas").CreateChild("Frames").AddComponent<StackUI>();
    });
    engine::HeadlessDriver driver;
    EXPECT_EQ(StackUI::Instance(), nullptr);

    engine::Scenes::Load("WithFramesOne");
    StackUI* first = StackUI::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->name(), "WithFramesOne");
    EXPECT_EQ(StackUI::Instance(), first);

    // Replaces the scene that held the cached stack, so `first` must not be used from here on. The
    // new stack sits two levels below the root, which shows that the search goes deeper than root
    // objects.
    engine::Scenes::Load("WithFramesTwo");
    ASSERT_NE(StackUI::Instance(), nullptr);
    EXPECT_EQ(StackUI::Instance()->name(), "Frames");
}

}  // namespace
}  // namespace pawpair::framework
