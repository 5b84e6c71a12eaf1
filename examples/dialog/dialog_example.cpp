// A modal dialog over a dimmed scene: a panel with a soft shadow, a title ribbon, stars, and two
// buttons that grow while pressed and settle back when released.
#include <string>

#include "engine/render/model_renderer.h"
#include "engine/tween/tweens.h"
#include "engine/ui/event_system.h"
#include "examples/example.h"
#include "examples/example_kit.h"

namespace pawpair::examples {

using namespace engine;

namespace {

constexpr float kPressedScale = 1.15f;
constexpr float kPressSeconds = 0.12f;

// Press and release drive only the scale, while the message and sound wait for the click. A press
// that never becomes a click therefore leaves the status text alone.
class GrowOnPress final : public Component,
                          public PointerDownHandler,
                          public PointerUpHandler,
                          public PointerClickHandler {
  public:
    // Weak, and tested before use, so a click after the text is gone still plays its sound.
    WeakRef<Text> status;
    std::string message;

    void OnPointerDown(const PointerEventData&) override { ScaleTo(kPressedScale); }
    void OnPointerUp(const PointerEventData&) override { ScaleTo(1); }
    void OnPointerClick(const PointerEventData&) override {
        SoundBoard::Play("Sounds/buttonClick");
        if (status) {
            status->SetText(message);
        }
    }

  private:
    void ScaleTo(float scale) {
        // A quick release can arrive before the 0.12 second growth ends. Without this, the old
        // tween and the new one would both write the scale.
        Tweens::Kill(transform());
        // OutBack runs a little past its target and returns, which gives the button its springy
        // feel.
        Tweens::Scale(transform(), scale, kPressSeconds).SetEase(Ease::OutBack);
    }
};

void AddButton(GameObject& panel, const std::string& name, const std::string& label, Color color,
               Vector2 position, Text& status) {
    Image& button = AddImage(panel, name, "Shapes/Button", color, {0.5f, 0}, position, {340, 136});
    // Added to the image's own object, so the component scales the button that receives the press.
    auto& grow = button.gameObject().AddComponent<GrowOnPress>();
    grow.status = &status;
    grow.message = label + " was clicked";
    AddButtonLabel(button.gameObject(), "label", label, {0.5f, 0.5f}, {0, 0}, {340, 136});
}

void BuildScenery(World& world) {
    MakeCamera(world, 20);
    for (int i = 0; i < 12; ++i) {
        GameObject& tile = world.CreateObject("tile " + std::to_string(i));
        // Four columns and three rows about the origin, the row coming from integer division. Tile
        // 5 is column 1, row 1, at (-3.5, 0).
        tile.transform().SetLocalPosition(
            {static_cast<float>(i % 4) * 7 - 10.5f, static_cast<float>(i / 4) * 9 - 9, 0});
        tile.AddComponent<ModelRenderer>().SetBillboard("Shapes/TileBase", {6, 6.5f});
        GameObject& model = tile.CreateChild("model");
        model.transform().SetLocalPosition({0, 0.4f, -0.5f});
        // Steps of five vary the animals; the last tile asks for index 55.
        model.AddComponent<ModelRenderer>().SetBillboard(AnimalSprite(i * 5), {4.6f, 4.6f});
    }
}

void BuildDialogScene(World& world) {
    BuildScenery(world);
    world.CreateObject("Sounds").AddComponent<SoundBoard>();

    GameObject& canvas = MakeCanvas(world, "Dialogs");
    // Added ahead of the shadow and panel, so it dims the scenery and not the dialog.
    AddBackdrop(canvas, "dim", Color::Black().WithAlpha(0.45f));
    const Vector2 centre{0.5f, 0.5f};
    // Larger than the panel and 24 lower, so it shows 20 at each side, 6 above and 54 below.
    AddImage(canvas, "shadow", "Shapes/Shadow", Color::White(), centre, {0, -24}, {900, 1000})
        .SetRaycastTarget(false);
    GameObject& panel =
        AddImage(canvas, "WinUI", "Shapes/Panel", palette::kCream, centre, {0, 0}, {860, 940})
            .gameObject();
    AddRibbon(panel, "Level Complete!", 700);
    // Each row is x, y and size from the panel's top centre; the middle star is larger and sits 30
    // higher.
    const float stars[3][3] = {{-190, -230, 150}, {0, -200, 210}, {190, -230, 150}};
    for (const auto& [x, y, size] : stars) {
        AddImage(panel, "star", "Icons/star", Color::White(), {0.5f, 1}, {x, y}, {size, size});
    }
    AddLabel(panel, "reward", "You earned 350 🪙", 60, palette::kInk, {0.5f, 0.5f}, {0, 10},
             {760, 100});
    // Made before the buttons because both take a reference to it and write their messages there.
    Text& status = AddLabel(panel, "status", "Press a button", 44, palette::kInk.WithAlpha(0.6f),
                            {0.5f, 0.5f}, {0, -90}, {760, 80});
    // The buttons stand 40 apart. One grown to 1.15 is 391 wide, which still leaves 14.5 between
    // them.
    AddButton(panel, "Next", "Next", palette::kGreen, {-190, 150}, status);
    AddButton(panel, "Home", "Home", palette::kOrange, {190, 150}, status);
}

}  // namespace

Example DialogExample() {
    return {.name = "dialog",
            .summary = "a modal dialog whose buttons grow while pressed",
            .background = {0.62f, 0.83f, 0.76f, 1},
            .build = BuildDialogScene,
            .script = [](World& world, int frame) -> std::vector<ScriptedPointer> {
                if (frame == 30) {
                    // A press with no release, so the button stays grown for the rest of the run
                    // and no click follows.
                    return {{ScriptedPointer::Action::Press, ControlCentre(world, "Next")}};
                }
                return {};
            }};
}

}  // namespace pawpair::examples
