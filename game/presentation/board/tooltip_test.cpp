// The speech bubble: where it stands, how long it stays, and the first level's hint.
#include "game/presentation/board/tooltip.h"

#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <string>

#include "engine/camera/screen.h"
#include "engine/core/world.h"
#include "engine/resources/resources.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/common/event_type.h"
#include "game/common/game_services_test_support.h"
#include "game/common/game_state.h"
#include "game/flow/flow_test_support.h"
#include "game/flow/settings.h"
#include "game/flow/time_mode_manager.h"
#include "game/framework/event_dispatcher.h"
#include "game/framework/ui/mono_frame.h"
#include "game/framework/ui/stack_ui.h"

namespace pawpair {
namespace {

constexpr float kBubbleWidth = 700;

// Both anchors sit at the parent's centre, so `size` is the rectangle's real size and `at` is an
// offset from that centre. The tests rely on this to work in canvas units with zero in the middle.
engine::GameObject& AddRect(engine::GameObject& parent, const std::string& name, engine::Vector2 at,
                            engine::Vector2 size) {
    engine::GameObject& object = parent.CreateChild(name);
    auto& rect = object.AddComponent<engine::RectTransform>();
    rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect.SetSize(size);
    rect.SetAnchoredPosition(at);
    return object;
}

// An overlay canvas of 1080 x 1920 units holding a tooltip: a bubble kBubbleWidth wide above
// its pointer.
Tooltip& AddTooltip(engine::GameObject& canvas) {
    canvas.AddComponent<engine::RectTransform>();
    canvas.AddComponent<engine::CanvasScaler>().SetReferenceResolution({1080, 1920});
    canvas.AddComponent<engine::Canvas>();
    auto& tooltip = AddRect(canvas, "Tooltip", {0, 0}, {10, 10}).AddComponent<Tooltip>();
    engine::GameObject& holder = tooltip.gameObject();
    engine::GameObject& bubble = AddRect(holder, "Bubble", {0, 190}, {kBubbleWidth, 130});
    tooltip.content = bubble.AddComponent<engine::Text>();
    engine::GameObject& point = AddRect(holder, "Point", {0, 110}, {40, 40});
    bubble.SetActive(false);
    point.SetActive(false);
    tooltip.tooltip = bubble;
    tooltip.point = point;
    return tooltip;
}

// The tooltip on a 540 x 960 screen, and a button to point at.
class TooltipTest : public ::testing::Test {
  protected:
    // Half the reference resolution on both axes, so the canvas scales evenly and stays 1080 units
    // wide: its side edges lie at x = -540 and x = 540, the limits the first test uses. Members
    // are initialised before this body, so the canvas already exists when the screen gets its
    // size.
    TooltipTest() { services.world().Service<engine::Screen>().SetSize(540, 960); }

    // Horizontal position of a bubble edge in canvas units from the centre: `side` is -1 for the
    // left edge, 1 for the right one. Holder and bubble offsets are added up, so the result holds
    // whichever of the two was moved. A bubble centred at 190 has its right edge at 190 + 350 =
    // 540.
    float BubbleEdge(float side) const {
        const auto& rect = *tooltip.tooltip->GetComponent<engine::RectTransform>();
        const auto& holder = *tooltip.GetComponent<engine::RectTransform>();
        return holder.anchoredPosition().x + rect.anchoredPosition().x + side * kBubbleWidth / 2;
    }

    // Declaration order matters: the canvas is created in the world of `services`, and the tooltip
    // is built on that canvas.
    pawpair::testing::TestGameServices services;
    engine::GameObject& canvas = services.world().CreateObject("Canvas");
    Tooltip& tooltip = AddTooltip(canvas);
};

TEST_F(TooltipTest, ABubbleNearAnEdgeEndsExactlyAtItAndItsPointerStaysOverTheTarget) {
    struct Case {
        const char* name;
        float x;  // canvas units from the centre
        float edge;
    };
    // With half a bubble being 350 units, a target at 480 would put the right edge at 830, so the
    // bubble has to stop at 540. A target at -450 would reach -800 and has to stop at -540. At 100
    // the bubble spans -250 to 450 and needs no shift.
    for (const Case c : {Case{"right", 480, 1}, Case{"left", -450, -1}, Case{"middle", 100, 0}}) {
        SCOPED_TRACE(c.name);
        engine::GameObject& button = AddRect(canvas, "HintButton", {c.x, -860}, {146, 146});
        bool completed = false;
        tooltip.Show("You can use hints here!", button.transform(), 7,
                     [&completed] { completed = true; });
        services.driver.RunFrames(3);
        EXPECT_EQ(tooltip.shownText(), "You can use hints here!");
        if (c.edge != 0) {
            EXPECT_NEAR(BubbleEdge(c.edge), c.edge * 540, 0.01f);
        } else {
            EXPECT_NEAR(BubbleEdge(-1), c.x - kBubbleWidth / 2, 0.01f);
        }
        // World positions are compared because the pointer and the button hang under different
        // parents. The pointer has to follow the target even where the bubble was held back at the
        // edge.
        EXPECT_NEAR(tooltip.point->transform().position().x, button.transform().position().x,
                    0.01f);

        // A second call while it shows is dropped.
        tooltip.Show("Another", button.transform(), 1, {});
        // Three frames and 6.5 s are still short of the 7 s asked for; the next 0.6 s pass them.
        // Had the second call been accepted, its text or its 1 s would show up here.
        services.driver.RunSeconds(6.5);
        EXPECT_EQ(tooltip.shownText(), "You can use hints here!");
        services.driver.RunSeconds(0.6);
        EXPECT_EQ(tooltip.shownText(), "");
        EXPECT_TRUE(completed);
        EXPECT_FALSE(tooltip.point->activeSelf());
        engine::Destroy(button);
    }
}

// An empty frame whose sole use is to lie over the game; the stack builds it from the template
// registered in the fixture below.
class TestFrame final : public framework::MonoFrame {};

// The tooltip over a running Normal game.
class TooltipInPlay : public ::testing::Test, public testing::FlowWorld {
  protected:
    TooltipInPlay() {
        engine::Resources::RegisterTemplate("TestFrame/TestFrame", [] {
            auto root = engine::GameObject::Create("TestFrame");
            root->AddComponent<TestFrame>();
            return root;
        });
        Settings::SetSaveMode(0);
        Launch(DifficultLevel::Normal);
        Step();
    }

