#include "content/wheel_frames.h"

#include <memory>
#include <string>

#include "content/game_art.h"
#include "content/ui_kit.h"
#include "engine/core/transform.h"
#include "engine/resources/resources.h"
#include "engine/ui/rect_transform.h"
#include "game/meta/home/home_scene.h"
#include "game/meta/wheel/spiner_controller.h"
#include "game/meta/wheel/spiner_item.h"
#include "game/meta/wheel/spiner_resource.h"
#include "game/meta/wheel/wheel_button.h"
#include "game/meta/wheel/wheel_ui.h"

namespace pawpair::content {

using namespace engine;
namespace palette = ui::palette;
using ui::kCentre;
using ui::kTop;

namespace {

// A tall phone (1080 x 2340) leaves 886 units of width: the close button at the panel's corner
// stays on it.
constexpr Vector2 kWheelPanelSize{800, 1300};
constexpr float kDiscDiameter = 720;
constexpr float kDiscY = 40;
constexpr float kRimWidth = 24;
constexpr float kSpinY = -530;
// From the disc's centre to the middle of a segment's icon and amount.
constexpr float kPrizeRadius = 235;
constexpr Color kSegmentColors[] = {palette::kPink, palette::kBlue, palette::kOrange,
                                    palette::kGreen};

void TurnZ(GameObject& object, float degrees) {
    object.transform().SetLocalEulerAngles({0, 0, degrees});
}

// The draw's angles are whole degrees, and angle a stops |a| degrees clockwise of the disc's start
// under the pointer: the segments are turned on by half a degree, so that none stops on a line.
constexpr float kSegmentStart = 0.5f;

// Segment i covers the 45 degrees clockwise from i x 45 (and a half) past the pointer, those of
// the angles -45 i - 1 down to -45 (i + 1); its prize stands on the segment's middle line.
SpinerItem& AddSegment(GameObject& disc, int index) {
    GameObject& segment = ui::AddStretched(disc, "Segment" + std::to_string(index));
    TurnZ(segment, -kWheelSegmentDegrees * static_cast<float>(index) - kSegmentStart);
    ui::AddWedge(segment, "Wedge", kSegmentColors[index % std::size(kSegmentColors)],
                 kWheelSegmentDegrees / 360, true);

    GameObject& middle = ui::AddStretched(segment, "Middle");
    TurnZ(middle, -kWheelSegmentDegrees / 2);
    GameObject& main = ui::AddControl(middle, "Main", kCentre, {0, kPrizeRadius}, {200, 240});
    Image& icon =
        ui::AddImage(main, "Icon", IconSprite("coin"), Color::White(), kCentre, {0, 35}, {96, 96});
    icon.SetRaycastTarget(false);
    Text& amount = ui::AddLabel(main, "Value", "", 56, Color::White(), kCentre, {0, -70}, {200, 80},
                                TextAlignment::MiddleCenter, true);
    GameObject& done = ui::AddControl(middle, "Done", kCentre, {0, kPrizeRadius}, {130, 130});
    ui::AddImage(done, "Check", IconSprite("check"), Color::White(), kCentre, {0, 0}, {130, 130})
        .SetRaycastTarget(false);
    done.SetActive(false);

    auto& item = segment.AddComponent<SpinerItem>();
    item.image = icon;
    item.value = amount;
    item.main = main;
    item.done = done;
    return item;
}

std::unique_ptr<GameObject> BuildWheelUI() {
    auto shell = ui::BuildShell<WheelUI>(
        "WheelUI", {.panelSize = kWheelPanelSize, .title = "Lucky Wheel", .closable = true});
    GameObject& wheel =
        ui::AddControl(shell.panel, "Wheel", kCentre, {0, kDiscY}, {kDiscDiameter, kDiscDiameter});
    auto& controller = wheel.AddComponent<SpinerController>();
    shell.frame.spinerController = controller;

    ui::AddImage(wheel, "Rim", "Shapes/Circle", palette::kInk, kCentre, {0, 0},
                 {kDiscDiameter, kDiscDiameter})
        .SetRaycastTarget(false);
    const float face = kDiscDiameter - 2 * kRimWidth;
    GameObject& disc = ui::AddControl(wheel, "Disc", kCentre, {0, 0}, {face, face});
    controller.main = disc;
    for (int i = 0; i < kWheelSegments; ++i) {
        controller.spinerItems.emplace_back(AddSegment(disc, i));
    }
    ui::AddImage(wheel, "Hub", "Shapes/Circle", palette::kCream, kCentre, {0, 0}, {150, 150})
        .SetRaycastTarget(false);
    ui::AddImage(wheel, "HubIcon", IconSprite("star"), Color::White(), kCentre, {0, 0}, {96, 96})
        .SetRaycastTarget(false);
    ui::AddImage(wheel, "Pointer", IconSprite("pointer"), Color::White(), kCentre,
                 {0, kDiscDiameter / 2 + 10}, {120, 120})
        .SetRaycastTarget(false);

    const ui::Button spin =
        ui::AddButton(shell.panel, "SpinButton", "Spin", palette::kGreen, kCentre, {0, kSpinY},
                      ui::kWideButton, ui::On(controller, &SpinerController::Run));
    controller.button = spin.button;
    // In the spin button's place, which the turn hides.
    controller.prizeText =
        ui::AddLabel(shell.panel, "PrizeText", "", 64, palette::kInk, kCentre, {0, kSpinY},
                     {kPanelSize.x - 80, 110}, TextAlignment::MiddleCenter, true);
    return shell.Finish();
}

}  // namespace

void RegisterWheelFrames() {
    Resources::RegisterTemplate("WheelUI/WheelUI", BuildWheelUI);
}

void AddWheelButton(GameObject& canvas, HomeScene& home) {
    constexpr Vector2 kPlace{350, -250};
    framework::RippleButton& button =
        ui::AddIconButton(canvas, "WheelButton", "wheel", palette::kYellow, kTop, kPlace, 112,
                          ui::On(home, &HomeScene::OpenWheel));
    auto& wheel = button.gameObject().AddComponent<WheelButton>();
    wheel.rippleButton = button;
    // Greyed, the yellow disc says the wheel is resting.
    wheel.image = *button.gameObject().GetComponent<Image>();
    // Like the pet button's name: "Spin", or the time left.
    wheel.timeText = ui::AddLabel(canvas, "WheelTimeText", "", 40, palette::kInk, kTop,
                                  {kPlace.x, kPlace.y - 95}, {220, 60});
}

}  // namespace pawpair::content
