/*
 * Checks that model renderers, text meshes and particle systems placed inside a canvas's tree come
 * out as screen-space items, in the right place in the drawing order and at the right pixel
 * positions and sizes. The fixture steps a headless world and reads back the draw list of the last
 * frame. One group compares hosted renderers with an Image and a Text laid out in the same
 * rectangles, under an overlay canvas and under both kinds of camera canvas; the others compare
 * against pixel figures worked out from the fixture's scale.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/backend/headless/headless_driver.h"
#include "engine/camera/camera.h"
#include "engine/camera/screen.h"
#include "engine/core/random_streams.h"
#include "engine/render/draw_list_test_support.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/model_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/text_mesh.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace pawpair::engine {
namespace {

using ::testing::ElementsAre;

using testing::Sources;

// std::get throws if the item holds another shape, so a wrong kind of item fails the test at this
// point.
const Corners& QuadCorners(const DrawItem& item) {
    return std::get<QuadDraw>(item.shape).corners;
}

// Corners 0 and 2 are opposite, so their midpoint is the centre even of a turned or mirrored quad.
Vector3 Middle(const Corners& corners) {
    return (corners[0] + corners[2]) * 0.5f;
}

// A shop laid out at 1080 x 1920 on a 540 x 960 screen: half a pixel per canvas unit.
struct ShopScreen : ::testing::Test {
    // Declaration order matters here: `world` is taken from `driver`, and MakeCanvas uses `world`
    // to build `canvas`.
    HeadlessDriver driver;
    World& world = driver.world();
    Canvas& canvas = MakeCanvas("Shop");

    ShopScreen() {
        // The canvas already exists when the screen is resized, so its scale is relied on after a
        // frame has been stepped.
        world.Service<Screen>().SetSize(540, 960);
        world.Service<TextureRegistry>().AddTexture("cat", 64, 64);
    }

    Canvas& MakeCanvas(const char* name) {
        GameObject& object = world.CreateObject(name);
        object.AddComponent<RectTransform>();
        object.AddComponent<CanvasScaler>().SetReferenceResolution({1080, 1920});
        return object.AddComponent<Canvas>();
    }

    // An object laid out at `centre` (canvas units from its parent's centre).
    static GameObject& Place(GameObject& parent, const char* name, Vector2 centre, Vector2 size) {
        GameObject& object = parent.CreateChild(name);
        auto& layout = object.AddComponent<RectTransform>();
        // With the default anchors, both at the parent's middle, the size delta is the full size
        // and the anchored position is measured from the parent's centre.
        layout.SetSizeDelta(size);
        layout.SetAnchoredPosition(centre);
        return object;
    }
    static Image& Panel(GameObject& parent, const char* name, Vector2 centre, Vector2 size) {
        return Place(parent, name, centre, size).AddComponent<Image>();
    }

    const DrawList& Frame() {
        driver.Step();
        return world.Service<FrameRenderer>().lastFrame();
    }
};

TEST_F(ShopScreen, ModelOnACardDrawsBetweenTheImagesAroundIt) {
    GameObject& cameraObject = world.CreateObject("Main Camera");
    cameraObject.transform().SetLocalPosition({0, 0, -10});
    cameraObject.AddComponent<Camera>();
    world.CreateObject("island").AddComponent<ModelRenderer>().SetBillboard("cat", {4, 4});

    GameObject& card = Panel(canvas.gameObject(), "card", {0, 0}, {400, 500}).gameObject();
    GameObject& holder = Place(card, "parent", {0, 50}, {200, 200});
    // The avatar has no RectTransform; it sits at the holder's pivot through its plain Transform.
    GameObject& avatar = holder.CreateChild("avatar");
    // The shadow comes second among the faces but lies farther from the viewer.
    ModelFace body;
    body.sprite = "cat";
    body.size = {160, 160};
    ModelFace shadow = body;
    shadow.center = {0, -90, 20};
    shadow.size = {200, 40};
    avatar.AddComponent<ModelRenderer>().SetFaces({body, shadow});
    Panel(card, "button", {0, -200}, {300, 80});

    const DrawList& frame = Frame();
    // The island is drawn by the camera in world space and comes first. The avatar's two faces
    // stay between their parent's image and the sibling that follows it.
    EXPECT_THAT(Sources(frame), ElementsAre("island", "card", "avatar", "avatar", "button"));
    EXPECT_EQ(frame.items[0].space, DrawSpace::World);
    EXPECT_EQ(frame.items[2].space, DrawSpace::Screen);
    // The card's centre is the screen's (270, 480); the holder 50 canvas units, 25 pixels, above.
    const Corners& shadowQuad = QuadCorners(frame.items[2]);
    // The shadow is 90 units below the holder's centre, so its middle is at 505 - 45 = 460, and
    // 200 x 40 units become 100 x 20 pixels.
    EXPECT_TRUE(Near(shadowQuad[0], {220, 450, 0}));
    EXPECT_TRUE(Near(shadowQuad[2], {320, 470, 0}));
    const Corners& bodyQuad = QuadCorners(frame.items[3]);
    // The body is centred on the holder at (270, 505) and its 160 units become 80 pixels, 40 to
    // each side.
    EXPECT_TRUE(Near(bodyQuad[0], {230, 465, 0}));
    EXPECT_TRUE(Near(bodyQuad[2], {310, 545, 0}));

    // With the canvas off, the hosted model must vanish along with the images and not fall back to
    // being drawn in world space.
    canvas.SetEnabled(false);
    EXPECT_THAT(Sources(Frame()), ElementsAre("island")) << "not left to the cameras either";
}

struct ModeCase {
    const char* name;
    CanvasRenderMode mode;
    bool orthographic;
};

class HostedInEveryMode : public ShopScreen, public ::testing::WithParamInterface<ModeCase> {};

// A model and a text mesh on a turned, scaled card agree with the image and label they stand in
// for, whether the canvas is the screen or stands in front of a camera.
TEST_P(HostedInEveryMode, ModelsAndTextMeshesLandWhereTheirGraphicsWould) {
    const ModeCase& c = GetParam();
    GameObject& cameraObject = world.CreateObject("UI Camera");
    // The camera stands away from the origin, so a conversion that ignored its position would show
    // up in the camera modes.
    cameraObject.transform().SetLocalPosition({3, -2, -10});
    Camera& camera = cameraObject.AddComponent<Camera>();
    camera.orthographic = c.orthographic;
    camera.orthographicSize = 39;
    canvas.SetRenderMode(c.mode);
    canvas.SetWorldCamera(&camera);
    canvas.SetPlaneDistance(30);

    GameObject& card = Place(canvas.gameObject(), "card", {150, -300}, {400, 500});
    // Turn and scale sit on the card, so they reach the children through the Transform hierarchy,
    // alike for graphics and hosted renderers.
    card.transform().SetLocalEulerAngles({0, 0, 30});
    card.transform().SetLocalScale({1.5f, 1.5f, 1});
    Panel(card, "slot", {0, 40}, {200, 120});
    // The same centre and size as the slot, so all four corners must coincide with the image's.
    Place(card, "holder", {0, 40}, {200, 120})
        .AddComponent<ModelRenderer>()
        .SetBillboard("cat", {200, 120});
    Text& label = Place(card, "label", {0, -150}, {300, 60}).AddComponent<Text>();
    label.SetText("300");
    label.SetFontSize(40);
    label.SetAlignment(TextAlignment::MiddleCenter);
    // It shares the label's rectangle, string and em, so its text size on screen and the middle of
    // its box must match the label's.
    auto& price = Place(card, "price", {0, -150}, {300, 60}).AddComponent<TextMesh>();
    price.SetText("300");
    price.SetCharacterSize(40);
    // A pet turned to walk left and a little into the canvas still shows its face, mirrored.
    GameObject& pet = Place(canvas.gameObject(), "pet", {-200, 300}, {200, 200});
    pet.transform().SetLocalRotation(Quaternion::LookRotation({-1, 0, 0.3f}));
    auto& petModel = pet.AddComponent<ModelRenderer>();
    petModel.SetBillboard("cat", {200, 200});
    petModel.SetFacesCamera(true);

    const DrawList& frame = Frame();
    // The card has no graphic of its own and adds no item; the rest follow the order of the tree.
    ASSERT_THAT(Sources(frame), ElementsAre("slot", "holder", "label", "price", "pet"));
    const Corners& slot = QuadCorners(frame.items[0]);
    const Corners& model = QuadCorners(frame.items[1]);
    for (size_t i = 0; i < slot.size(); ++i) {
        EXPECT_TRUE(Near(model[i], slot[i], 1e-2f)) << "corner " << i;
    }
    const auto& labelText = std::get<TextDraw>(frame.items[2].shape);
    const auto& priceText = std::get<TextDraw>(frame.items[3].shape);
    EXPECT_NEAR(priceText.style.size, labelText.style.size, 1e-3f);
    EXPECT_TRUE(Near(Middle(priceText.box), Middle(labelText.box), 1e-2f));
    const Corners& petQuad = QuadCorners(frame.items[4]);
    // The pet's centre is at (270 - 100, 480 + 150) = (170, 630) with a half size of 50. Corner 0
    // would be on the left of an unmirrored quad; here it lies on the right, at x = 220. The
    // figures are the same in each mode.
    EXPECT_TRUE(Near(petQuad[0], {270 - 100 + 50, 480 + 150 - 50, 0}, 1e-2f)) << "mirrored";
    EXPECT_TRUE(Near(petQuad[2], {270 - 100 - 50, 480 + 150 + 50, 0}, 1e-2f));
}

INSTANTIATE_TEST_SUITE_P(
    Canvases, HostedInEveryMode,
    ::testing::Values(ModeCase{"Overlay", CanvasRenderMode::ScreenSpaceOverlay, true},
                      ModeCase{"OrthographicCamera", CanvasRenderMode::ScreenSpaceCamera, true},
                      ModeCase{"PerspectiveCamera", CanvasRenderMode::ScreenSpaceCamera, false}),
    [](const auto& param) { return std::string{param.param.name}; });

TEST_F(ShopScreen, BurstOverAPanelFliesInCanvasUnitsAndFollowsTheCanvas) {
    // The checks below measure distance from the origin of the burst, so they do not depend on
    // which directions the seed yields.
    world.Service<RandomStreams>().Seed(3);
    GameObject& panel = Panel(canvas.gameObject(), "panel", {0, 0}, {900, 1200}).gameObject();
    Panel(panel, "hand", {100, 200}, {120, 120});
    auto& burst = Place(panel, "effect", {100, 200}, {10, 10}).AddComponent<ParticleSystem>();
    ParticleSettings& settings = burst.settings();
    settings.burstCount = 4;
    settings.lifetime = 1;
    // Equal speeds, no gravity and a constant size leave distance and width as functions of time
    // alone.
    settings.minSpeed = settings.maxSpeed = 600;
    settings.gravity = {};
    settings.startSize = settings.endSize = 40;
    settings.endColor = settings.startColor;
    Canvas& popup = MakeCanvas("Popup");
    // The popup sorts above the shop, so its tooltip must follow the particles even though they
    // belong to another canvas.
    popup.SetSortingOrder(1);
    Panel(popup.gameObject(), "tooltip", {100, 200}, {300, 100});
    driver.Step();
    burst.Play();

    // These 14 frames and the one Frame() steps make 15, a quarter second at 60 frames a second.
    driver.RunFrames(14);
    const DrawList& frame = Frame();
    ASSERT_THAT(Sources(frame),
                ElementsAre("panel", "hand", "effect", "effect", "effect", "effect", "tooltip"));
    // A quarter second at 600 canvas units a second: 150 units, 75 pixels from (320, 580).
    auto distanceFromOrigin = [](const DrawItem& item, Vector3 origin) {
        return (Middle(QuadCorners(item)) - origin).Magnitude();
    };
    for (size_t i = 2; i < 6; ++i) {
        const Corners& quad = QuadCorners(frame.items[i]);
        EXPECT_EQ(frame.items[i].space, DrawSpace::Screen);
        // The 40-unit particles are 20 pixels wide at half a pixel per unit.
        EXPECT_NEAR(quad[1].x - quad[0].x, 20, 1e-3f);
        EXPECT_NEAR(distanceFromOrigin(frame.items[i], {320, 580, 0}), 75, 1e-2f);
    }

    // On a screen twice as large the canvas is refitted and the burst scales with it.
    world.Service<Screen>().SetSize(1080, 1920);
    // The sixteenth frame: 600 * 16 / 60 = 160 units, now measured from (540 + 100, 960 + 200).
    const DrawList& larger = Frame();
    ASSERT_EQ(larger.items.size(), 7u);
    EXPECT_NEAR(distanceFromOrigin(larger.items[2], {640, 1160, 0}), 160, 1e-2f)
        << "a frame further on, 160 canvas units at a pixel each";
}

}  // namespace
}  // namespace pawpair::engine
