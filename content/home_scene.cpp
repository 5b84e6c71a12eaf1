/*
 * Builds the home screen in code: a HomeScene controller on the root, a camera, and two canvases,
 * the second for frames. The controller is added first because the buttons bind their clicks to
 * its methods, and Continue's object is handed back to it. The helpers append the meadow, the top
 * row and the round choices to the main canvas, so the order of the calls is also the order of its
 * children.
 */
#include "content/home_scene.h"

#include "content/ui_kit.h"
#include "content/wheel_frames.h"
#include "engine/camera/camera.h"
#include "engine/ui/rect_transform.h"
#include "game/framework/ui/stack_ui.h"
#include "game/meta/home/home_decor.h"
#include "game/meta/home/home_scene.h"
#include "game/presentation/dialogs/coin_ui.h"

namespace pawpair::content {

using namespace engine;
namespace palette = ui::palette;

namespace {

using ui::kCentre;
using ui::kTop;

// The canvas is scaled by height, so a tall phone (1080 x 2340) leaves 886 units of width: every
// control stays within 420 of the centre line.
constexpr float kTopRowY = -90;
constexpr float kCornerButton = 112;
constexpr float kRoundButton = 136;
// The labels under this row are centred at -470 - 110 = -580 and are 60 high, so they end at -610.
// On a canvas 1920 high the meadow's top is at -960 + 340 = -620, just 10 lower.
constexpr float kRoundRowY = -470;
// More than the labels' width of 200, so neighbouring labels stay 20 apart.
constexpr float kRoundSpacing = 220;
// Below the round buttons' labels on every screen: its trees reach at most 320 up.
constexpr float kMeadowHeight = 340;

void AddMeadow(GameObject& canvas) {
    GameObject& meadow = canvas.CreateChild("Meadow");
    auto& rect = meadow.AddComponent<RectTransform>();
    rect.SetAnchors({0, 0}, {1, 0});
    rect.SetPivot({0.5f, 0});
    // The anchors already span the canvas's width, so 0 adds nothing to it; the height is
    // kMeadowHeight alone, growing up from the bottom pivot.
    rect.SetSizeDelta({0, kMeadowHeight});
    rect.SetAnchoredPosition({0, 0});
    auto& ground = ui::AddStretched(meadow, "Ground").AddComponent<Image>();
    ground.SetColor(palette::kGreen.WithAlpha(0.45f));
    ground.SetRaycastTarget(false);
    ui::AddStretched(meadow, "Decor").AddComponent<HomeDecor>();
}

void AddTopRow(GameObject& canvas, HomeScene& home) {
    ui::AddImage(canvas, "CoinIcon", "Icons/coin", Color::White(), kTop, {-360, kTopRowY}, {72, 72})
        .SetRaycastTarget(false);
    // Left-aligned so that a longer amount grows away from the icon: the box starts at -200 - 110
    // = -310, and the icon ends at -360 + 36 = -324.
    Text& coins = ui::AddLabel(canvas, "CoinText", "", 56, palette::kInk, kTop, {-200, kTopRowY},
                               {220, 90}, TextAlignment::MiddleLeft, true);
    coins.gameObject().AddComponent<CoinUI>().coinText = coins;
    ui::AddIconButton(canvas, "SettingButton", "gear", palette::kCream, kTop, {350, kTopRowY},
                      kCornerButton, ui::On(home, &HomeScene::OpenSetting));
}

// A round button with its name in small words under it.
void AddRoundChoice(GameObject& canvas, const char* name, const char* icon, const char* words,
                    Color color, float x, std::function<void()> onClick) {
    ui::AddIconButton(canvas, name, icon, color, kCentre, {x, kRoundRowY}, kRoundButton,
                      std::move(onClick));
    // The drop of 110 leaves 12 units between the button (half of 136) and the label (half of 60).
    ui::AddLabel(canvas, std::string{name} + "Label", words, 40, palette::kInk, kCentre,
                 {x, kRoundRowY - 110}, {200, 60});
}

}  // namespace

void BuildHomeScene(GameObject& root) {
    auto& home = root.AddComponent<HomeScene>();
    // The difficulty buttons would otherwise launch Leisure, which has no scene.
    home.gameMode = GameMode::Time;
    GameObject& eye = root.CreateChild("Main Camera");
    eye.transform().SetLocalPosition({0, 0, -10});
    eye.AddComponent<Camera>();

    GameObject& canvas = ui::AddCanvas(root, "Canvas", 0);
    auto& backdrop = ui::AddStretched(canvas, "Backdrop").AddComponent<Image>();
    backdrop.SetColor(palette::kMint);
    // The backdrop covers the whole canvas, so it must not count as a hit for taps.
    backdrop.SetRaycastTarget(false);
    AddMeadow(canvas);
    AddTopRow(canvas, home);
    AddWheelButton(canvas, home);

    ui::AddImage(canvas, "Paw", "Icons/paw", Color::White(), kCentre, {0, 600}, {220, 220})
        .SetRaycastTarget(false);
    ui::AddLabel(canvas, "Title", "Pawpair", 150, palette::kInk, kCentre, {0, 410}, {820, 200},
                 TextAlignment::MiddleCenter, true);
    ui::AddLabel(canvas, "Subtitle", "Pick two, make a pair!", 56, palette::kInk.WithAlpha(0.7f),
                 kCentre, {0, 290}, {820, 90});

    const ui::Button resume =
        ui::AddButton(canvas, "PlayButton", "Continue", palette::kBlue, kCentre, {0, 120},
                      ui::kWideButton, ui::On(home, &HomeScene::OnContinueClick));
    // HomeScene needs the object as well as the click, since Continue is drawn only with a game to
    // resume.
    home.playButton = resume.button.gameObject();
    // The captions differ from the handlers' names: Normal runs OnDynamic and Hard runs OnClassic.
    ui::AddButton(canvas, "NormalButton", "Normal", palette::kGreen, kCentre, {0, -70},
                  ui::kWideButton, ui::On(home, &HomeScene::OnDynamic));
    ui::AddButton(canvas, "HardButton", "Hard", palette::kOrange, kCentre, {0, -260},
                  ui::kWideButton, ui::On(home, &HomeScene::OnClassic));

    AddRoundChoice(canvas, "TutorialButton", "book", "Tutorial", palette::kYellow, -kRoundSpacing,
                   ui::On(home, &HomeScene::OpenDemo));
    AddRoundChoice(canvas, "RateButton", "star", "Rate", palette::kPink, 0,
                   ui::On(home, &HomeScene::rate));
    AddRoundChoice(canvas, "ShareButton", "share", "Share", palette::kBlue, kRoundSpacing,
                   ui::On(home, &HomeScene::ShareIntent));

    // Frames open over everything else.
    GameObject& frames = ui::AddCanvas(root, "FrameCanvas", 100);
    ui::AddStretched(frames, "StackUI").AddComponent<framework::StackUI>();
}

}  // namespace pawpair::content
