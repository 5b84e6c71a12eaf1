#include "content/home_scene_builder.h"

#include "content/home_island.h"
#include "content/ui_kit.h"
#include "content/wheel_frames.h"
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

// Every control stays within 420 of the centre line: a canvas is never narrower than about 1058
// units (a 1:2 phone).
constexpr float kHomeTopRowY = -90;
constexpr float kCornerButton = 112;
constexpr float kHomeRoundButton = 136;
constexpr float kRoundRowY = -330;
constexpr float kRoundSpacing = 220;
// The pet shop's button sits under the coins, a round button with its name under it.
constexpr Vector2 kPetButtonAt{-350, -250};
constexpr float kPetButton = 120;
// The grass along the bottom edge, in front of the island: its blades reach at most 100 up, below
// the island's nearest edge.
constexpr float kMeadowHeight = 40;
constexpr Vector2 kGrassSize{70, 70};

void AddMeadow(GameObject& canvas) {
    GameObject& meadow = canvas.CreateChild("Meadow");
    auto& rect = meadow.AddComponent<RectTransform>();
    rect.SetAnchors({0, 0}, {1, 0});
    rect.SetPivot({0.5f, 0});
    rect.SetSizeDelta({0, kMeadowHeight});
    rect.SetAnchoredPosition({0, 0});
    // The trees stand on the island, behind its pets.
    auto& decor = ui::AddStretched(meadow, "Decor").AddComponent<HomeDecor>();
    decor.treeCount = 0;
    decor.grassSize = kGrassSize;
}

void AddTopRow(GameObject& canvas, HomeScene& home) {
    ui::AddImage(canvas, "CoinIcon", "Icons/coin", Color::White(), kTop, {-360, kHomeTopRowY},
                 {72, 72})
        .SetRaycastTarget(false);
    Text& coins = ui::AddLabel(canvas, "CoinText", "", 56, palette::kInk, kTop,
                               {-200, kHomeTopRowY}, {220, 90}, TextAlignment::MiddleLeft, true);
    coins.gameObject().AddComponent<CoinUI>().coinText = coins;
    ui::AddIconButton(canvas, "SettingButton", "gear", palette::kCream, kTop, {350, kHomeTopRowY},
                      kCornerButton, ui::On(home, &HomeScene::OpenSetting));
    ui::AddIconButton(canvas, "PetButton", "paw", palette::kPink, kTop, kPetButtonAt, kPetButton,
                      ui::On(home, &HomeScene::OpenPet));
    ui::AddLabel(canvas, "PetButtonLabel", "Pets", 40, palette::kInk, kTop,
                 {kPetButtonAt.x, kPetButtonAt.y - 95}, {200, 60});
}

// A round button with its name in small words under it.
void AddRoundChoice(GameObject& canvas, const char* name, const char* icon, const char* words,
                    Color color, float x, std::function<void()> onClick) {
    ui::AddIconButton(canvas, name, icon, color, kCentre, {x, kRoundRowY}, kHomeRoundButton,
                      std::move(onClick));
    ui::AddLabel(canvas, std::string{name} + "Label", words, 40, palette::kInk, kCentre,
                 {x, kRoundRowY - 105}, {200, 60});
}

}  // namespace

void BuildHomeScene(GameObject& root) {
    auto& home = root.AddComponent<HomeScene>();
    // The difficulty buttons would otherwise launch Leisure, which has no scene.
    home.gameMode = GameMode::Time;
    AddHomeIsland(root);

    GameObject& canvas = ui::AddCanvas(root, "Canvas", 0);
    AddMeadow(canvas);
    AddTopRow(canvas, home);
    AddWheelButton(canvas, home);

    ui::AddImage(canvas, "Paw", "Icons/paw", Color::White(), kCentre, {0, 640}, {200, 200})
        .SetRaycastTarget(false);
    ui::AddLabel(canvas, "Title", "Pawpair", 150, palette::kInk, kCentre, {0, 460}, {820, 200},
                 TextAlignment::MiddleCenter, true);
    ui::AddLabel(canvas, "Subtitle", "Pick two, make a pair!", 56, palette::kInk.WithAlpha(0.7f),
                 kCentre, {0, 345}, {820, 90});

    const ui::Button resume =
        ui::AddButton(canvas, "PlayButton", "Continue", palette::kBlue, kCentre, {0, 190},
                      ui::kWideButton, ui::On(home, &HomeScene::OnContinueClick));
    home.playButton = resume.button.gameObject();
    ui::AddButton(canvas, "NormalButton", "Normal", palette::kGreen, kCentre, {0, 22},
                  ui::kWideButton, ui::On(home, &HomeScene::OnDynamic));
    ui::AddButton(canvas, "HardButton", "Hard", palette::kOrange, kCentre, {0, -146},
                  ui::kWideButton, ui::On(home, &HomeScene::OnClassic));

    AddRoundChoice(canvas, "TutorialButton", "book", "Tutorial", palette::kYellow, -kRoundSpacing,
                   ui::On(home, &HomeScene::OpenDemo));
    AddRoundChoice(canvas, "RateButton", "star", "Rate", palette::kPink, 0,
                   ui::On(home, &HomeScene::rate));
    AddRoundChoice(canvas, "ShareButton", "share", "Share", palette::kBlue, kRoundSpacing,
                   ui::On(home, &HomeScene::ShareIntent));

    // Frames open over everything else.
    GameObject& frames = ui::AddFrameCanvas(root);
    ui::AddStretched(frames, "StackUI").AddComponent<framework::StackUI>();
}

}  // namespace pawpair::content
