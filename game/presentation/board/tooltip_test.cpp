// The speech bubble: where it stands, how long it stays, and the first level's hint.
#include "game/presentation/board/tooltip.h"

#include <gtest/gtest.h>

#include <any>
#include <string>

#include "engine/camera/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/common/event_type.h"
#include "game/common/game_services_test_support.h"
#include "game/flow/time_mode_manager.h"
#include "game/framework/event_dispatcher.h"

namespace pawpair {
namespace {

// Half the bubble is 350 of the 540 units on either side of the centre, so a target more than 190
// units out pushes it past an edge.
constexpr float kBubbleWidth = 700;

// Both anchors sit at the parent's centre, so `at` is an offset from there and `size` does not
// stretch with the parent.
engine::GameObject& AddRect(engine::GameObject& parent, const std::string& name, engine::Vector2 at,
                            engine::Vector2 size) {
    engine::GameObject& object = parent.CreateChild(name);
    auto& rect = object.AddComponent<engine::RectTransform>();
    rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect.SetSize(size);
    rect.SetAnchoredPosition(at);
    return object;
}

// A 540 x 960 screen with an overlay canvas of 1080 x 1920 units holding the tooltip, a bubble
// kBubbleWidth wide above its pointer, and a button to point at.
class TooltipTest : public ::testing::Test {
  protected:
    // 540 / 1080 and 960 / 1920 both give 0.5, so the canvas scale is the same whichever axis the
    // scaler follows.
    TooltipTest() {
        services.world().Service<engine::Screen>().SetSize(540, 960);
        canvas.AddComponent<engine::RectTransform>();
        canvas.AddComponent<engine::CanvasScaler>().SetReferenceResolution({1080, 1920});
        canvas.AddComponent<engine::Canvas>();
        engine::GameObject& holder = tooltip.gameObject();
        engine::GameObject& bubble = AddRect(holder, "Bubble", {0, 190}, {kBubbleWidth, 130});
        tooltip.content = bubble.AddComponent<engine::Text>();
        engine::GameObject& point = AddRect(holder, "Point", {0, 110}, {40, 40});
        bubble.SetActive(false);
        point.SetActive(false);
        tooltip.tooltip = bubble;
        tooltip.point = point;
    }

    // Adds the holder's and the bubble's offsets, so it holds whichever of the two is moved.
    // `side` is 1 for the right edge and -1 for the left: offsets adding up to 190 put the right
    // edge at 190 + 350 = 540.
    float BubbleEdge(float side) const {
        const auto& rect = *tooltip.tooltip->GetComponent<engine::RectTransform>();
        const auto& holder = *tooltip.GetComponent<engine::RectTransform>();
        return holder.anchoredPosition().x + rect.anchoredPosition().x + side * kBubbleWidth / 2;
    }

    // Declared first because the canvas and then the tooltip are built from it, before the
    // constructor body runs.
    pawpair::testing::TestGameServices services;
    engine::GameObject& canvas = services.world().CreateObject("Canvas");
    Tooltip& tooltip = AddRect(canvas, "Tooltip", {0, 0}, {10, 10}).AddComponent<Tooltip>();
};

TEST_F(TooltipTest, ABubbleNearAnEdgeEndsExactlyAtItAndItsPointerStaysOverTheTarget) {
    struct Case {
        const char* name;
        float x;  // canvas units from the centre
        float edge;
    };
    // Centred on its target, the bubble would reach 480 + 350 = 830 on the right or -450 - 350 =
    // -800 on the left, both beyond 540. The middle one spans -250 to 450 and fits, so it stays
    // centred.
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
        // Compared in world space because the button and the pointer have different parents.
        EXPECT_NEAR(tooltip.point->transform().position().x, button.transform().position().x,
                    0.01f);

        // A second call while it shows is dropped.
        tooltip.Show("Another", button.transform(), 1, {});
        // A duration of 1 would be over by now, while the first call's 7 runs out within the next
        // 0.6 seconds.
        services.driver.RunSeconds(6.5);
        EXPECT_EQ(tooltip.shownText(), "You can use hints here!");
        services.driver.RunSeconds(0.6);
        EXPECT_EQ(tooltip.shownText(), "");
        EXPECT_TRUE(completed);
        EXPECT_FALSE(tooltip.point->activeSelf());
        engine::Destroy(button);
    }
}

}  // namespace
}  // namespace pawpair
