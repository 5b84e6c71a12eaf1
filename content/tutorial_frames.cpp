/*
 * Builds the frames that teach the game: a three-stage lesson, an invitation to a guided game and
 * the closing congratulation. Each frame starts as a shell from the UI kit, gets its pictures and
 * buttons, and is returned as an owned tree. The lesson's stages are described as data in a
 * StagePlan and turned into lines, corner nodes and tiles by BuildStage, which stores references
 * to them in the stage component. Those stages sit on a canvas with a camera of its own, apart
 * from the shell's panel. Much starts inactive or unfilled, so a freshly built lesson shows no
 * stage, hand or confirm button.
 */
#include "content/tutorial_frames.h"

#include <memory>
#include <string>
#include <vector>

#include "content/game_art.h"
#include "content/ui_kit.h"
#include "engine/camera/camera.h"
#include "engine/render/particle_system.h"
#include "engine/resources/resources.h"
#include "engine/ui/canvas.h"
#include "game/meta/home/demo.h"
#include "game/meta/tutorial/sub_tutorial.h"
#include "game/meta/tutorial/tutorial2.h"
#include "game/presentation/dialogs/tutorial_win_ui.h"

namespace pawpair::content {

using namespace engine;
namespace palette = ui::palette;
using ui::kCentre;
using ui::On;

namespace {

// One key for both registering and loading the effect. BuildTutorial2 loads it while it runs, so
// the template has to be registered before that builder is used.
constexpr const char* kHideEffect = "Tutorial2/HideEffect";
// Over every frame canvas of a scene, so the stages draw over their own frame's panel.
constexpr int kStageCanvasOrder = 500;
// The UI camera's view at the canvas's 1920 units of the reference screen; the tutorial sizes it
// to the canvas of every other screen.
constexpr float kStageHalfHeight = 1920 / (2 * Tutorial2::kCanvasUnitsPerWorldUnit);
// The stage camera sits at z -10 and looks along +z, so a canvas 10 in front of it lies at z 0 of
// the board object. Move the camera in depth and this has to follow.
constexpr float kStagePlane = 10;
// Far from every scene's own world, which the UI camera does not draw anyway.
constexpr Vector3 kStageCameraAt{1000, 0, -10};
// In canvas units. The plans below place tiles 200 apart in a row and 240 between rows, which
// leaves gaps of 30 and 60; a larger tile would soon touch its neighbour.
constexpr Vector2 kTileSize{170, 180};
constexpr float kStageLineWidth = 22;
// Twice the line's width, so the disc covers the square corner where two lines overlap.
constexpr float kNodeSize = 44;

// Speeds and sizes are on the scale of canvas units, where a tile is 170 wide, hence far larger
// than those of the bursts on the board. Over its 0.6 of life a spark falls about 108 units below
// its straight course (600 * 0.6 * 0.6 / 2), and its colour fades to zero alpha so that it doesn't
// vanish abruptly. The parent owns the burst; the returned reference may be ignored.
ParticleSystem& AddSparks(GameObject& parent, const std::string& name, int count) {
    auto& burst = parent.CreateChild(name).AddComponent<ParticleSystem>();
    burst.settings() = {.sprite = "Shapes/Glow",
                        .burstCount = count,
                        .lifetime = 0.6f,
                        .minSpeed = 200,
                        .maxSpeed = 600,
                        .startSize = 60,
                        .endSize = 12,
                        .startColor = {1, 0.95f, 0.6f, 1},
                        .endColor = palette::kPink.WithAlpha(0),
                        .gravity = {0, -600, 0}};
    return burst;
}

std::unique_ptr<GameObject> BuildHideEffect() {
    auto root = GameObject::Create("HideEffect");
    AddSparks(*root, "Sparks", 18);
    return root;
}

// A staged tile: an animal on a tile base that grows while pressed, with the sparks of a tap.
framework::RippleButton& AddTile(GameObject& stage, const std::string& name, int kind, Vector2 at) {
    // The base stays a raycast target because the button added below lives on the same object and
    // needs its taps.
    Image& base =
        ui::AddImage(stage, name, "Shapes/TileBase", Color::White(), kCentre, at, kTileSize);
    // The animal covers most of the base, so it must let taps through or it would take them from
    // the button underneath.
    ui::AddImage(base.gameObject(), "Animal", AnimalSprite(kind), Color::White(), kCentre, {0, 6},
                 {130, 130})
        .SetRaycastTarget(false);
    AddSparks(base.gameObject(), "Effect", 10);
    auto& button = base.gameObject().AddComponent<framework::RippleButton>();
    button.playSoundClick = true;
    return button;
}

// A line image from `from` to `to` (one axis), filling from `from`.
Image& AddLine(GameObject& stage, const std::string& name, Vector2 from, Vector2 to) {
    // Exact comparison: the two points must share a coordinate. Any pair whose y differs is laid
    // out as vertical, and its difference in x is lost.
    const bool across = from.y == to.y;
    const Vector2 centre{(from.x + to.x) / 2, (from.y + to.y) / 2};
    const float length = across ? std::abs(to.x - from.x) : std::abs(to.y - from.y);
    // Extending the length by one line width pushes each end half a width past its point, so lines
    // meeting at a corner leave no notch. From {-300, 200} to {300, 200} the image is 622 by 22,
    // centred on {0, 200}, and reaches x -311 and 311.
    const Vector2 size = across ? Vector2{length + kStageLineWidth, kStageLineWidth}
                                : Vector2{kStageLineWidth, length + kStageLineWidth};
    Image& line = ui::AddImage(stage, name, "Shapes/Bar", palette::kOrange, kCentre, centre, size);
    // Direction matters here, unlike in the size above: the last line of the third stage runs from
    // x 300 to x 100, so it gets origin 1 and grows leftwards, continuing the path from the corner
    // before it.
    line.SetFillMethod(across ? FillMethod::Horizontal : FillMethod::Vertical);
    // Origin 0 fills from the left or the bottom, 1 from the right or the top.
    line.SetFillOrigin(across ? (to.x < from.x ? 1 : 0) : (to.y < from.y ? 1 : 0));
    line.SetFillAmount(0);
    line.SetRaycastTarget(false);
    return line;
}

// A corner of the connection. It starts inactive, as the lines start at fill 0, so a new stage
// gives away nothing of its path.
GameObject& AddNode(GameObject& stage, const std::string& name, Vector2 at) {
    GameObject& node = ui::AddImage(stage, name, "Shapes/Circle", palette::kOrange, kCentre, at,
                                    {kNodeSize, kNodeSize})
                           .gameObject();
    node.GetComponent<Image>()->SetRaycastTarget(false);
    node.SetActive(false);
    return node;
}

// One stage as data, with positions measured from the canvas centre. `path` has to begin at
// `first` and end at `second`, and neighbouring points must differ along one axis only, as AddLine
// expects. The kinds in `others` differ from `pairKind` in each plan, so the pair is the only
// match on offer besides the idle tiles.
struct StagePlan {
    std::string name;
    std::string hint;
    int pairKind;
    Vector2 first;
    Vector2 second;
    // The corners of the connection, first tile to second, the tiles' centres included.
    std::vector<Vector2> path;
    struct Other {
        int kind;
        Vector2 at;
    };
    std::vector<Other> others;
};

// Turns a plan into a stage. Creation order is drawing order: lines, then the nodes over their
// corners, then the tiles. A path of n points gives n - 1 lines and n - 2 nodes, so two points
// make one line and no node, while the third stage's five make four lines and three nodes. Writing
// the bounds as `i + 1 < size` also keeps an empty path from wrapping the unsigned size.
template <class Stage>
Stage& BuildStage(GameObject& canvas, const StagePlan& plan) {
    GameObject& object = ui::AddStretched(canvas, plan.name);
    auto& stage = object.AddComponent<Stage>();
    ui::AddLabel(object, "Hint", plan.hint, 54, palette::kInk, kCentre, {0, 560}, {820, 160},
                 TextAlignment::MiddleCenter, true);
    // The lines lie under the tiles, so they seem to run from tile to tile.
    for (size_t i = 0; i + 1 < plan.path.size(); ++i) {
        stage.lines.emplace_back(
            AddLine(object, "Line" + std::to_string(i + 1), plan.path[i], plan.path[i + 1]));
    }
    for (size_t i = 1; i + 1 < plan.path.size(); ++i) {
        stage.nodes.emplace_back(AddNode(object, "Node" + std::to_string(i), plan.path[i]));
    }
    for (size_t i = 0; i < plan.others.size(); ++i) {
        stage.others.emplace_back(
            AddTile(object, "Other" + std::to_string(i + 1), plan.others[i].kind, plan.others[i].at)
                .gameObject());
        // Bystanders look like the pair but can't be pressed. `template` is required because the
        // type of `stage` depends on the template parameter.
        stage.others.back()->template GetComponent<framework::RippleButton>()->interactable = false;
    }
    stage.tile1 = AddTile(object, "Tile1", plan.pairKind, plan.first);
    stage.tile2 = AddTile(object, "Tile2", plan.pairKind, plan.second);
    object.SetActive(false);
    return stage;
}

// Builds the three stages on a camera canvas of the frame's own UI camera, under `board`.
void BuildStages(Tutorial2& tutorial, GameObject& board) {
    // The camera is a child of the board, so it lives and dies with the frame and the canvas never
    // outlasts the camera it points to.
    GameObject& eye = board.CreateChild("UICamera");
    eye.transform().SetLocalPosition(kStageCameraAt);
    auto& camera = eye.AddComponent<Camera>();
    camera.orthographicSize = kStageHalfHeight;
    // Untagged, so it isn't taken for the scene's main camera, and with an empty mask, so it draws
    // none of the world's layers. The canvas reaches it through SetWorldCamera instead.
    camera.taggedMain = false;
    camera.cullingMask = LayerMask{};
    GameObject& canvas = ui::MakeCanvas(board.CreateChild("StageCanvas"), kStageCanvasOrder);
    auto& stageCanvas = *canvas.GetComponent<Canvas>();
    stageCanvas.SetRenderMode(CanvasRenderMode::ScreenSpaceCamera);
    stageCanvas.SetWorldCamera(&camera);
    stageCanvas.SetPlaneDistance(kStagePlane);

    // The stages are appended in teaching order, so the list's order is the lesson's order.
    tutorial.subTutorials.emplace_back(BuildStage<SubTutorial1>(
        canvas,
        {.name = "SubTutorial1",
         .hint = "Tap two matching animals\njoined by a straight line",
         .pairKind = 1,
         .first = {-300, 200},
         .second = {300, 200},
         .path = {{-300, 200}, {300, 200}},
         .others = {{2, {-300, -40}}, {3, {-100, -40}}, {2, {100, -40}}, {3, {300, -40}}}}));
    // The two bystanders at y 100 stand between the pair and block the straight route, so the path
    // climbs to the empty row at 340 and turns at {-300, 340} and {300, 340}.
    tutorial.subTutorials.emplace_back(BuildStage<SubTutorial2>(
        canvas,
        {.name = "SubTutorial2",
         .hint = "The path may turn twice\nthrough empty cells",
         .pairKind = 4,
         .first = {-300, 100},
         .second = {300, 100},
         .path = {{-300, 100}, {-300, 340}, {300, 340}, {300, 100}},
         .others = {{5, {-100, 100}}, {6, {100, 100}}, {6, {-100, -140}}, {5, {100, -140}}}}));
    // Kept in a variable, since this stage needs a cross and a tip that the plan can't express.
    // Its path turns at {-300, 340}, {300, 340} and {300, -140}, one turn more than the rule
    // allows.
    auto& third = BuildStage<SubTutorial3>(
        canvas,
        {.name = "SubTutorial3",
         .hint = "But never three times",
         .pairKind = 7,
         .first = {-300, 100},
         .second = {100, -140},
         .path = {{-300, 100}, {-300, 340}, {300, 340}, {300, -140}, {100, -140}},
         .others = {{8, {-100, 100}}, {9, {100, 100}}, {8, {-100, -140}}, {9, {-300, -140}}}});
    GameObject& stage3 = third.gameObject();
    // Placed on the long descent at x 300, close to its middle (y 100), and created after
    // BuildStage so that it draws over the line.
    third.x = ui::AddImage(stage3, "Cross", "Icons/cross", Color::White(), kCentre, {300, 110},
                           {160, 160})
                  .gameObject();
    third.x->GetComponent<Image>()->SetRaycastTarget(false);
    third.tip =
        ui::AddLabel(stage3, "Tip", "Three turns are too many:\nthese two cannot pair.", 48,
                     palette::kInk, kCentre, {0, -360}, {820, 140}, TextAlignment::MiddleCenter)
            .gameObject();
    third.x->SetActive(false);
    third.tip->SetActive(false);
    tutorial.subTutorials.emplace_back(third);

    // Last, so that it points over the tiles.
    GameObject& hand = ui::AddControl(canvas, "Hand", kCentre, {0, 0}, {10, 10});
    // The fingertip of the glyph at the hand's own position.
    ui::AddImage(hand, "Finger", "Icons/hand", Color::White(), kCentre, {10, -110}, {200, 200})
        .SetRaycastTarget(false);
    // The finger ignores raycasts, so a hand resting on a tile doesn't keep the tap from that
    // tile.
    hand.SetActive(false);
    tutorial.hand = hand;
}

std::unique_ptr<GameObject> BuildTutorial2() {
    auto shell = ui::BuildShell<Tutorial2>(
        "Tutorial2", {.panelSize = {900, 1560}, .title = "How to play", .closable = true});
    Tutorial2& tutorial = shell.frame;
    tutorial.hideEffect = Resources::LoadTemplate(kHideEffect);
    // The board hangs from the shell's root, not its panel, because the stages are drawn on their
    // own canvas.
    GameObject& board = shell.root->CreateChild("Tutorial2Board");
    BuildStages(tutorial, board);
    tutorial.board = board;
    tutorial.gotit = ui::AddButton(shell.panel, "GotItButton", "Got it", palette::kGreen, kCentre,
                                   {0, -640}, ui::kWideButton, On(tutorial, &Tutorial2::GotIt))
                         .button.gameObject();
    tutorial.gotit->SetActive(false);
    // Finish hands the tree to `root`, which keeps `tutorial` and `shell.panel` valid for the
    // lookup that follows. The close button is found by name, so the string has to match the name
    // the shell gives it.
    std::unique_ptr<GameObject> root = shell.Finish();
    tutorial.close = shell.panel.FindChild("CloseButton");
    return root;
}

std::unique_ptr<GameObject> BuildDemo() {
    auto shell = ui::BuildShell<Demo>(
        "Demo", {.panelSize = {900, 900}, .title = "Tutorial", .closable = true});
    // The frame component keeps references to the shell's panel and background, which exist before
    // Finish is called.
    Demo& demo = shell.frame;
    demo.main = shell.panel;
    demo.bg = shell.background;
    ui::AddImage(shell.panel, "Paw", "Icons/paw", Color::White(), kCentre, {0, 150}, {220, 220})
        .SetRaycastTarget(false);
    ui::AddLabel(shell.panel, "Text", "Play a guided game\nto learn the rules", 54, palette::kInk,
                 kCentre, {0, -60}, {800, 160});
    ui::AddButton(shell.panel, "PlayTutorialButton", "Play", palette::kGreen, kCentre, {0, -270},
                  ui::kWideButton, On(demo, &Demo::OnPlayTutorial));
    return shell.Finish();
}

// Unlike the other two frames, this one leaves `closable` at the shell's default. Its buttons all
// call methods of the frame component on the same shell.
std::unique_ptr<GameObject> BuildTutorialWinUI() {
    auto shell = ui::BuildShell<TutorialWinUI>("TutorialWinUI",
                                               {.panelSize = {900, 1000}, .title = "Well done!"});
    TutorialWinUI& win = shell.frame;
    ui::AddImage(shell.panel, "Trophy", "Icons/trophy", Color::White(), kCentre, {0, 220},
                 {240, 240})
        .SetRaycastTarget(false);
    ui::AddLabel(shell.panel, "Text", "You know the rules.\nNow the real game!", 52, palette::kInk,
                 kCentre, {0, 10}, {800, 160});
    ui::AddButton(shell.panel, "NextButton", "Next", palette::kGreen, kCentre, {0, -180},
                  ui::kWideButton, On(win, &TutorialWinUI::Next));
    ui::AddButton(shell.panel, "RateButton", "Rate", palette::kOrange, kCentre, {-160, -360},
                  ui::kSmallButton, On(win, &TutorialWinUI::Rate));
    ui::AddButton(shell.panel, "ShareButton", "Share", palette::kBlue, kCentre, {160, -360},
                  ui::kSmallButton, On(win, &TutorialWinUI::OnShare));
    return shell.Finish();
}

}  // namespace

// Passes the builders themselves, not finished objects; the strings are the keys under which the
// templates are looked up.
void RegisterTutorialFrames() {
    Resources::RegisterTemplate(kHideEffect, BuildHideEffect);
    Resources::RegisterTemplate("Tutorial2/Tutorial2", BuildTutorial2);
    Resources::RegisterTemplate("Demo/Demo", BuildDemo);
    Resources::RegisterTemplate("TutorialWinUI/TutorialWinUI", BuildTutorialWinUI);
}

}  // namespace pawpair::content
