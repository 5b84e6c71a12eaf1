/*
 * Exercises the interface from end to end in a headless world: pointer routing, grid layout,
 * canvas scaling, anchoring, camera canvases, and the items that images and labels add to a frame.
 * Tests build controls in canvas units, inject pointer events or change state, step the driver,
 * and then read the journal, the event system or the last draw list. The fixture's screen matches
 * the reference resolution, so until a test resizes it, one canvas unit is one pixel and the
 * canvas centre is at (540, 960).
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/backend/headless/headless_driver.h"
#include "engine/camera/camera.h"
#include "engine/camera/screen.h"
#include "engine/input/input.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/event_system.h"
#include "engine/ui/grid_layout.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace pawpair::engine {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The controls of a test share one list, so the lines show both who received an event and the
// order of delivery across controls.
struct PointerJournal : Component, PointerDownHandler, PointerUpHandler, PointerClickHandler {
    explicit PointerJournal(std::vector<std::string>& lines) : journal{lines} {}
    void OnPointerDown(const PointerEventData&) override { journal.push_back(name() + " down"); }
    void OnPointerUp(const PointerEventData&) override { journal.push_back(name() + " up"); }
    void OnPointerClick(const PointerEventData&) override { journal.push_back(name() + " click"); }
    std::vector<std::string>& journal;
};

// The midpoint of two opposite corners, which holds for a turned rectangle as well.
Vector2 CentreOf(const Corners& corners) {
    return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
}

// A portrait interface laid out at 1080 x 1920 and scaled by width, on a 1080 x 1920 screen.
struct Interface : ::testing::Test {
    // Members are initialised in this order: `world` and `input` come from `driver`, and `canvas`
    // is built through `world`, so it must stay below them.
    HeadlessDriver driver;
    World& world = driver.world();
    Input& input = world.Service<Input>();
    std::vector<std::string> journal;
    Canvas& canvas = MakeCanvas("Canvas");

    Canvas& MakeCanvas(const char* name) {
        GameObject& object = world.CreateObject(name);
        object.AddComponent<RectTransform>();
        auto& scaler = object.AddComponent<CanvasScaler>();
        scaler.SetReferenceResolution({1080, 1920});
        return object.AddComponent<Canvas>();
    }

    // A control centred on `centre` (canvas units from the canvas centre) that logs its events.
    GameObject& Control(GameObject& parent, const char* name, Vector2 centre, Vector2 size) {
        GameObject& object = parent.CreateChild(name);
        auto& layout = object.AddComponent<RectTransform>();
        layout.SetSizeDelta(size);
        layout.SetAnchoredPosition(centre);
        // An image takes the pointer by default and needs no sprite to be drawn or hit.
        object.AddComponent<Image>();
        object.AddComponent<PointerJournal>(journal);
        return object;
    }

    // Screen pixels from the canvas centre of the 1080 x 1920 screen.
    static Vector2 Screen(Vector2 fromCentre) { return {540 + fromCentre.x, 960 + fromCentre.y}; }

    // The event is only queued by the injection; the step processes it. Press and Release
    // therefore fall in separate frames, and a test can change the scene between them.
    void Press(Vector2 at) {
        input.InjectPointer(PointerPhase::Down, at);
        driver.Step();
    }
    void Release(Vector2 at) {
        input.InjectPointer(PointerPhase::Up, at);
        driver.Step();
    }
    void Tap(Vector2 at) {
        Press(at);
        Release(at);
    }
};

TEST_F(Interface, EventsGoToTheTopMostLiveRaycastTarget) {
    GameObject& root = canvas.gameObject();
    // The board fills the canvas and is added first, so later siblings lie above it and it catches
    // the taps that miss them.
    Control(root, "board", {0, 0}, {1080, 1920});
    GameObject& button = Control(root, "hint", {300, -700}, {200, 200});
    // Both of these are added after the hint and cover the same square, yet neither may take its
    // events: one is inactive, the other is not a raycast target.
    Control(root, "hidden", {300, -700}, {200, 200}).SetActive(false);
    Control(root, "glass", {300, -700}, {200, 200}).GetComponent<Image>()->SetRaycastTarget(false);
    // A disabled handler passes its events up to the nearest live one.
    Control(button, "icon", {0, 0}, {100, 100}).GetComponent<PointerJournal>()->SetEnabled(false);

    // Canvases stack by sorting order before scene order.
    Canvas& popup = MakeCanvas("Popup");
    // The dialog covers y from 400 to 800 above the centre, over the board.
    popup.SetSortingOrder(1);
    Control(popup.gameObject(), "dialog", {0, 600}, {800, 400});
    Canvas& backdrop = MakeCanvas("Backdrop");
    // Created last but sorted lowest, so the board hides it from the pointer until the first
    // canvas is destroyed.
    backdrop.SetSortingOrder(-1);
    GameObject& behind = Control(backdrop.gameObject(), "backdrop", {0, 0}, {1080, 1920});

    // The tap lands on the icon, whose journal is disabled, so the events climb to its parent, the
    // hint.
    Tap(Screen({300, -700}));
    EXPECT_THAT(journal, ElementsAre("hint down", "hint up", "hint click"));
    journal.clear();
    Tap(Screen({0, 600}));
    Tap(Screen({-300, -300}));
    EXPECT_THAT(journal, ElementsAre("dialog down", "dialog up", "dialog click", "board down",
                                     "board up", "board click"));

    // The pointer stays where the last tap left it, over the board.
    EXPECT_TRUE(EventSystem::Current().IsPointerOverGameObject());
    // The icon reaches 50 units to each side of x = 300 and the hint 100, so x = 380 hits the hint
    // itself.
    EXPECT_EQ(EventSystem::Current().RaycastAt(Screen({380, -700})), &button);
    Destroy(root);
    driver.Step();
    // With the board gone, the same point falls through to the backdrop.
    EXPECT_EQ(EventSystem::Current().RaycastAt(Screen({-300, -300})), &behind);
    backdrop.gameObject().SetActive(false);
    driver.Step();
    // The dialog is still there, but it does not cover the pointer's last position at (-300,
    // -300).
    EXPECT_FALSE(EventSystem::Current().IsPointerOverGameObject());
}

TEST_F(Interface, ClickNeedsTheReleaseOverThePressedControlAndBubblesUpFromLabels) {
    GameObject& root = canvas.gameObject();
    Control(root, "board", {0, 0}, {1080, 1920});
    GameObject& button = Control(root, "shuffle", {0, -700}, {300, 120});
    GameObject& label = button.CreateChild("label");
    // Stretched anchors and a zero size delta make the label cover the button exactly, so each hit
    // on the button lands on the label first. The label has no handler, which forces the events to
    // bubble.
    label.AddComponent<RectTransform>().SetAnchors({0, 0}, {1, 1});
    label.GetComponent<RectTransform>()->SetSizeDelta({0, 0});
    label.AddComponent<Text>().SetText("SHUFFLE");

    Release(Screen({0, -700}));  // a release with no press on the interface
    EXPECT_THAT(journal, IsEmpty());
    Press(Screen({0, -700}));
    // The release is over the board. The up event still goes to the pressed control, no click
    // follows, and the board hears nothing.
    Release(Screen({0, 0}));
    EXPECT_THAT(journal, ElementsAre("shuffle down", "shuffle up"));
    journal.clear();

    Press(Screen({-100, -700}));
    // hoveredObject names the graphic under the pointer, not the ancestor that handles its events.
    EXPECT_EQ(EventSystem::Current().hoveredObject(), &label);
    button.SetActive(false);  // the press hid the button: its release goes nowhere
    // The control that took the press is now inactive, so neither an up nor a click is logged,
    // even though the position has not changed.
    Release(Screen({-100, -700}));
    EXPECT_THAT(journal, ElementsAre("shuffle down"));
}

// A tap from a key: the three events at once, to the nearest handler from the target up, and
// nothing to a control switched off.
TEST_F(Interface, ATapFromAKeyGoesToItsTargetAsAPressAndReleaseOverItWould) {
    GameObject& root = canvas.gameObject();
    GameObject& button = Control(root, "undo", {0, -700}, {300, 120});
    GameObject& label = button.CreateChild("label");
    label.AddComponent<RectTransform>();
    // The target is given directly: the label has no graphic, so a raycast could not find it. The
    // events are delivered within the call, with no frame stepped.
    EventSystem::Current().Tap(label, Screen({0, -700}));
    EXPECT_THAT(journal, ElementsAre("undo down", "undo up", "undo click"));
    journal.clear();
    button.SetActive(false);
    EventSystem::Current().Tap(button, Screen({0, -700}));
    EXPECT_THAT(journal, IsEmpty());
}

// Cells fill rows as wide as the grid allows, centred and hung from its top; switched-off
// children take no cell.
TEST_F(Interface, AGridPlacesItsActiveChildrenInRowsThatFitItsWidth) {
    GameObject& grid = canvas.gameObject().CreateChild("Grid");
    grid.AddComponent<RectTransform>().SetSizeDelta({340, 400});
    auto& layout = grid.AddComponent<GridLayout>();
    layout.cellSize = {100, 50};
    // Three cells and two gaps take 3 * 100 + 2 * 20 = 340 units, exactly the grid's width, so a
    // comparison that left out equality would put two in a row.
    layout.spacing = {20, 10};
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 5; ++i) {
        GameObject& cell = grid.CreateChild("Cell" + std::to_string(i));
        cells.push_back(&cell.AddComponent<RectTransform>());
    }
    // Cell1 leaves four cells to place: three in the first row and one in the second.
    grid.GetChild(1).SetActive(false);
    driver.Step();
    // The top edge is at 200, so the first row's centres are at 200 - 25 = 175 and the next row's
    // are 50 + 10 lower, at 115. The lone cell starts at the left column instead of being centred
    // by itself.
    const Vector2 expected[] = {{-120, 175}, {0, 175}, {120, 175}, {-120, 115}};
    // Counts the active cells, which runs behind `i` once the inactive one has been skipped.
    size_t placed = 0;
    for (size_t i = 0; i < cells.size(); ++i) {
        if (i == 1) {
            continue;
        }
        SCOPED_TRACE(i);
        const Rect rect = cells[i]->rect();
        // The cells started at the default 100 x 100, so this shows that the grid sets their size
        // too.
        EXPECT_EQ(rect.size(), (Vector2{100, 50}));
        const Vector2 centre = CentreOf(cells[i]->worldCorners());
        EXPECT_NEAR(centre.x - 540, expected[placed].x, 1e-3f);
        EXPECT_NEAR(centre.y - 960, expected[placed].y, 1e-3f);
        ++placed;
    }
}

TEST_F(Interface, HoverFollowsTheMouseWithNoButtonHeld) {
    GameObject& button = Control(canvas.gameObject(), "wheel", {0, -700}, {300, 120});
    input.InjectPointer(PointerPhase::Moved, Screen({0, -700}));
    driver.Step();
    EXPECT_EQ(EventSystem::Current().hoveredObject(), &button);
    EXPECT_TRUE(EventSystem::Current().IsPointerOverGameObject());
    // The wheel ends 640 units below the centre, and nothing else is on the canvas, so the hover
    // must clear.
    input.InjectPointer(PointerPhase::Moved, Screen({0, 300}));
    driver.Step();
    EXPECT_EQ(EventSystem::Current().hoveredObject(), nullptr);
    EXPECT_FALSE(EventSystem::Current().IsPointerOverGameObject());
    // Moving the pointer produces no down, up or click.
    EXPECT_THAT(journal, IsEmpty());
}

// `scaleFactor` is the expected result; the other fields are the screen and the scaler's settings.
struct ScalerCase {
    const char* name;
    int width;
    int height;
    float match;
    float scaleFactor;
    CanvasScaler::ScreenMatchMode mode = CanvasScaler::ScreenMatchMode::MatchWidthOrHeight;
};

class ScalerFigures : public Interface, public ::testing::WithParamInterface<ScalerCase> {};

TEST_P(ScalerFigures, CanvasMeasuresTheScreenOverTheScaleFactor) {
    const ScalerCase& c = GetParam();
    // Qualified because the fixture's static function Screen hides the service type of that name.
    world.Service<engine::Screen>().SetSize(c.width, c.height);
    canvas.GetComponent<CanvasScaler>()->SetMatchWidthOrHeight(c.match);
    canvas.GetComponent<CanvasScaler>()->SetScreenMatchMode(c.mode);
    driver.Step();
    EXPECT_NEAR(canvas.scaleFactor(), c.scaleFactor, 1e-4f);
    const Rect rect = canvas.GetComponent<RectTransform>()->rect();
    // The canvas measures the screen in its own units: 1536 pixels at a scale of 1.422222 are 1080
    // units.
    EXPECT_NEAR(rect.width, static_cast<float>(c.width) / c.scaleFactor, 0.05f);
    EXPECT_NEAR(rect.height, static_cast<float>(c.height) / c.scaleFactor, 0.05f);
}

// Reference 1080 x 1920. The weight blends width and height scales geometrically; Expand takes the
// smaller fit, whatever the weight, so the reference lies inside the canvas.
constexpr auto kExpand = CanvasScaler::ScreenMatchMode::Expand;
INSTANTIATE_TEST_SUITE_P(
    Screens, ScalerFigures,
    ::testing::Values(ScalerCase{"Reference", 1080, 1920, 0.5f, 1},
                      ScalerCase{"HalfSize", 540, 960, 0.3f, 0.5f},
                      ScalerCase{"TallPhoneByWidth", 1080, 2400, 0, 1},
                      ScalerCase{"TallPhoneByHeight", 1080, 2400, 1, 1.25f},
                      ScalerCase{"TallPhoneThreeEighths", 1080, 2400, 0.375f, 1.087280f},
                      ScalerCase{"TabletByWidth", 1536, 2048, 0, 1.422222f},
                      ScalerCase{"TabletByHeight", 1536, 2048, 1, 1.066667f},
                      ScalerCase{"TabletHalfway", 1536, 2048, 0.5f, 1.231681f},
                      ScalerCase{"TallPhoneExpanded", 1080, 2400, 1, 1, kExpand},
                      ScalerCase{"TabletExpanded", 1536, 2048, 0, 1.066667f, kExpand},
                      ScalerCase{"LandscapeExpanded", 1920, 1080, 0, 0.5625f, kExpand}),
    [](const auto& param) { return std::string{param.param.name}; });

TEST_F(Interface, AnchorsKeepControlsInPlaceWhenTheScreenChanges) {
    GameObject& bar = canvas.gameObject().CreateChild("top bar");
    auto& barLayout = bar.AddComponent<RectTransform>();
    // The anchors span the parent's top edge, so a width delta of 0 means the full width, and the
    // pivot at the top makes the bar hang down from that edge.
    barLayout.SetAnchors({0, 1}, {1, 1});
    barLayout.SetPivot({0.5f, 1});
    barLayout.SetSizeDelta({0, 200});
    barLayout.SetAnchoredPosition({0, 0});
    GameObject& close = bar.CreateChild("close");
    auto& closeLayout = close.AddComponent<RectTransform>();
    closeLayout.SetAnchors({1, 1}, {1, 1});
    closeLayout.SetSizeDelta({100, 100});
    // The close button's centre is 60 units in from the bar's top right corner on both axes.
    closeLayout.SetAnchoredPosition({-60, -60});
    Image& closeImage = close.AddComponent<Image>();

    driver.Step();
    EXPECT_EQ(barLayout.rect(), (Rect{-540, -200, 1080, 200}));
    // The Transform's position is the pivot, here the middle of the screen's top edge.
    EXPECT_TRUE(Near(bar.transform().position(), {540, 1920, 0}));
    Vector2 centre = CentreOf(closeImage.ScreenCorners(canvas));
    EXPECT_NEAR(centre.x, 1020, 1e-3f);
    EXPECT_NEAR(centre.y, 1860, 1e-3f);

    world.Service<engine::Screen>().SetSize(1440, 2400);  // wider and taller, scaled by width
    driver.Step();
    EXPECT_NEAR(barLayout.rect().width, 1080, 1e-3f) << "1440 pixels are 1080 canvas units";
    centre = CentreOf(closeImage.ScreenCorners(canvas));
    // The scale is 1440 / 1080 = 4/3, so the 60 units become 80 pixels from the right and top
    // edges: (1360, 2320).
    EXPECT_NEAR(centre.x, 1440 - 60 * 4.0f / 3, 1e-2f);
    EXPECT_NEAR(centre.y, 2400 - 60 * 4.0f / 3, 1e-2f);
    // The Transform has moved with the corner, while the layout value derived from it must read
    // the same as before.
    EXPECT_EQ(closeLayout.anchoredPosition(), (Vector2{-60, -60}));

    // A move of the Transform (a tween) shows in the anchored position.
    close.transform().SetLocalPosition(close.transform().localPosition() + Vector3{0, -300, 0});
    EXPECT_NEAR(closeLayout.anchoredPosition().y, -360, 1e-3f);
}

TEST_F(Interface, CameraCanvasPlacesControlsAtWorldPositions) {
    GameObject& cameraObject = world.CreateObject("Main Camera");
    cameraObject.transform().SetLocalPosition({0, 0, -10});
    Camera& camera = cameraObject.AddComponent<Camera>();
    camera.orthographicSize = 39;
    canvas.SetRenderMode(CanvasRenderMode::ScreenSpaceCamera);
    canvas.SetWorldCamera(&camera);
    // With the camera at z = -10, a distance of 10 puts the canvas's plane at z = 0, where the
    // dock is placed below.
    canvas.SetPlaneDistance(10);
    GameObject& dock = Control(canvas.gameObject(), "dock", {0, 0}, {120, 120});
    driver.Step();

    // The right edge of a Hard board, 38.4 units wide.
    dock.transform().SetPosition({19.2f, 0, 0});
    const Vector3 expected = camera.WorldToScreenPoint({19.2f, 0, 0});
    const Vector2 centre = CentreOf(dock.GetComponent<Image>()->ScreenCorners(canvas));
    EXPECT_NEAR(centre.x, expected.x, 1e-2f);
    EXPECT_NEAR(centre.y, expected.y, 1e-2f);
    // Half the screen's height is 39 world units and 960 pixels, so 19.2 world units come to about
    // 472.6 canvas units.
    EXPECT_NEAR(dock.GetComponent<RectTransform>()->anchoredPosition().x, 19.2f / 39 * 960, 1e-2f)
        << "canvas units are screen pixels at scale 1";
    // Hit testing has to follow the new position too, not the one the dock was laid out at.
    Tap({expected.x, expected.y});
    EXPECT_THAT(journal, ElementsAre("dock down", "dock up", "dock click"));
}

// A shop that switches the scene's camera off must leave the canvases of that camera showing and
// taking taps where they were.
TEST_F(Interface, CameraCanvasKeepsDrawingWhenItsCameraGoes) {
    // The three ways a camera can go; the lambdas capture nothing, so they convert to plain
    // function pointers.
    struct Case {
        const char* name;
        void (*remove)(GameObject& camera);
    };
    const Case cases[] = {
        {"disabled", [](GameObject& camera) { camera.GetComponent<Camera>()->SetEnabled(false); }},
        {"inactive", [](GameObject& camera) { camera.SetActive(false); }},
        {"destroyed", [](GameObject& camera) { Destroy(camera); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject& cameraObject = world.CreateObject("Main Camera");
        cameraObject.transform().SetLocalPosition({0, 0, -10});
        cameraObject.transform().SetLocalEulerAngles({30, 0, 0});
        Camera& camera = cameraObject.AddComponent<Camera>();
        // A tilted perspective camera makes it unlikely that a canvas that lost its placement
        // would still land on the same pixels.
        camera.orthographic = false;
        canvas.SetRenderMode(CanvasRenderMode::ScreenSpaceCamera);
        canvas.SetWorldCamera(&camera);
        canvas.SetPlaneDistance(10);
        GameObject& button = Control(canvas.gameObject(), "pets", {300, -700}, {200, 200});
        const Image& image = *button.GetComponent<Image>();
        driver.Step();
        // Copied by value while the camera is still in use, to serve as the reference once it is
        // gone.
        const Corners before = image.ScreenCorners(canvas);

        // Tells afterwards whether the camera object still exists: after two of the cases it does
        // and must be cleaned up, after the third it does not.
        const WeakRef<GameObject> cameraLeft = cameraObject;
        c.remove(cameraObject);
        driver.Step();
        const DrawList& frame = world.Service<FrameRenderer>().lastFrame();
        // The button's quad is the only thing in the scene that draws.
        ASSERT_EQ(frame.items.size(), 1u);
        const Corners& drawn = std::get<QuadDraw>(frame.items[0].shape).corners;
        for (size_t i = 0; i < drawn.size(); ++i) {
            EXPECT_TRUE(Near(drawn[i], before[i], 0.5f)) << "corner " << i;
        }
        // The journal outlives one pass of the loop and still holds the previous case's lines.
        journal.clear();
        Tap(CentreOf(before));
        EXPECT_THAT(journal, ElementsAre("pets down", "pets up", "pets click"));
        Destroy(button);
        if (GameObject* left = cameraLeft.Get()) {
            Destroy(*left);
        }
        // The canvas is shared by the three cases, so the button and camera have to be gone before
        // the next pass adds its own.
        driver.Step();
    }
}

TEST_F(Interface, ASwayingImageLeansItsTopEdgeAndKeepsItsFoot) {
    GameObject& blade = Control(canvas.gameObject(), "grass", {0, 0}, {100, 200});
    Image& image = *blade.GetComponent<Image>();
    for (const float sway : {0.0f, 0.25f, -0.5f}) {
        SCOPED_TRACE(sway);
        // This is the one thing that changes between frames, so the new quad also shows that
        // setting the material value leads to a new picture.
        image.material().SetFloat(Material::kSway, sway);
        driver.Step();
        const auto& quad =
            std::get<QuadDraw>(world.Service<FrameRenderer>().lastFrame().items.back().shape);
        EXPECT_TRUE(Near(quad.corners[0], {540 - 50, 960 - 100, 0}));
        EXPECT_TRUE(Near(quad.corners[1], {540 + 50, 960 - 100, 0}));
        // The blade is 200 high, so a sway of 0.25 moves the top 50 pixels to the right and -0.5
        // moves it 100 to the left.
        EXPECT_TRUE(Near(quad.corners[2], {540 + 50 + 200 * sway, 960 + 100, 0}));
        EXPECT_TRUE(Near(quad.corners[3], {540 - 50 + 200 * sway, 960 + 100, 0}));
    }
}

// A countdown bar shrinking a little every frame draws anew once its edge has moved half a pixel.
TEST_F(Interface, AFillDrawsAnewOnceItsEdgeHasMovedHalfAPixel) {
    GameObject& bar = Control(canvas.gameObject(), "bar", {}, {1000, 40});
    auto& image = *bar.GetComponent<Image>();
    image.SetFillMethod(FillMethod::Horizontal);
    image.SetFillAmount(0.5f);
    FrameRenderer& frames = world.Service<FrameRenderer>();
    driver.Step();
    // Copied, since the comparisons below need the revision as it was when the bar stood at 0.5.
    const uint64_t drawn = frames.lastFrame().revision;
    // 1000 pixels wide: a thousandth of the amount is a pixel.
    for (const float amount : {0.4999f, 0.4998f, 0.49955f}) {
        image.SetFillAmount(amount);
        driver.Step();
        // The edge is 0.1, 0.2 and 0.45 pixels from where it was drawn, all under the threshold.
        EXPECT_EQ(frames.lastFrame().revision, drawn) << amount;
    }
    // Now 0.6 pixels from the drawn 0.5. The step from the previous value is just 0.15, so this
    // fails if the distance is measured from the last amount set.
    image.SetFillAmount(0.4994f);
    driver.Step();
    EXPECT_NE(frames.lastFrame().revision, drawn);
    const auto& quad = std::get<QuadDraw>(frames.lastFrame().items.back().shape);
    // The quad carries the exact amount last set, not one rounded to the threshold.
    EXPECT_FLOAT_EQ(quad.fill.amount, 0.4994f);
}

TEST_F(Interface, CanvasesDrawOverTheWorldInScreenPixels) {
    world.Service<engine::Screen>().SetSize(540, 960);  // half the reference: 0.5 pixels per unit
    world.Service<TextureRegistry>().AddTexture("wheel_button", 200, 200);
    GameObject& cameraObject = world.CreateObject("Main Camera");
    cameraObject.transform().SetLocalPosition({0, 0, -10});
    cameraObject.AddComponent<Camera>();
    world.Service<TextureRegistry>().AddTexture("background", 64, 64);
    world.CreateObject("background").AddComponent<SpriteRenderer>().SetSprite("background");

    GameObject& bar = Control(canvas.gameObject(), "countdown", {0, 800}, {600, 40});
    Image& fill = *bar.GetComponent<Image>();
    fill.SetColor({0, 1, 0, 0.5f});
    fill.SetFillMethod(FillMethod::Horizontal);
    // Clamped to 1 when it is set, so the next line arrives at 0.75; a value kept at 1.5 would
    // give 1.25.
    fill.SetFillAmount(1.5f);
    fill.SetFillAmount(fill.fillAmount() - 0.25f);
    GameObject& wheel = Control(canvas.gameObject(), "wheel", {-300, -700}, {10, 10});
    Image& wheelImage = *wheel.GetComponent<Image>();
    wheelImage.SetSprite("wheel_button");
    // Replaces the 10 x 10 given above with 200 x 200 canvas units, the size of the texture.
    wheelImage.SetNativeSize();
    wheelImage.material().SetFloat("_Intensity", 1);
    GameObject& label = wheel.CreateChild("time");
    label.AddComponent<RectTransform>().SetSizeDelta({200, 60});
    Text& text = label.AddComponent<Text>();
    text.SetText("9:59");
    text.SetFontSize(40);
    text.SetBold(true);
    text.SetAlignment(TextAlignment::MiddleCenter);

    driver.Step();
    const DrawList& frame = world.Service<FrameRenderer>().lastFrame();
    // The world's sprite comes first, then the canvas's three graphics in tree order, with the
    // label after its parent.
    ASSERT_EQ(frame.items.size(), 4u);
    EXPECT_EQ(frame.screenWidth, 540);
    EXPECT_EQ(frame.items[0].source, "background");
    EXPECT_EQ(frame.items[0].space, DrawSpace::World);

    const DrawItem& barItem = frame.items[1];
    EXPECT_EQ(barItem.space, DrawSpace::Screen);
    EXPECT_EQ(barItem.color, (Color{0, 1, 0, 0.5f}));
    const auto& barQuad = std::get<QuadDraw>(barItem.shape);
    // An image without a sprite leaves the texture name empty and is filled with its colour.
    EXPECT_TRUE(barQuad.texture.empty());
    EXPECT_EQ(barQuad.fill, (Fill{FillMethod::Horizontal, 0.75f, 0, true}));
    EXPECT_TRUE(Near(barQuad.corners[0], {270 - 150, 480 + 400 - 10, 0}));
    EXPECT_TRUE(Near(barQuad.corners[2], {270 + 150, 480 + 400 + 10, 0}));

    const DrawItem& wheelItem = frame.items[2];
    const auto& wheelQuad = std::get<QuadDraw>(wheelItem.shape);
    EXPECT_EQ(wheelQuad.texture, "wheel_button");
    EXPECT_THAT(wheelItem.materialFloats, ElementsAre(MaterialFloat{"_Intensity", 1}));
    // The test sets nothing but _Intensity on this material, and the item is expected to come out
    // greyed.
    EXPECT_TRUE(wheelItem.greyed);
    EXPECT_NEAR(wheelQuad.corners[1].x - wheelQuad.corners[0].x, 100, 1e-3f)
        << "native 200 units at half scale";

    const DrawItem& textItem = frame.items[3];
    EXPECT_EQ(textItem.source, "time");
    const auto& run = std::get<TextDraw>(textItem.shape);
    EXPECT_EQ(run.text, "9:59");
    // An em of 40 canvas units is 20 pixels at half scale.
    EXPECT_FLOAT_EQ(run.style.size, 20);
    EXPECT_TRUE(run.style.bold);
    EXPECT_EQ(run.alignment, TextAlignment::MiddleCenter);
    // The wheel's centre is at (270 - 150, 480 - 350) = (120, 130), and the label's 200 x 60 units
    // are 100 x 30 pixels around it.
    EXPECT_TRUE(Near(run.box[0], {270 - 150 - 50, 480 - 350 - 15, 0}));
    // The preferred size stays in canvas units, so the screen's half scale does not enter: four
    // characters of 0.6 em give 96 and one line of 1.2 em gives 48.
    EXPECT_EQ(text.preferredSize(), (Vector2{4 * 0.6f * 40, 1.2f * 40}));
}

}  // namespace
}  // namespace pawpair::engine
