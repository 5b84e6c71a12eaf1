// Two self-running prize wheels side by side: LuckyDraw, turned by a hinge joint's motor that
// brakes at random until the disc names one of its six cells, and LuckyWheel, which spins a
// random number of quick turns and then three slow ones.
#include <string>

#include "engine/physics/hinge_joint_2d.h"
#include "examples/example.h"
#include "examples/example_kit.h"
#include "examples/wheels/lucky_draw.h"
#include "examples/wheels/lucky_wheel.h"

namespace pawpair::examples {

using namespace engine;

namespace {

constexpr int kCells = 6;
constexpr float kDiscSize = 420;
constexpr float kDiscY = -40;
constexpr Color kCellColors[] = {palette::kPink, palette::kBlue, palette::kYellow};

// Says which cell LuckyDraw named once it has stopped.
class DrawnCell final : public Component {
  public:
    WeakRef<LuckyDraw> wheel;
    WeakRef<Text> label;

  protected:
    void Update() override {
        if (wheel && label && wheel->drawedCell != 0) {
            label->SetText("stopped on cell " + std::to_string(wheel->drawedCell));
        }
    }
};

// A disc of six numbered 60-degree cells, counted counter-clockwise from the pointer at the top
// as LuckyDraw counts them, under a pointer; hands back the disc that turns.
GameObject& AddWheel(GameObject& canvas, const std::string& name, float x) {
    const Vector2 centre{0.5f, 0.5f};
    AddImage(canvas, name + " rim", "Shapes/Circle", palette::kInk, centre, {x, kDiscY},
             {kDiscSize + 36, kDiscSize + 36});
    GameObject& disc = AddControl(canvas, name, centre, {x, kDiscY}, {kDiscSize, kDiscSize});
    for (int cell = 0; cell < kCells; ++cell) {
        GameObject& slice = AddControl(disc, "cell " + std::to_string(cell + 1), centre, {0, 0},
                                       {kDiscSize, kDiscSize});
        slice.transform().SetLocalEulerAngles({0, 0, 60.0f * static_cast<float>(cell)});
        AddWedge(slice, "wedge", kCellColors[cell % std::size(kCellColors)], 1.0f / kCells, false);
        GameObject& middle = AddControl(slice, "middle", centre, {0, 0}, {kDiscSize, kDiscSize});
        middle.transform().SetLocalEulerAngles({0, 0, 30});
        AddLabel(middle, "number", std::to_string(cell + 1), 64, Color::White(), centre,
                 {0, kDiscSize * 0.34f}, {120, 90}, TextAlignment::MiddleCenter, true);
    }
    AddImage(canvas, name + " hub", "Shapes/Circle", palette::kCream, centre, {x, kDiscY},
             {90, 90});
    AddImage(canvas, name + " pointer", "Icons/pointer", Color::White(), centre,
             {x, kDiscY + kDiscSize / 2 + 20}, {90, 90});
    AddLabel(canvas, name + " name", name, 52, palette::kInk, centre, {x, kDiscY - 320}, {480, 80},
             TextAlignment::MiddleCenter, true);
    return disc;
}

Text& AddNote(GameObject& canvas, const std::string& name, const std::string& text, float x) {
    return AddLabel(canvas, name, text, 38, palette::kInk.WithAlpha(0.7f), {0.5f, 0.5f},
                    {x, kDiscY - 400}, {480, 70});
}

void BuildWheelsScene(World& world) {
    GameObject& canvas = MakeCanvas(world, "Wheels");
    AddLabel(canvas, "title", "Lucky wheels", 76, palette::kInk, {0.5f, 1}, {0, -360}, {1000, 120},
             TextAlignment::MiddleCenter, true);
    AddLabel(canvas, "subtitle", "a braking motor, and a tween of whole turns", 42,
             palette::kInk.WithAlpha(0.6f), {0.5f, 1}, {0, -440}, {1000, 70});

    GameObject& drawn = AddWheel(canvas, "LuckyDraw", -260);
    auto& hinge = drawn.AddComponent<HingeJoint2D>();
    hinge.motor = {.motorSpeed = 1500, .maxMotorTorque = 6000};
    auto& draw = drawn.AddComponent<LuckyDraw>();
    draw.joint = hinge;
    auto& readout = canvas.AddComponent<DrawnCell>();
    readout.wheel = draw;
    readout.label = AddNote(canvas, "LuckyDraw note", "brakes after 2 s", -260);

    GameObject& spun = AddWheel(canvas, "LuckyWheel", 260);
    spun.AddComponent<LuckyWheel>();
    AddNote(canvas, "LuckyWheel note", "20 to 29 quick turns, 3 slow", 260);
}

}  // namespace

Example WheelsExample() {
    return {.name = "wheels",
            .summary = "two self-running prize wheels: a braking hinge motor and a tween of turns",
            .background = palette::kMint,
            .build = BuildWheelsScene,
            .script = {}};
}

}  // namespace pawpair::examples
