/*
 * Gives the frame tests a ready world with a canvas and an empty frame stack, plus helpers to open
 * a frame by type, find its buttons and measure its graphics on screen. The constructor registers
 * the content first and then builds the canvas and the stack, so a test body can show frames at
 * once. The helpers read a frame's tree as it is at the moment of the call, so a test steps the
 * driver before them when it needs started or laid out frames.
 */
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <string>

#include "content/register.h"
#include "engine/backend/headless/headless_driver.h"
#include "engine/camera/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "game/common/game_services_test_support.h"
#include "game/framework/ui/mono_frame.h"
#include "game/framework/ui/ripple_button.h"
#include "game/framework/ui/stack_ui.h"

namespace pawpair::content::testing {

using ShowFrame = std::function<framework::MonoFrame*(framework::StackUI&)>;

// Turns a frame type into a value, so that a table can list different frames and a loop can open
// them through the common base pointer.
template <class Frame>
ShowFrame ShowOf() {
    return [](framework::StackUI& stack) { return stack.Show<Frame>(); };
}

// A portrait screen with the content registered and a frame stack under an overlay canvas, as the
// scenes hold one, in a world with a store.
class FrameStackTest : public ::testing::Test {
  protected:
    FrameStackTest() {
        Register(driver.world());
        // Half the reference resolution in both directions, so one canvas unit is half a pixel: a
        // 200-unit button covers 100 pixels.
        driver.world().Service<engine::Screen>().SetSize(540, 960);
        engine::GameObject& canvas = driver.world().CreateObject("Canvas");
        canvas.AddComponent<engine::RectTransform>();
        canvas.AddComponent<engine::CanvasScaler>().SetReferenceResolution({1080, 1920});
        canvas.AddComponent<engine::Canvas>();
        engine::GameObject& frames = canvas.CreateChild("StackUI");
        auto& rect = frames.AddComponent<engine::RectTransform>();
        // Anchors in opposite corners with no extra size make the stack fill the canvas.
        rect.SetAnchors({0, 0}, {1, 1});
        rect.SetSizeDelta({0, 0});
        stack = &frames.AddComponent<framework::StackUI>();
        driver.Step();
    }

    // The frame's buttons by name; each must be bound to exactly one operation.
    static std::map<std::string, framework::RippleButton*> Buttons(
        const framework::MonoFrame& frame) {
        std::map<std::string, framework::RippleButton*> buttons;
        for (auto* button :
             frame.gameObject().GetComponentsInChildren<framework::RippleButton>(true)) {
            // Not fatal, as a fatal gtest assertion cannot be used in a function that returns a
            // value.
            EXPECT_EQ(button->onClick.listenerCount(), 1u) << button->name();
            buttons[button->name()] = button;
        }
        return buttons;
    }

    // The screen pixels the named graphic of `frame` covers, as min x, min y, max x, max y.
    static std::array<float, 4> ScreenBox(const framework::MonoFrame& frame,
                                          const std::string& name) {
        // Stays all zeros if no graphic has the name; if several have it, the last one visited
        // counts.
        std::array<float, 4> box{};
        frame.gameObject().VisitTree([&](engine::GameObject& object) {
            const auto* graphic = object.GetComponent<engine::Graphic>();
            if (object.name() != name || graphic == nullptr) {
                return;
            }
            // The root of the frame's tree must carry the Canvas, as the fixture's does.
            const engine::Corners corners =
                graphic->ScreenCorners(*object.root().GetComponent<engine::Canvas>());
            // Starts from a real corner, because growing from zeros would pull the box to the
            // screen's origin: x from 100 to 200 would become 0 to 200.
            box = {corners[0].x, corners[0].y, corners[0].x, corners[0].y};
            for (const engine::Vector3& corner : corners) {
                box = {std::min(box[0], corner.x), std::min(box[1], corner.y),
                       std::max(box[2], corner.x), std::max(box[3], corner.y)};
            }
        });
        return box;
    }

    // Declared before driver, which is a reference into it; members are initialised in this order.
    pawpair::testing::TestGameServices services;
    engine::HeadlessDriver& driver = services.driver;
    // Not owned: the component belongs to its object in the world.
    framework::StackUI* stack = nullptr;
};

}  // namespace pawpair::content::testing
