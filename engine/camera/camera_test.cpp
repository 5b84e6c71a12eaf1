/*
 * Checks the camera's projections, the choice of Camera::main and the screen's size listeners,
 * each test with a HeadlessDriver and world of its own. The expected pixels rest on a starting
 * screen of 1080 by 1920 and on the view sizes MakeCamera sets. Hand-worked points pin down scale
 * and direction, while the round trips check that the conversions and the ray agree with each
 * other, also for turned cameras.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/backend/headless/headless_driver.h"
#include "engine/camera/camera.h"
#include "engine/camera/screen.h"

namespace pawpair::engine {
namespace {

// Takes away the part of the offset that lies along the ray, which needs a unit direction. It
// measures to the whole line, so a point behind the origin can also give a small distance.
float DistanceFromRay(const Ray& ray, Vector3 point) {
    Vector3 offset = point - ray.origin;
    return (offset - ray.direction * Dot(offset, ray.direction)).Magnitude();
}

// Both view sizes are set whatever the projection: a half height of 39 and a 50-degree field, from
// which the tests work out their numbers.
Camera& MakeCamera(World& world, bool orthographic, Vector3 position, Vector3 eulerDegrees) {
    GameObject& object = world.CreateObject("camera");
    object.transform().SetLocalPosition(position);
    object.transform().SetLocalEulerAngles(eulerDegrees);
    Camera& camera = object.AddComponent<Camera>();
    camera.orthographic = orthographic;
    camera.orthographicSize = 39;
    camera.fieldOfView = 50;
    return camera;
}

TEST(Camera, OrthographicSizeIsHalfTheViewHeightAndTheViewLooksAlongZ) {
    HeadlessDriver driver;
    Camera& camera = MakeCamera(driver.world(), true, {0, 0, -10}, {});

    // Pixel y 1920 is the top edge, so 39 units up; depth 10 from z = -10 lands on z = 0.
    EXPECT_TRUE(Near(camera.ScreenToWorldPoint({540, 1920, 10}), {0, 39, 0}));
    EXPECT_TRUE(Near(camera.ScreenToWorldPoint({0, 0, 10}), {-39 * 1080.0f / 1920.0f, -39, 0}));
    Ray ray = camera.ScreenPointToRay({1080, 960});
    EXPECT_TRUE(Near(ray.direction, {0, 0, 1}));
    EXPECT_TRUE(Near(ray.origin, {39 * 1080.0f / 1920.0f, 0, -10 + camera.nearClipPlane}));
    EXPECT_TRUE(Near(camera.WorldToScreenPoint({0, -39, 4}), {540, 0, 14}, 1e-3f));
}

TEST(Camera, PerspectiveViewWidensWithDepth) {
    HeadlessDriver driver;
    Camera& camera = MakeCamera(driver.world(), false, {}, {});
    // Half of the 50-degree field is 25. At depth 40 the view is twice as high, so the same height
    // reaches only half way up from the centre: 960 + 480 = 1440.
    float halfHeightAt20 = 20 * std::tan(25.0f * 3.14159265f / 180.0f);

    EXPECT_TRUE(Near(camera.WorldToScreenPoint({0, 0, 20}), {540, 960, 20}, 1e-3f));
    EXPECT_TRUE(Near(camera.WorldToScreenPoint({0, halfHeightAt20, 20}), {540, 1920, 20}, 1e-2f));
    EXPECT_TRUE(Near(camera.WorldToScreenPoint({0, halfHeightAt20, 40}), {540, 1440, 40}, 1e-2f));
}

struct RoundTrip {
    std::string name;
    bool orthographic;
    Vector3 cameraPosition;
    Vector3 cameraEuler;
    Vector3 worldPoint;
};

// GoogleTest finds this by argument-dependent lookup and prints the parameter with it, so it has
// to stay in RoundTrip's namespace.
void PrintTo(const RoundTrip& roundTrip, std::ostream* out) {
    *out << roundTrip.name;
}

class CameraRoundTrip : public ::testing::TestWithParam<RoundTrip> {};

TEST_P(CameraRoundTrip, TheRayThroughAPointsScreenPositionPassesThroughThePoint) {
    HeadlessDriver driver;
    const RoundTrip& c = GetParam();
    Camera& camera = MakeCamera(driver.world(), c.orthographic, c.cameraPosition, c.cameraEuler);

    Vector3 screen = camera.WorldToScreenPoint(c.worldPoint);
    Ray ray = camera.ScreenPointToRay({screen.x, screen.y});
    EXPECT_NEAR(ray.direction.Magnitude(), 1, 1e-5f);
    EXPECT_LT(DistanceFromRay(ray, c.worldPoint), 1e-3f);
    // DistanceFromRay cannot tell front from back, so the sign is checked separately.
    EXPECT_GT(Dot(c.worldPoint - ray.origin, ray.direction), 0) << "the point is behind the ray";
    EXPECT_TRUE(Near(camera.ScreenToWorldPoint(screen), c.worldPoint, 1e-3f));
}

INSTANTIATE_TEST_SUITE_P(
    Camera, CameraRoundTrip,
    ::testing::Values(
        RoundTrip{"OrthoBoardCorner", true, {0, 0, -10}, {}, {-16.8f, -28.8f, 0}},
        RoundTrip{"OrthoTurnedAboutView", true, {3, 1, -10}, {0, 0, 30}, {5, -7, 2}},
        RoundTrip{"OrthoTilted", true, {0, 20, -20}, {40, 10, 0}, {1, 0, 2}},
        RoundTrip{"PerspectiveAhead", false, {0, 0, -10}, {}, {6, -4, 3}},
        RoundTrip{"PerspectiveLookingDown", false, {0, 8, -6}, {50, 0, 0}, {1, 0, 0.5f}},
        RoundTrip{"PerspectiveTurned", false, {2, 3, 4}, {-10, 120, 15}, {10, 4, -2}}),
    [](const auto& test) { return test.param.name; });

TEST(Camera, ScreenSizeSetsTheAspectOfTheView) {
    HeadlessDriver driver;
    Camera& camera = MakeCamera(driver.world(), true, {0, 0, -10}, {});
    Screen::Current().SetSize(2000, 1000);
    EXPECT_FLOAT_EQ(camera.aspect(), 2);
    // An aspect of 2 makes the half width 2 * 39 = 78.
    EXPECT_TRUE(Near(camera.ScreenToWorldPoint({2000, 1000, 10}), {78, 39, 0}));
    Screen::Current().SetSize(0, -5);
    EXPECT_EQ(Screen::Current().width(), 1);
    EXPECT_EQ(Screen::Current().height(), 1);
}

TEST(Camera, MainIsTheFirstTaggedCameraThatIsActiveAndEnabled) {
    HeadlessDriver driver;
    World& world = driver.world();
    EXPECT_EQ(Camera::main(), nullptr);
    // The untagged camera comes first in the scene, so main() would return it if the tag were
    // ignored.
    Camera& untagged = MakeCamera(world, true, {}, {});
    untagged.taggedMain = false;
    Camera& first = MakeCamera(world, true, {}, {});
    Camera& second = MakeCamera(world, false, {}, {});
    EXPECT_EQ(Camera::main(), &first);

    first.SetEnabled(false);
    EXPECT_EQ(Camera::main(), &second);
    second.gameObject().SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
    first.SetEnabled(true);
    EXPECT_EQ(Camera::main(), &first);
    // The scenes' order decides, not the order in which cameras came on.
    second.gameObject().SetActive(true);
    // Going off and on again moves first to the end of the list in Cameras; it still wins because
    // Live sorts by place in the scene.
    first.SetEnabled(false);
    first.SetEnabled(true);
    EXPECT_EQ(Camera::main(), &first);
    Destroy(first.gameObject());
    driver.Step();
    EXPECT_EQ(Camera::main(), &second);
}

TEST(Screen, AnnouncesEachNewSizeToItsListenersUntilTheirRegistrationIsDropped) {
    HeadlessDriver driver;
    Screen& screen = driver.world().Service<Screen>();
    std::vector<std::string> heard;
    std::shared_ptr<void> second;
    auto first = screen.ListenToSize([&](int w, int h) {
        heard.push_back("first " + std::to_string(w) + "x" + std::to_string(h));
        second.reset();  // dropped while the change is announced: not called for it
    });
    second = screen.ListenToSize([&](int, int) { heard.emplace_back("second"); });

    screen.SetSize(Screen::kDefaultWidth, Screen::kDefaultHeight);
    EXPECT_TRUE(heard.empty()) << "the same size is no change";
    // The height of 0 is raised to 1. SetSize locks each weak entry just before calling it, so the
    // second listener, dropped by the first, is skipped.
    screen.SetSize(1280, 0);
    EXPECT_EQ(heard, std::vector<std::string>{"first 1280x1"});
    first.reset();
    screen.SetSize(540, 960);
    EXPECT_EQ(heard.size(), 1u);
}

// Components register at every OnEnable, and a headless screen never changes size.
TEST(Screen, DroppedRegistrationsDoNotPileUpWhileTheSizeStaysTheSame) {
    HeadlessDriver driver;
    Screen& screen = driver.world().Service<Screen>();
    const std::shared_ptr<void> kept = screen.ListenToSize([](int, int) {});
    for (int enable = 0; enable < 100; ++enable) {
        // The returned pointer is the registration's only owner, so it ends with each turn of the
        // loop.
        const std::shared_ptr<void> dropped = screen.ListenToSize([](int, int) {});
    }
    EXPECT_EQ(screen.listenerCount(), 1u);
}

}  // namespace
}  // namespace pawpair::engine
