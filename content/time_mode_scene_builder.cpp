#include "content/time_mode_scene_builder.h"

#include <string>
#include <utility>

#include "content/tiles.h"
#include "content/ui_kit.h"
#include "engine/camera/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/model_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/resources.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/rect_transform.h"
#include "game/common/event_type.h"
#include "game/flow/time_mode_manager.h"
#include "game/flow/time_mode_scene.h"
#include "game/framework/events/event_view.h"
#include "game/framework/ui/key_shortcut.h"
#include "game/framework/ui/stack_ui.h"
#include "game/meta/tutorial/step_tutorial.h"
#include "game/presentation/board/board_cursor.h"
#include "game/presentation/board/camera_controller.h"
#include "game/presentation/board/countdown_label.h"
#include "game/presentation/board/first_layout_reveal.h"
#include "game/presentation/board/map_ui.h"
#include "game/presentation/board/pair_effect.h"
#include "game/presentation/board/shuffle_notice.h"
#include "game/presentation/board/slide_banner.h"
#include "game/presentation/board/tooltip.h"
#include "game/presentation/board/touch_effect.h"
#include "game/presentation/boosters/count_views.h"
#include "game/presentation/dialogs/coin_ui.h"
#include "game/presentation/dialogs/kept_offers.h"
#include "game/presentation/dialogs/pause_in_game_ui.h"
#include "game/presentation/fitting/fix_position.h"
#include "game/presentation/fitting/screen_fit.h"
#include "game/presentation/popups/yes_no_popup.h"

