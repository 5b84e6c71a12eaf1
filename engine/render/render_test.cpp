/*
 * Drives whole frames through a headless world and checks the draw list that comes out: sorting,
 * item contents, list reuse, model motion, camera masks and particles. The RenderScene fixture
 * holds a driver, an orthographic camera, three sorting layers and a small atlas; its tests place
 * components and then call Frame, which steps the world once and hands back the renderer's last
 * list. Game time moves only with such steps, sixty to the second, so frame counts stand for exact
 * times. The material and projection tests do without the fixture.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/backend/headless/headless_driver.h"
#include "engine/camera/camera.h"
#include "engine/camera/screen.h"
#include "engine/core/log.h"
#include "engine/core/random_streams.h"
#include "engine/core/world.h"
#include "engine/render/draw_list_test_support.h"
#include "engine/render/draw_view.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/line_renderer.h"
#include "engine/render/model_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/sorting_layers.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/render/texture_registry.h"

namespace pawpair::engine {
namespace {

using ::testing::ElementsAre;

using testing::Sources;

template <class T>
T& Place(World& world, const char* name, Vector3 position) {
    GameObject& object = world.CreateObject(name);
    object.transform().SetLocalPosition(position);
    return object.AddComponent<T>();
}

// The game's view: an orthographic camera in front of the board, looking along +z.
struct RenderScene : ::testing::Test {
    // Declaration order counts: members are initialised from top to bottom, and the world comes
    // from the driver, then the registry and the camera from the world.
    HeadlessDriver driver;
    World& world = driver.world();
    TextureRegistry& textures = world.Service<TextureRegistry>();
    Camera& camera = Place<Camera>(world, "Main Camera", {0, 0, -10});

    RenderScene() {
        camera.orthographicSize = 40;
        world.Service<SortingLayers>().Define({"Background", "Default", "Foreground"});
        textures.AddTexture("atlas", 256, 128, 32);
        // In the 256 x 128 atlas this rectangle covers u from 128/256 = 0.5 to 192/256 = 0.75 and
        // v from 0 to 64/128 = 0.5, the values expected of the drawn quad in a later test.
        textures.AddSprite(Sprite{.name = "cat",
                                  .texture = "atlas",
                                  .x = 128,
                                  .y = 0,
                                  .width = 64,
                                  .height = 64,
                                  .pixelsPerUnit = 32,
                                  .pivot = {0.5f, 0.5f}});
    }

    // Returns a reference to the renderer's list, so a test that compares two frames has to copy
    // the first before asking for the next. Each call also advances poses and particles by one
    // frame.
    const DrawList& Frame() {
        driver.Step();
        return world.Service<FrameRenderer>().lastFrame();
    }
};

// The raised tile, at z 8, is the deepest of the visible tiles, yet its order of 1 puts it after
// them; the line has no order of its own set and still follows it, since its layer ranks higher.
// Layer outweighs order, and order outweighs depth.
TEST_F(RenderScene, SortsByLayerThenOrderThenDepthFarFirst) {
    auto& background = Place<SpriteRenderer>(world, "background", {0, 0, 20});
    background.SetSprite("atlas");
    background.SetSortingLayerName("Background");
    auto& line = Place<LineRenderer>(world, "line", {});
    line.SetPositions({{-4.8f, 0, -3}, {4.8f, 0, -3}});
    line.SetSortingLayerName("Foreground");
    Place<ModelRenderer>(world, "near tile", {0, 0, -1}).SetBillboard("cat", {4, 4});
    Place<ModelRenderer>(world, "far tile", {0, 0, 4}).SetBillboard("cat", {4, 4});
    auto& raised = Place<ModelRenderer>(world, "raised tile", {0, 0, 8});
    raised.SetBillboard("cat", {4, 4});
    raised.SetSortingOrder(1);
    Place<ModelRenderer>(world, "hidden tile", {}).gameObject().SetActive(false);
    auto& disabled = Place<ModelRenderer>(world, "disabled tile", {});
    disabled.SetBillboard("cat", {4, 4});
    disabled.SetEnabled(false);

    const DrawList& frame = Frame();
    EXPECT_THAT(Sources(frame),
                ElementsAre("background", "far tile", "near tile", "raised tile", "line"));
    ASSERT_EQ(frame.views.size(), 1u);
    EXPECT_EQ(frame.views[0].camera, "Main Camera");
    EXPECT_FLOAT_EQ(frame.items[1].depth, 14);
    EXPECT_EQ(frame.items[4].layerRank, 2);
}

TEST_F(RenderScene, ItemsCarryWhatTheBackendNeeds) {
    auto& model = Place<ModelRenderer>(world, "3_5", {2, 3, 0});
    model.transform().SetLocalEulerAngles({0, 0, 90});
    model.transform().SetLocalScale({0.5f, 0.5f, 0.5f});
    model.SetBillboard("cat", {4, 2});
    model.SetColor(Color::White().WithAlpha(0.25f));
    model.material().SetFloat("_Intensity", 1);
    auto& line = Place<LineRenderer>(world, "line", {});
    line.SetPositionCount(4);
    const Vector3 path[] = {
        {-16.8f, -28.8f, -3}, {-21.6f, -28.8f, -3}, {-21.6f, 4.8f, -3}, {-12, 4.8f, -3}};
    for (size_t i = 0; i < 4; ++i) {
        line.SetPosition(i, path[i]);
    }
    line.SetWidth(0.3f);
    line.SetColor({1, 0.8f, 0, 1});
    line.SetSortingLayerName("Foreground");
    auto& counter = Place<TextMesh>(world, "counter", {1, 1, -0.5f});
    counter.SetText("12");
    counter.SetCharacterSize(2);

    const DrawList& frame = Frame();
    // Tile and text share a layer and an order, so depth decides: the tile lies 10 from the camera
    // and the text 9.5, which puts the text later. The line comes last by its layer.
    ASSERT_EQ(frame.items.size(), 3u);

    const DrawItem& tile = frame.items[0];
    EXPECT_EQ(tile.space, DrawSpace::World);
    EXPECT_EQ(tile.color, Color::White().WithAlpha(0.25f));
    EXPECT_THAT(tile.materialFloats, ElementsAre(MaterialFloat{"_Intensity", 1}));
    EXPECT_TRUE(tile.greyed);
    const auto& quad = std::get<QuadDraw>(tile.shape);
    EXPECT_EQ(quad.texture, "atlas");
    EXPECT_EQ(quad.uv, (UvRect{0.5f, 0, 0.75f, 0.5f}));
    // A 4 x 2 face at half scale, turned a quarter: 1 wide and 2 high around (2, 3).
    EXPECT_TRUE(Near(quad.corners[0], {2.5f, 2, 0}));
    // Corners keep the face's own order, from its lower left, through the turn. Corner 2 starts at
    // (1, 0.5) from the centre, and a quarter turn counter-clockwise takes it to (-0.5, 1), hence
    // (1.5, 4).
    EXPECT_TRUE(Near(quad.corners[2], {1.5f, 4, 0}));

    const auto& text = std::get<TextDraw>(frame.items[1].shape);
    EXPECT_EQ(frame.items[1].source, "counter");
    EXPECT_EQ(text.text, "12");
    EXPECT_FLOAT_EQ(text.style.size, 2);
    // Two code points of 0.55 em, one line of 1.2 em, centred on the object.
    EXPECT_TRUE(Near(text.box[0], {1 - 1.1f, 1 - 1.2f, -0.5f}));
    // At size 2 an em is two units, so the half width is 2 x 0.55 x 2 / 2 = 1.1 and the half
    // height 1.2 x 2 / 2 = 1.2.
    EXPECT_TRUE(Near(text.box[2], {1 + 1.1f, 1 + 1.2f, -0.5f}));

    const DrawItem& drawnLine = frame.items[2];
    EXPECT_EQ(drawnLine.sortingLayer, "Foreground");
    EXPECT_EQ(drawnLine.color, (Color{1, 0.8f, 0, 1}));
    const auto& points = std::get<LineDraw>(drawnLine.shape);
    EXPECT_FLOAT_EQ(points.width, 0.3f);
    EXPECT_THAT(points.points, ElementsAre(path[0], path[1], path[2], path[3]));
}

// A frame in which nothing the picture is made from changed keeps the list built before it (the
// same revision); each kind of change builds it again, and the new list shows the change.
TEST_F(RenderScene, AnUnchangedFrameKeepsItsListAndEveryChangeBuildsItAgain) {
    auto& tile = Place<SpriteRenderer>(world, "tile", {});
    tile.SetSprite("cat");
    auto& line = Place<LineRenderer>(world, "line", {});
    line.SetPositions({{-4, 0, -3}, {4, 0, -3}});
    GameObject& spare = world.CreateObject("spare");
    struct Change {
        const char* name;
        std::function<void()> apply;
    };
    // The entries run in this order on one scene, and later ones rely on earlier ones: the tile
    // must be inactive before it can come back, and the spare object needs its renderer and its
    // layer 5 before widening the mask alone can bring it into the picture.
    const Change changes[] = {
        {"a move",
         [&] {
             tile.transform().SetLocalPosition({1, 0, 0});
         }},
        {"a turn",
         [&] {
             tile.transform().SetLocalEulerAngles({0, 0, 30});
         }},
        {"a colour",
         [&] {
             tile.SetColor({1, 0, 0, 1});
         }},
        {"a sprite", [&] { tile.SetSprite("atlas"); }},
        {"a material float", [&] { tile.material().SetFloat(Material::kIntensity, 1); }},
        {"a line's point",
         [&] {
             line.SetPosition(1, {4, 2, -3});
         }},
        {"a renderer disabled", [&] { line.SetEnabled(false); }},
        {"an object deactivated", [&] { tile.gameObject().SetActive(false); }},
        {"an object active again", [&] { tile.gameObject().SetActive(true); }},
        {"a renderer added", [&] { spare.AddComponent<SpriteRenderer>().SetSprite("cat"); }},
        {"a layer the camera leaves out",
         [&] {
             camera.cullingMask = LayerMask::Only(kDefaultLayer);
             spare.SetLayer(5);
         }},
        {"the camera's mask alone", [&] { camera.cullingMask = LayerMask::Everything(); }},
        {"the camera's zoom", [&] { camera.orthographicSize = 20; }},
        {"the screen's size", [&] { world.Service<Screen>().SetSize(300, 200); }},
        {"an object destroyed",
         [&] {
             Destroy(spare);
             driver.Step();  // it goes at the end of the frame
         }},
    };
    DrawList before = Frame();
    EXPECT_EQ(Frame().revision, before.revision);
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        change.apply();
        const DrawList after = Frame();
        // Both checks are needed: a new revision alone could come from a rebuild that shows the
        // old picture, and a new picture under the old revision would look unchanged to code that
        // compares revisions. The frame after must keep the new revision, so one change causes one
        // rebuild.
        EXPECT_NE(after.revision, before.revision);
        EXPECT_FALSE(SamePicture(after, before));
        EXPECT_EQ(Frame().revision, after.revision);
        before = after;
    }
    // A value set again as it was is no change.
    tile.SetColor({1, 0, 0, 1});
    tile.transform().SetLocalPosition({1, 0, 0});
    EXPECT_EQ(Frame().revision, before.revision);
}

// The cases pin the edges of the rule: no entry reads as 0, 0.49 is too little, 0.5 itself already
// greys, another entry does not get in the way, and names match by exact case.
TEST(Material, GreysFromHalfIntensityOnly) {
    struct Case {
        std::vector<MaterialFloat> floats;
        bool greyed;
    };
    const Case cases[] = {
        {{}, false},
        {{{"_Intensity", 0.49f}}, false},
        {{{"_Intensity", 0.5f}}, true},
        {{{"_Glow", 1}, {"_Intensity", 1}}, true},
        {{{"_intensity", 1}}, false},
    };
    for (const Case& c : cases) {
        Material material;
        for (const MaterialFloat& f : c.floats) {
            material.SetFloat(f.name, f.value);
        }
        EXPECT_EQ(material.greyed(), c.greyed) << ::testing::PrintToString(c.floats);
    }
}

// A pet on an island seen from above at an angle keeps its face square to the camera whichever
// way it turns, and shows it mirrored while it walks to the left.
TEST_F(RenderScene, AModelFacingTheCameraLooksWhereItWalks) {
    camera.orthographic = false;
    camera.transform().SetLocalPosition({0, 6, -8});
    camera.transform().SetLocalEulerAngles({35, 0, 0});
    auto& pet = Place<ModelRenderer>(world, "pet", {0, 0, 1});
    pet.SetBillboard("cat", {0.2f, 0.2f});
    pet.SetFacesCamera(true);
    struct Walk {
        const char* name;
        Vector3 forward;
        bool mirrored;
    };
    // One pet goes through the walks in order, because the renderer remembers the side it last
    // showed. A forward of (0.02, 0, 1) moves it sideways on the screen by far less than the 0.2
    // share of the step that counts, so it stays mirrored after walking left; the last walk
    // likewise keeps the side of the one before.
    for (const Walk& walk :
         {Walk{"right", {1, 0, 0.3f}, false}, Walk{"left", {-1, 0, -0.4f}, true},
          Walk{"away after left", {0.02f, 0, 1}, true}, Walk{"right again", {1, 0, 0}, false},
          Walk{"towards after right", {-0.02f, 0, -1}, false}}) {
        SCOPED_TRACE(walk.name);
        pet.transform().SetLocalRotation(Quaternion::LookRotation(walk.forward));
        const DrawList& frame = Frame();
        ASSERT_EQ(frame.items.size(), 1u);
        const Corners& quad = std::get<QuadDraw>(frame.items[0].shape).corners;
        const DrawView& view = frame.views[0];
        for (const Vector3& corner : quad) {
            EXPECT_NEAR(Dot(corner - view.position, view.forward),
                        Dot(quad[0] - view.position, view.forward), 1e-4f)
                << "in a plane square to the view";
        }
        const Vector3 lowerLeft = ProjectToScreen(view, quad[0]);
        const Vector3 lowerRight = ProjectToScreen(view, quad[1]);
        const Vector3 upperLeft = ProjectToScreen(view, quad[3]);
        // Corner 1 is the lower right of the face as drawn, so it lands left of corner 0 when the
        // face is mirrored.
        EXPECT_EQ(lowerRight.x < lowerLeft.x, walk.mirrored);
        EXPECT_NEAR(lowerLeft.y, lowerRight.y, 1e-2f);
        EXPECT_NEAR(std::abs(lowerRight.x - lowerLeft.x), upperLeft.y - lowerLeft.y, 0.05f)
            << "as wide as high, not edge-on";
    }
}

// Each pose moves the drawn face by shares of its height, alike at 0.2 units and at 150, and
// leaves the object where game code put it.
TEST_F(RenderScene, PosesMoveTheDrawnFacesByTheirMotion) {
    for (const float size : {0.2f, 150.0f}) {
        SCOPED_TRACE(size);
        GameObject& object = world.CreateObject("pet");
        object.transform().SetLocalPosition({1, -2, 0});
        auto& animator = object.AddComponent<Animator>();
        animator.AddInteger("animation");
        animator.AddPose("Walk", {{"animation", AnimatorCompare::Equals, 2}});
        animator.AddPose("Jump", {{"animation", AnimatorCompare::Equals, 3}}, 0.5);
        animator.AddPose("Wiggle", {{"animation", AnimatorCompare::Equals, 4}});
        animator.AddPose("Turn", {{"animation", AnimatorCompare::Equals, 5}});
        animator.AddPose("Idle");
        auto& model = object.AddComponent<ModelRenderer>();
        model.SetBillboard("cat", {size, size});
        model.SetPoseMotion("Walk", ModelMotion::Hop);
        model.SetPoseMotion("Jump", ModelMotion::Jump);
        model.SetPoseMotion("Wiggle", ModelMotion::Wiggle);
        model.SetPoseMotion("Turn", ModelMotion::Turn);
        // The lower edge of the face at rest, centred on the object at y -2: -2.1 for the small
        // size and -77 for the large one. Lift is measured from here and divided by the size, so
        // both sizes are held to the same limits.
        const float ground = -2 - size / 2;

        struct Seen {
            float highest = 0;  // lift of the lower edge, in heights
            float lowestAtEnd = 0;
            float shortest = 1;  // height drawn, in heights
            float steepest = 0;  // rise of the lower edge, in heights
            bool mirrored = false;
            bool mirroredAtEnd = false;
        };
        // Switches the pose, then plays the given number of frames and keeps the extremes over
        // them. The two AtEnd values are overwritten each frame and so tell how the last one
        // looked.
        auto watch = [&](int32_t value, int frames) {
            animator.SetInteger("animation", value);
            Seen seen;
            for (int i = 0; i < frames; ++i) {
                const DrawList& frame = Frame();
                const Corners& quad = std::get<QuadDraw>(frame.items.at(0).shape).corners;
                const float lift = (std::min(quad[0].y, quad[1].y) - ground) / size;
                seen.highest = std::max(seen.highest, lift);
                seen.lowestAtEnd = lift;
                seen.shortest = std::min(seen.shortest, (quad[3].y - quad[0].y) / size);
                seen.steepest = std::max(seen.steepest, std::abs(quad[1].y - quad[0].y) / size);
                seen.mirroredAtEnd = quad[1].x < quad[0].x;
                seen.mirrored = seen.mirrored || seen.mirroredAtEnd;
            }
            return seen;
        };
        const Seen idle = watch(0, 30);
        EXPECT_NEAR(idle.highest, 0, 1e-4f);
        EXPECT_NEAR(idle.shortest, 1, 1e-4f);
        EXPECT_FALSE(idle.mirrored);

        // At three hops a second a hop takes 20 frames, so 40 frames end just as the second one
        // lands. The lift peaks at 0.12 of the height and the landing squashes it to 0.88. One
        // frame off the landing would leave a lift of about 0.12 x sin(pi / 20) = 0.019, well
        // outside the tolerance.
        const Seen walk = watch(2, 40);  // two hops, ending on the ground
        EXPECT_GT(walk.highest, 0.08f);
        EXPECT_LT(walk.highest, 0.2f);
        EXPECT_LT(walk.shortest, 0.95f) << "squashed as it lands";
        EXPECT_NEAR(walk.lowestAtEnd, 0, 1e-3f);

        // The pose's hold of 0.5 s replaces the default length of 0.8 s, so the jump is over after
        // 30 frames; from there its progress is clamped to 1, where lift and crouch are 0. The
        // leap peaks at 0.6 of the height, and a full crouch leaves 1 - 0.2 = 0.8 of it.
        const Seen jump = watch(3, 40);  // its 0.5 s and a little more
        EXPECT_GT(jump.highest, 0.5f);
        EXPECT_NEAR(jump.lowestAtEnd, 0, 1e-3f);
        EXPECT_NEAR(jump.shortest, 0.8f, 0.02f) << "crouched before, and on landing";

        // Thirty frames are half a second, one full swing. At the peak tilt of 0.2 radians the
        // lower edge of a square face rises by sin 0.2, about 0.199 of its height, from end to
        // end.
        const Seen wiggle = watch(4, 30);
        EXPECT_GT(wiggle.steepest, 0.15f);
        EXPECT_FALSE(wiggle.mirrored);

        // Ninety frames are 1.5 s: the face is fully mirrored by 0.2 s, starts back at 0.9 s, is
        // as drawn from 1.1 s and would flip again only at 2 s. The flip changes the width alone,
        // so the lower edge stays on the ground.
        const Seen turn = watch(5, 90);  // a look each way in its first 1.1 s
        EXPECT_TRUE(turn.mirrored);
        EXPECT_FALSE(turn.mirroredAtEnd);
        EXPECT_NEAR(turn.highest, 0, 1e-4f);

        EXPECT_TRUE(Near(object.transform().position(), {1, -2, 0}));
        // The object has to be gone before the next size starts, because watch reads the first
        // item of the frame. Destruction takes effect at the end of a frame, hence the extra step.
        Destroy(object);
        driver.Step();
    }
}

TEST_F(RenderScene, UnknownArtAndLayersAreReportedOnceAndDrawSafely) {
    ScopedLogCapture log;
    Place<SpriteRenderer>(world, "missing", {}).SetSprite("dog");
    auto& line = Place<LineRenderer>(world, "line", {});
    line.SetPositions({{0, 0, 0}, {1, 0, 0}});
    line.SetSortingLayerName("Overlay");
    Frame();
    const DrawList& frame = Frame();

    EXPECT_THAT(Sources(frame), ElementsAre("line"));
    EXPECT_EQ(frame.items[0].layerRank, 1) << "ranks as Default";
    EXPECT_THAT(log.Lines(),
                ElementsAre(LogLine{LogLevel::Warning, "TextureRegistry : unknown sprite dog"},
                            LogLine{LogLevel::Warning,
                                    "SortingLayers : unknown layer Overlay sorts as Default"}));
    // The rectangle would end at 200 + 64 = 264, past the atlas width of 256, so the registry
    // refuses it.
    EXPECT_FALSE(textures.AddSprite(Sprite{.name = "wide",
                                           .texture = "atlas",
                                           .x = 200,
                                           .y = 0,
                                           .width = 64,
                                           .height = 64,
                                           .pixelsPerUnit = 100,
                                           .pivot = {0.5f, 0.5f}}));
}

TEST_F(RenderScene, EachCameraDrawsTheLayersOfItsMask) {
    Camera& overlay = Place<Camera>(world, "Pet Camera", {0, 0, -10});
    overlay.taggedMain = false;
    constexpr int kPetLayer = 5;
    camera.cullingMask = LayerMask{~LayerMask::Only(kPetLayer).bits};
    overlay.cullingMask = LayerMask::Only(kPetLayer);
    Place<ModelRenderer>(world, "tile", {0, 0, 0}).SetBillboard("cat", {4, 4});
    auto& pet = Place<ModelRenderer>(world, "pet", {0, 0, -2});
    pet.SetBillboard("cat", {2, 2});
    pet.gameObject().SetLayer(kPetLayer);
    auto& topmost = Place<ModelRenderer>(world, "last layer", {0, 0, -1});
    topmost.SetBillboard("cat", {1, 1});
    topmost.gameObject().SetLayer(31);

    ScopedLogCapture log;
    // Layers run from 0 to 31. A number outside that range is refused with an error and the object
    // keeps its layer, so the pet still belongs to the second camera alone. The object on layer 31
    // checks that the main camera's inverted mask includes the highest layer.
    pet.gameObject().SetLayer(32);
    pet.gameObject().SetLayer(-1);
    EXPECT_EQ(pet.gameObject().layer(), kPetLayer);
    EXPECT_THAT(
        log.Lines(),
        ElementsAre(LogLine{LogLevel::Error, "GameObject::SetLayer : pet cannot go on layer 32"},
                    LogLine{LogLevel::Error, "GameObject::SetLayer : pet cannot go on layer -1"}));

    const DrawList& frame = Frame();
    ASSERT_EQ(frame.views.size(), 2u);
    EXPECT_THAT(Sources(frame), ElementsAre("tile", "last layer", "pet"));
    EXPECT_EQ(frame.items[1].view, 0u);
    EXPECT_EQ(frame.views[frame.items[2].view].camera, "Pet Camera");
}

struct ProjectionCase {
    const char* name;
    bool orthographic;
    Vector3 cameraPosition;
    Vector3 cameraEuler;
    Vector3 point;
};

class ViewMatrix : public ::testing::TestWithParam<ProjectionCase> {};

// Projects one point by two routes, through a DrawView and through the camera's own method, and
// wants the same result to within 0.01. The cases cover a straight view, a camera rolled about its
// view axis, and a perspective one both pitched and turned, where a mistaken order of rotations
// would show.
TEST_P(ViewMatrix, AgreesWithTheCamera) {
    const ProjectionCase& c = GetParam();
    HeadlessDriver driver;
    Camera& camera = Place<Camera>(driver.world(), "camera", c.cameraPosition);
    camera.transform().SetLocalEulerAngles(c.cameraEuler);
    camera.orthographic = c.orthographic;
    camera.orthographicSize = 39;
    const DrawView view = MakeDrawView(camera, 1080, 1920);
    EXPECT_TRUE(Near(ProjectToScreen(view, c.point), camera.WorldToScreenPoint(c.point), 1e-2f));
}

INSTANTIATE_TEST_SUITE_P(
    Cameras, ViewMatrix,
    ::testing::Values(ProjectionCase{"BoardCorner", true, {0, 0, -10}, {}, {-21.6f, 33.6f, 0}},
                      ProjectionCase{"TurnedOrtho", true, {3, -2, -10}, {0, 0, 30}, {5, 7, 1}},
                      ProjectionCase{"Perspective", false, {0, 1, -20}, {10, 20, 0}, {4, -3, 6}}),
    [](const auto& param) { return std::string{param.param.name}; });

TEST_F(RenderScene, ParticleBurstFliesFallsAndFadesThenEnds) {
    // The seed makes the random directions the same on each run. With equal lowest and highest
    // speeds the particles start at 6 units per second whatever their direction, so the checks
    // below depend on no particular angle.
    world.Service<RandomStreams>().Seed(7);
    auto& burst = Place<ParticleSystem>(world, "effect", {});
    ParticleSettings& settings = burst.settings();
    settings.burstCount = 6;
    settings.lifetime = 0.5f;
    settings.minSpeed = settings.maxSpeed = 6;
    settings.startSize = 1;
    settings.endSize = 0;
    burst.transform().SetPosition({3, 4, -4});
    burst.Play();
    burst.transform().SetPosition({-30, 0, 0});  // particles keep to where they were emitted

    driver.RunFrames(15);
    ASSERT_EQ(burst.particles().size(), 6u);
    for (const Particle& particle : burst.particles()) {
        // 0.25 s at 6 units/s outwards, then gravity: v.y fell by 9.81 x 0.25.
        const Vector3 flat{particle.velocity.x, particle.velocity.y + 9.81f * 0.25f, 0};
        EXPECT_NEAR(flat.Magnitude(), 6, 1e-3f);
        EXPECT_NEAR(particle.position.z, -4, 1e-6f);
        EXPECT_NEAR(particle.age, 0.25f, 1e-5f);
        const Vector3 travelled = particle.position - Vector3{3, 4, -4};
        // Worked back from the end velocity, as the start direction is random. The stepped fall
        // over 15 frames is 0.327 where this formula assumes 0.307, and the tolerance of 0.1
        // covers the difference.
        EXPECT_NEAR(travelled.y, particle.velocity.y * 0.25f + 9.81f * 0.25f * 0.25f / 2, 0.1f);
    }
    // This is the sixteenth frame, so the age is 16/60 s, or 16/30 of the lifetime. Alpha and size
    // both run from 1 to 0, which leaves about 0.467 of each.
    const DrawList& frame = Frame();
    ASSERT_EQ(frame.items.size(), 6u);
    const DrawItem& drawn = frame.items[0];
    EXPECT_NEAR(drawn.color.a, 1 - 16.0f / 30, 1e-3f);
    const auto& quad = std::get<QuadDraw>(drawn.shape);
    EXPECT_NEAR(quad.corners[1].x - quad.corners[0].x, 1 - 16.0f / 30, 1e-3f);

    driver.RunFrames(13);
    EXPECT_TRUE(burst.isAlive()) << "29 frames: just short of half a second";
    // The thirtieth frame brings the age to the full 0.5 s, and the particles are removed in the
    // same step in which their lifetime runs out.
    driver.Step();
    EXPECT_FALSE(burst.isAlive());
    EXPECT_TRUE(Frame().items.empty());
}

}  // namespace
}  // namespace pawpair::engine
