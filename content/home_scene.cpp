#include "content/home_scene.h"

#include "content/ui_kit.h"
#include "engine/camera/camera.h"
#include "game/framework/ui/stack_ui.h"
#include "game/meta/home/home_scene.h"

namespace pawpair::content {

using namespace engine;
namespace palette = ui::palette;

void BuildHomeScene(GameObject& root) {
    auto& home = root.AddComponent<HomeScene>();
    GameObject& eye = root.CreateChild("Main Camera");
    eye.transform().SetLocalPosition({0, 0, -10});
    eye.AddComponent<Camera>();

    GameObject& canvas = ui::AddCanvas(root, "Canvas", 0);
    auto& backdrop = ui::AddStretched(canvas, "Backdrop").AddComponent<Image>();
    backdrop.SetColor(palette::kMint);
    backdrop.SetRaycastTarget(false);
    const Vector2 centre{0.5f, 0.5f};
    ui::AddImage(canvas, "Paw", "Icons/paw", Color::White(), centre, {0, 420}, {260, 260})
        .SetRaycastTarget(false);
    ui::AddLabel(canvas, "Title", "Pawpair", 150, palette::kInk, centre, {0, 180}, {900, 200},
                 TextAlignment::MiddleCenter, true);
    ui::AddLabel(canvas, "Subtitle", "Pick two, make a pair!", 56, palette::kInk.WithAlpha(0.7f),
                 centre, {0, 50}, {900, 90});
    WeakRef<HomeScene> controller = home;
    ui::AddButton(canvas, "NormalButton", "Normal", palette::kGreen, centre, {0, -150}, {520, 160},
                  [controller] {
                      if (controller) {
                          controller->OnDynamic();
                      }
                  });
    ui::AddButton(canvas, "HardButton", "Hard", palette::kOrange, centre, {0, -350}, {520, 160},
                  [controller] {
                      if (controller) {
                          controller->OnClassic();
                      }
                  });
    ui::AddButton(canvas, "TutorialButton", "Tutorial", palette::kBlue, centre, {0, -550},
                  {520, 160}, ui::On(home, &HomeScene::OpenDemo));

    // Frames open over everything else.
    GameObject& frames = ui::AddCanvas(root, "FrameCanvas", 100);
    ui::AddStretched(frames, "StackUI").AddComponent<framework::StackUI>();
}

}  // namespace pawpair::content