    // Shows the bubble for 7 s of play; true once it has gone.
    bool& ShowForSevenSeconds() {
        // The flag is set by the completion callback and is not cleared here, so a test that shows
        // several bubbles resets `completed` before each call.
        tooltip.Show("You can use hints here!", engine::Vector3{0, 0, 0}, 7,
                     [this] { completed = true; });
        return completed;
    }

    bool Shown() const { return !tooltip.shownText().empty(); }

    engine::GameObject& canvas = driver.world().CreateObject("Canvas");
    Tooltip& tooltip = AddTooltip(canvas);
    bool completed = false;
};

TEST_F(TooltipInPlay, ItHidesWhileTheGameIsHeldAndItsSecondsWaitMeanwhile) {
    struct Case {
        const char* name;
        std::function<void(TooltipInPlay&)> hold;
        std::function<void(TooltipInPlay&)> release;
    };
    // Two separate ways to hold the game: a frame on the stack, and a pause held on the world
    // itself. The release has to name the same holder that took the pause.
    const Case cases[] = {
        {"a frame open", [](TooltipInPlay& t) { t.stack->Show<TestFrame>(); },
         [](TooltipInPlay& t) { t.stack->Pop(); }},
        {"the world held",
         [](TooltipInPlay& t) {
             t.driver.world().HoldPause(engine::World::PauseHolder::Platform, true);
         },
         [](TooltipInPlay& t) {
             t.driver.world().HoldPause(engine::World::PauseHolder::Platform, false);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        completed = false;
        ShowForSevenSeconds();
        driver.RunSeconds(2);
        EXPECT_TRUE(Shown());
        c.hold(*this);
        driver.RunFrames(1);
        EXPECT_FALSE(Shown()) << "the frame lies over it";
        // Longer than the bubble's whole 7 s, so it would be over by now if held time counted.
        driver.RunSeconds(10);
        EXPECT_FALSE(Shown());
        c.release(*this);
        driver.RunFrames(2);
        EXPECT_TRUE(Shown()) << "back, with the seconds it had left";
        // 2 s were played before the hold, so 5 s remain: after 4.5 s the bubble is still up, and
        // 0.7 s more bring the total to about 7.2 s and end it.
        driver.RunSeconds(4.5);
        EXPECT_TRUE(Shown());
        driver.RunSeconds(0.7);
        EXPECT_FALSE(Shown());
        EXPECT_TRUE(completed);
    }

    // Asked for while held, it waits unseen and then shows for all its seconds.
    completed = false;
    stack->Show<TestFrame>();
    ShowForSevenSeconds();
    driver.RunSeconds(3);
    EXPECT_FALSE(Shown());
    stack->Pop();
    // 3 s held and 6.5 s played make 9.5 s, so a bubble that still shows proves that its time
    // began at the release.
    driver.RunSeconds(6.5);
    EXPECT_TRUE(Shown());
    EXPECT_FALSE(completed);
}

TEST_F(TooltipInPlay, ItGoesWithItsLevel) {
    struct Case {
        const char* name;
        std::function<void(TooltipInPlay&)> end;
    };
    const Case cases[] = {
        {"won", [](TooltipInPlay& t) { t.manager->StateMachineChange(GameState::EndLevel, {}); }},
        {"lost", [](TooltipInPlay& t) { t.manager->StateMachineChange(GameState::EndGame, {}); }},
        {"the next level begun", [](TooltipInPlay& t) { t.manager->NextLevel(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The case before this one left the level ended or replaced, so play is entered again
        // before a new bubble is asked for.
        manager->StateMachineChange(GameState::EnterLevel, {});
        completed = false;
        ShowForSevenSeconds();
        // One second of seven, so the completion checked below can come from the end of the level
        // and not from time running out.
        driver.RunSeconds(1);
        ASSERT_TRUE(Shown());
        c.end(*this);
        driver.RunFrames(1);
        EXPECT_FALSE(Shown());
        EXPECT_TRUE(completed);
        // Nor does it come back in the next level.
        manager->StateMachineChange(GameState::EnterLevel, {});
        // About 2 s have passed since the call, well within the 7 s, so a bubble that had merely
        // been hidden would be visible again.
        driver.RunSeconds(1);
        EXPECT_FALSE(Shown());
    }
}

}  // namespace
}  // namespace pawpair