namespace pawpair::content {

using namespace engine;
namespace palette = ui::palette;

namespace {

// World depths: the camera looks along +z from in front of the board; the background lies far
// behind the tiles.
constexpr float kCameraZ = -50;
constexpr float kBackgroundDistance = 100;
constexpr float kLineWidth = 0.8f;
constexpr float kMarkerSize = 6.2f;
// A cell of the grid and a little more: the ring lies in the gaps round its tile.
constexpr float kCursorWidth = MapUI::kCellSize * 1.08f;

// The display lives in the strips the camera fit leaves above and below the board: on the Hard
// board they are a tenth of the screen's height each, 192 units of a canvas scaled by height.
using ui::kBottom;
using ui::kCentre;
using ui::kTop;
constexpr float kTopRowY = -56;
constexpr float kBarRowY = -146;
// The countdown bar spans x -410 to 70, leaving room for the coins before the clock.
constexpr float kBarX = -170;
constexpr float kBarWidth = 480;
constexpr float kRoundButton = 92;
constexpr float kBoosterButton = 146;
constexpr float kBoosterY = 92;
constexpr float kBoosterSpacing = 230;
constexpr float kBoosterCount = 4;
constexpr float kBadge = 62;
// Interface units the camera keeps clear of the board's ring at the top (the top row and the
// countdown reach 178 down) and the bottom (the boosters and their badges reach 176 up).
constexpr float kHudClearance = 186;
// The booster canvas stands this far in front of the game camera.
constexpr float kBoosterPlane = 10;
constexpr int kTutorialSteps = 5;

// The timed game's screen, or the guided tutorial game's: its step counter in place of the
// countdown, and no boosters.
enum class GameScreen { Timed, Tutorial };

ParticleSystem& AddBurst(GameObject& parent, const std::string& name, const std::string& sprite,
                         Color start, Color end, int count, float size) {
    auto& burst = parent.CreateChild(name).AddComponent<ParticleSystem>();
    ParticleSettings& settings = burst.settings();
    settings.sprite = sprite;
    settings.burstCount = count;
    settings.lifetime = 0.7f;
    settings.minSpeed = 6;
    settings.maxSpeed = 20;
    settings.startSize = size;
    settings.endSize = size * 0.2f;
    settings.startColor = start;
    settings.endColor = end;
    settings.gravity = {0, -20, 0};
    burst.SetSortingLayerName("Foreground");
    return burst;
}

// Sparks where each tile of a removed pair was, and stars as its removal begins; entry i serves
// the pair's i-th tile.
void BuildPairEffects(GameObject& root) {
    GameObject& effects = root.CreateChild("PairEffect");
    auto& pair = effects.AddComponent<PairEffect>();
    for (int i = 0; i < 2; ++i) {
        pair.effects.emplace_back(AddBurst(effects, "Effect" + std::to_string(i), "Shapes/Glow",
                                           {1, 0.95f, 0.6f, 1}, palette::kPink.WithAlpha(0), 22,
                                           4));
        pair.starEffects.emplace_back(AddBurst(effects, "StarEffect" + std::to_string(i),
                                               "Icons/star", Color::White(),
                                               Color::White().WithAlpha(0), 8, 3.2f));
    }
    GameObject& touchObject = root.CreateChild("TouchEffect");
    auto& touch = touchObject.AddComponent<ParticleSystem>();
    touch.settings() = {.sprite = "Shapes/Glow",
                        .burstCount = 10,
                        .lifetime = 0.4f,
                        .minSpeed = 4,
                        .maxSpeed = 10,
                        .startSize = 2.4f,
                        .endSize = 0.4f,
                        .startColor = Color::White(),
                        .endColor = palette::kYellow.WithAlpha(0),
                        .gravity = {0, 0, 0}};
    touch.SetSortingLayerName("Foreground");
    touchObject.AddComponent<TouchEffect>().effect = touch;
}

// A hint marker: a glow that the hint booster places over a tile of the pair.
GameObject& AddMarker(GameObject& root, const std::string& name) {
    GameObject& marker = root.CreateChild(name);
    auto& glow = marker.AddComponent<ModelRenderer>();
    glow.SetBillboard("Shapes/Glow", {kMarkerSize, kMarkerSize});
    glow.SetColor(palette::kYellow);
    marker.SetActive(false);
    return marker;
}

// The keyboard's cursor, a ring over a cell of the board, on the view's object.
void AddCursor(GameObject& root, MapUI& view) {
    GameObject& ring = root.CreateChild("Cursor");
    auto& model = ring.AddComponent<ModelRenderer>();
    model.SetBillboard("Shapes/CursorRing", {kCursorWidth, kCursorWidth * 152 / 144});
    model.SetColor(palette::kBlue);
    ring.SetActive(false);
    auto& cursor = view.gameObject().AddComponent<BoardCursor>();
    cursor.board = view;
    cursor.marker = ring;
}

Camera& BuildBoardWorld(GameObject& root, MapUI& view) {
    view.tileTemplate = Resources::LoadTemplate(kTileTemplate);

    GameObject& lineObject = root.CreateChild("Line");
    auto& line = lineObject.AddComponent<LineRenderer>();
    line.SetWidth(kLineWidth);
    line.SetColor(palette::kOrange);
    line.SetSortingLayerName("Foreground");
    lineObject.SetActive(false);
    view.line = line;

    view.firstTarget = AddMarker(root, "FirstTarget");
    view.secondTarget = AddMarker(root, "SecondTarget");
    AddCursor(root, view);

    GameObject& eye = root.CreateChild("Main Camera");
    eye.transform().SetLocalPosition({0, 0, kCameraZ});
    auto& camera = eye.AddComponent<Camera>();
    camera.orthographicSize = CameraController::kMinSize;
    GameObject& background = eye.CreateChild("Background");
    background.transform().SetLocalPosition({0, 0, kBackgroundDistance});
    auto& sprite = background.AddComponent<SpriteRenderer>();
    sprite.SetSprite("Shapes/Plain");
    sprite.SetColor(palette::kMint);
    sprite.SetSortingLayerName("Background");
    auto& fitter = eye.AddComponent<CameraController>();
    fitter.camera = camera;
    fitter.sprite = sprite;
    fitter.clearance = kHudClearance;
    auto& fill = background.AddComponent<FillToScreen>();
    fill.sprite = sprite;
    fill.camera = camera;

    BuildPairEffects(root);
    return camera;
}

// A booster's button, running `use` on the board view, and the badge label of its count.
struct Booster {
    framework::RippleButton& button;
    Text& count;
};

Booster AddBooster(GameObject& panel, WeakRef<MapUI> board, const char* name, const char* icon,
                   const char* count, float x, void (*use)(MapUI&)) {
    framework::RippleButton& button = ui::AddIconButton(
        panel, name, icon, palette::kCream, ui::kCentre, {x, 0}, kBoosterButton, [board, use] {
            if (MapUI* live = board.Get()) {
                use(*live);
            }
        });
    const Vector2 corner{kBoosterButton * 0.36f, kBoosterButton * 0.36f};
    return {button, ui::AddCountBadge(button.gameObject(), count, ui::kCentre, corner, kBadge)};
}

// A key that presses `button`, with Control held if `control`.
void AddShortcut(framework::RippleButton& button, engine::Key key, bool control = false) {
    auto& shortcut = button.gameObject().AddComponent<framework::KeyShortcut>();
    shortcut.key = key;
    shortcut.control = control;
}

// A stored count's label: its view shows the count once enabled.
template <class View>
void ShowCount(Text& label) {
    GameObject& object = label.gameObject();
    object.SetActive(false);
    object.AddComponent<View>().text = label;
    object.SetActive(true);
}

// A message over the board, `y` units above its middle: a panel with one line of white words, its
// node built inactive for the component that shows it. It takes no taps.
struct BoardMessage {
    GameObject& holder;
    GameObject& node;
    Text& words;
};

BoardMessage AddBoardMessage(GameObject& hud, const std::string& name, float y, Vector2 size,
                             const std::string& panel, Color color, const std::string& words,
                             float fontSize) {
    GameObject& holder = ui::AddControl(hud, name, {0.5f, 0.5f}, {0, y}, size);
    GameObject& node = ui::AddStretched(holder, "Notice");
    ui::AddImage(node, "Panel", panel, color, {0.5f, 0.5f}, {0, 0}, size).SetRaycastTarget(false);
    Text& label = ui::AddLabel(node, "Text", words, fontSize, Color::White(), {0.5f, 0.5f}, {0, 0},
                               {size.x - 60, size.y - 40}, TextAlignment::MiddleCenter, true);
    node.SetActive(false);
    return {holder, node, label};
}

// Over the middle of the board while a dead board waits for its reshuffle.
void AddShuffleNotice(GameObject& hud) {
    const BoardMessage message =
        AddBoardMessage(hud, "ShuffleNotice", 0, {940, 220}, "Shapes/Button",
                        palette::kInk.WithAlpha(0.9f), ShuffleNotice::kText, 64);
    message.holder.AddComponent<ShuffleNotice>().notice = message.node;
}

// Over the upper board as a level whose tiles slide opens.
void AddSlideBanner(GameObject& hud) {
    const BoardMessage message =
        AddBoardMessage(hud, "SlideBanner", 300, {940, 170}, "Shapes/Panel",
                        palette::kBlue.WithAlpha(0.92f), "", 46);
    auto& slide = message.holder.AddComponent<SlideBanner>();
    slide.banner = message.node;
    slide.text = message.words;
}

// The guided game's step counter where the countdown stands in a timed game.
void AddStepMarkers(GameObject& hud) {
    GameObject& row = ui::AddControl(hud, "StepTutorial", kTop, {0, kBarRowY}, {700, 80});
    auto& steps = row.AddComponent<StepTutorial>();
    steps.normalColor = palette::kGrey;
    steps.doneColor = palette::kGreen;
    for (int i = 0; i < kTutorialSteps; ++i) {
        const float x = (static_cast<float>(i) - (kTutorialSteps - 1) / 2.0f) * 110;
        Image& marker = ui::AddImage(row, "Step" + std::to_string(i + 1), "Shapes/Circle",
                                     steps.normalColor, kCentre, {x, 0}, {70, 70});
        marker.SetRaycastTarget(false);
        steps.images.emplace_back(marker);
    }
}

// The speech bubble of the game screen, pointing down at what it explains.
Tooltip& AddTooltip(GameObject& hud) {
    GameObject& holder = ui::AddControl(hud, "Tooltip", kCentre, {0, 0}, {10, 10});
    auto& tooltip = holder.AddComponent<Tooltip>();
    GameObject& bubble = ui::AddControl(holder, "Bubble", kCentre, {0, 190}, {700, 130});
    ui::AddImage(bubble, "Back", "Shapes/Button", palette::kInk.WithAlpha(0.92f), kCentre, {0, 0},
                 {700, 130})
        .SetRaycastTarget(false);
    tooltip.content = ui::AddLabel(bubble, "Text", "", 50, Color::White(), kCentre, {0, 0},
                                   {660, 110}, TextAlignment::MiddleCenter, true);
    GameObject& point = ui::AddControl(holder, "Point", kCentre, {0, 110}, {40, 40});
    ui::AddImage(point, "Arrow", "Shapes/Circle", palette::kInk.WithAlpha(0.92f), kCentre, {0, 0},
                 {40, 40})
        .SetRaycastTarget(false);
    bubble.SetActive(false);
    point.SetActive(false);
    tooltip.tooltip = bubble;
    tooltip.point = point;
    return tooltip;
}

// The booster row, one panel on a canvas of the game camera whose right edge the dock keeps at
// the board's right edge while the camera zooms.
void BuildBoosters(GameObject& root, Camera& camera, TimeModeManager& manager, MapUI& view) {
    GameObject& canvasObject = ui::AddCanvas(root, "BoosterCanvas", 0);
    auto& canvas = *canvasObject.GetComponent<Canvas>();
    canvas.SetRenderMode(CanvasRenderMode::ScreenSpaceCamera);
    canvas.SetWorldCamera(&camera);
    canvas.SetPlaneDistance(kBoosterPlane);

    const float width = kBoosterSpacing * (kBoosterCount - 1) + kBoosterButton;
    GameObject& panel =
        ui::AddControl(canvasObject, "Boosters", kBottom, {0, kBoosterY}, {width, kBoosterButton});
    panel.GetComponent<RectTransform>()->SetPivot({1, 0.5f});
    GameObject& dock = ui::AddControl(canvasObject, "Dock", ui::kCentre, {0, 0}, {10, 10});
    auto& fix = dock.AddComponent<FixPosition>();
    fix.buttons = *panel.GetComponent<RectTransform>();

    // The bomb removal (MapUI::RemoveBoomStep, RemoveBoomStepView) gets its button once bombs are
    // placed on tiles; until then a button that does nothing is left out of the row.
    const WeakRef<MapUI> board = view;
    auto x = [](int slot) {
        return (static_cast<float>(slot) - (kBoosterCount - 1) * 0.5f) * kBoosterSpacing;
    };
    const Booster hint = AddBooster(panel, board, "HintButton", "hint", "HintNum", x(0),
                                    [](MapUI& map) { map.SearchPair(); });
    ShowCount<SearchView>(hint.count);
    AddShortcut(hint.button, engine::Key::H);
    fix.hintPosition = hint.button.gameObject();
    fix.tooltip = [](const std::string& content, const Transform& target, float seconds) {
        if (Tooltip* tooltip = Tooltip::Instance()) {
            tooltip->Show(content, target, seconds, {});
        }
    };
    const Booster shuffle = AddBooster(panel, board, "ShuffleButton", "shuffle", "ShuffleNum", x(1),
                                       [](MapUI& map) { map.Shuffe(); });
    ShowCount<ShuffleView>(shuffle.count);
    AddShortcut(shuffle.button, engine::Key::S);
    const Booster undo = AddBooster(panel, board, "UndoButton", "undo", "UndoNum", x(2),
                                    [](MapUI& map) { map.DoRevert(); });
    ShowCount<RevertView>(undo.count);
    AddShortcut(undo.button, engine::Key::U);
    AddShortcut(undo.button, engine::Key::Z, true);
    const Booster extra = AddBooster(panel, board, "TimeButton", "time", "TimeNum", x(3),
                                     [](MapUI& map) { map.addTime(MapUI::kExtraTimeSeconds); });
    AddShortcut(extra.button, engine::Key::T);
    Text& time = extra.count;
    time.SetText(std::to_string(manager.TimeNum()));
    auto& timeView = time.gameObject().AddComponent<framework::EventView>();
    timeView.eventType = EventType::TIME_CHANGE;
    timeView.text = time;
}

GameObject& BuildHud(GameObject& root, TimeModeScene& scene, MapUI& view, GameScreen screen) {
    GameObject& hud = ui::AddCanvas(root, "Canvas", 0);
    hud.AddComponent<FirstLayoutReveal>();

    ui::AddIconButton(hud, "ExitButton", "home", palette::kOrange, kTop, {-374, kTopRowY},
                      kRoundButton, ui::On(scene, &TimeModeScene::OnExitClick));
    view.LevelText = ui::AddLabel(hud, "LevelText", "LEVEL 1", 52, palette::kInk, kTop,
                                  {-180, kTopRowY}, {260, 90}, TextAlignment::MiddleLeft, true);
    view.ScoreText = ui::AddLabel(hud, "ScoreText", "Score: 0", 46, palette::kInk, kTop,
                                  {150, kTopRowY}, {320, 90}, TextAlignment::MiddleRight);
    ui::AddRoundButton(hud, "PauseButton", "II", palette::kBlue, kTop, {374, kTopRowY},
                       kRoundButton, ui::On(scene, &TimeModeScene::OnPauseClick));

    if (screen == GameScreen::Tutorial) {
        AddStepMarkers(hud);
        AddShuffleNotice(hud);
        return hud;
    }
    ui::AddImage(hud, "CountdownBack", "Shapes/Bar", palette::kInk.WithAlpha(0.25f), kTop,
                 {kBarX, kBarRowY}, {kBarWidth, 40})
        .SetRaycastTarget(false);
    Image& bar = ui::AddImage(hud, "CountdownBar", "Shapes/Bar", palette::kGreen, kTop,
                              {kBarX, kBarRowY}, {kBarWidth, 40});
    bar.SetFillMethod(FillMethod::Horizontal);
    bar.SetRaycastTarget(false);
    view.countDownBar = bar;
    view.countdownText = ui::AddLabel(hud, "CountdownText", "", 46, palette::kInk, kTop,
                                      {340, kBarRowY}, {160, 64}, TextAlignment::MiddleRight, true);
    auto& countdown = view.countdownText->gameObject().AddComponent<CountdownLabel>();
    countdown.text = view.countdownText;
    countdown.warningColor = palette::kRed;

    // The coin balance between the countdown bar and its clock.
    ui::AddImage(hud, "CoinIcon", "Icons/coin", Color::White(), kTop, {105, kBarRowY}, {56, 56})
        .SetRaycastTarget(false);
    Text& coins = ui::AddLabel(hud, "CoinText", "", 40, palette::kInk, kTop, {195, kBarRowY},
                               {120, 64}, TextAlignment::MiddleLeft, true);
    coins.gameObject().AddComponent<CoinUI>().coinText = coins;

    AddShuffleNotice(hud);
    AddSlideBanner(hud);
    AddTooltip(hud);
    return hud;
}

// Frames open over everything else; the cover over them for the first frames of the run.
void BuildFrames(GameObject& root, GameScreen screen) {
    GameObject& frames = ui::AddFrameCanvas(root);
    auto& stack = ui::AddStretched(frames, "StackUI").AddComponent<framework::StackUI>();
    if (screen == GameScreen::Timed) {
        frames.CreateChild("KeptOffers").AddComponent<KeptOffers>().stack = stack;
    }
    GameObject& cover = ui::AddCanvas(root, "CoverCanvas", 200);
    // Stretched over the screen, a plain colour to its corners (a panel's rounded ones let the
    // booster row show through); it takes no taps in its tenth of a second.
    auto& image = ui::AddStretched(cover, "Cover").AddComponent<Image>();
    image.SetColor(palette::kMint);
    image.SetRaycastTarget(false);
    cover.AddComponent<FixScreen>();

    // Bars over a notch; this screen has none, so they hide themselves.
    GameObject& notch = ui::AddStretched(frames, "NotchBars");
    auto& bars = notch.AddComponent<iPhoneX>();
    bars.top =
        ui::AddImage(notch, "Top", "Shapes/Panel", palette::kInk, kTop, {0, -40}, {1080, 80});
    bars.bottom =
        ui::AddImage(notch, "Bottom", "Shapes/Panel", palette::kInk, kBottom, {0, 40}, {1080, 80});
}

void BuildGameScene(GameObject& root, GameScreen screen) {
    auto& scene = root.AddComponent<TimeModeScene>();
    auto& manager = root.CreateChild("TimeModeManager").AddComponent<TimeModeManager>();
    auto& view = root.CreateChild("MapUI").AddComponent<MapUI>();
    scene.gameManager = manager;
    manager.SetMapUI(view);
    scene.frames = {
        .showPause =
            [] {
                if (auto* stack = framework::StackUI::Instance()) {
                    stack->Show<PauseInGameUI>();
                }
            },
        .askYesNo = [](YesNoQuestion question) { YesNoPopup::Ask(std::move(question)); }};
    Camera& camera = BuildBoardWorld(root, view);
    GameObject& hud = BuildHud(root, scene, view, screen);
    camera.GetComponent<CameraController>()->hud = *hud.GetComponent<CanvasScaler>();
    if (screen == GameScreen::Timed) {
        BuildBoosters(root, camera, manager, view);
    }
    BuildFrames(root, screen);
}

}  // namespace

void BuildTimeModeScene(GameObject& root) {
    BuildGameScene(root, GameScreen::Timed);
}

void BuildTutorialScene(GameObject& root) {
    BuildGameScene(root, GameScreen::Tutorial);
}

}  // namespace pawpair::content
