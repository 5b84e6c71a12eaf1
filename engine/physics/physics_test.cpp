/*
 * Checks ray casts, trigger contacts, body motion and hinge motors by building small worlds,
 * stepping them and comparing what comes out with numbers worked out by hand. The board and
 * contact fixtures own a driver each, so their tests start from a fresh world. The parameterised
 * suites read both settings and expected results from tables of cases. Many expectations rest on
 * frames of 1/60 second, on speed changing before position, and on the board's measures, so
 * changing one of these calls for new numbers.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/backend/headless/headless_driver.h"
#include "engine/camera/camera.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/hinge_joint_2d.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/trigger_listener.h"

namespace pawpair::engine {
namespace {

constexpr int kRows = 15;
constexpr int kCols = 10;
constexpr float kPitch = 4.8f;
// The first cell's centre lies half a cell in from the edge of a board that is centred on the
// origin.
constexpr float kMinX = kPitch * 0.5f - kCols * kPitch * 0.5f;  // -21.6
constexpr float kMinY = kPitch * 0.5f - kRows * kPitch * 0.5f;  // -33.6
constexpr int kTileLayer = 8;

// Cell (1, 1), for example, is centred at -21.6 + 4.8 = -16.8 across and -33.6 + 4.8 = -28.8 up.
Vector3 CellCentre(int row, int col) {
    return {kMinX + static_cast<float>(col) * kPitch, kMinY + static_cast<float>(row) * kPitch, 0};
}

BoxCollider& AddBox(GameObject& object, Vector3 size, int layer = kDefaultLayer) {
    auto& box = object.AddComponent<BoxCollider>();
    box.size = size;
    // Setting the layer after the box has entered play is enough, as Physics reads it at each cast
    // and not on registering.
    box.layer = layer;
    return box;
}

// A 15 x 10 board of one-unit-thick tiles on layer 8 at z = 0, a background on the default layer
// behind it, and an orthographic camera looking along +z from z = -10 at a 1080 x 1920 screen.
class BoardRaycast : public ::testing::Test {
  protected:
    BoardRaycast() {
        World& world = driver.world();
        GameObject& cameraObject = world.CreateObject("camera");
        cameraObject.transform().SetLocalPosition({0, 0, -10});
        camera = &cameraObject.AddComponent<Camera>();
        // Shows 39 units above and below the centre, enough for the board's 36. Sideways that is
        // about 21.9 units, so the outer edges of the board, at 24, fall outside the screen.
        camera->orthographicSize = 39;
        GameObject& background = world.CreateObject("background");
        background.transform().SetLocalPosition({0, 0, 10});
        AddBox(background, {200, 200, 1});
        board = &world.CreateObject("board");
        for (int r = 0; r < kRows; ++r) {
            for (int c = 0; c < kCols; ++c) {
                GameObject& tile = board->CreateChild(std::to_string(r) + "_" + std::to_string(c));
                tile.transform().SetLocalPosition(CellCentre(r, c));
                AddBox(tile, {kPitch, kPitch, 1}, kTileLayer);
            }
        }
    }

    // Casts in the current world, so the driver's world must be the current one. A miss gives a
    // word that is no object's name here.
    std::string HitName(Vector2 screen, float maxDistance = kUnlimitedDistance,
                        LayerMask mask = LayerMask::Everything()) const {
        auto hit = Physics::Current().Raycast(camera->ScreenPointToRay(screen), maxDistance, mask);
        return hit ? hit->gameObject().name() : "nothing";
    }
    Vector2 ScreenOf(Vector3 world) const {
        Vector3 screen = camera->WorldToScreenPoint(world);
        return {screen.x, screen.y};
    }
    GameObject& Tile(int row, int col) const {
        // The constructor makes the tiles row by row, so cell (3, 5) is child 3 * 10 + 5 = 35.
        // Changing that order breaks this lookup.
        return board->GetChild(static_cast<size_t>(row * kCols + col));
    }

    HeadlessDriver driver;
    // Both pointers lead into the driver's world and are good only while the driver lives.
    Camera* camera = nullptr;
    GameObject* board = nullptr;
};

TEST_F(BoardRaycast, TheRayThroughATouchFindsTheTileOfThatCell) {
    struct Case {
        int row;
        int col;
        Vector3 offset;  // from the cell centre, inside the cell
    };
    // Offsets of 2.3 stop 0.1 short of the cell's edge at 2.4, so even a small error in the screen
    // mapping would hit a neighbour. The last case lies at x = 23.9, beyond the right edge of the
    // screen, and must still work.
    for (Case c : std::vector<Case>{{0, 0, {}},
                                    {1, 1, {-2.3f, -2.3f, 0}},
                                    {1, 1, {2.3f, 2.3f, 0}},
                                    {7, 4, {2.3f, -2.3f, 0}},
                                    {7, 5, {-2.3f, 2.3f, 0}},
                                    {13, 8, {}},
                                    {14, 9, {2.3f, 2.3f, 0}}}) {
        Vector2 screen = ScreenOf(CellCentre(c.row, c.col) + c.offset);
        EXPECT_EQ(HitName(screen), std::to_string(c.row) + "_" + std::to_string(c.col))
            << "screen (" << screen.x << ", " << screen.y << ")";
    }
    auto hit = Physics::Current().Raycast(camera->ScreenPointToRay(ScreenOf(CellCentre(1, 1))));
    ASSERT_TRUE(hit);
    // A tile one unit thick has its front at z = -0.5, which is 9.5 from the camera. The ray
    // starts at the near plane, so that stretch is taken off the distance.
    EXPECT_TRUE(Near(hit->point, {-16.8f, -28.8f, -0.5f}));
    EXPECT_NEAR(hit->distance, 9.5f - camera->nearClipPlane, 1e-4f);
}

TEST_F(BoardRaycast, LayerMasksChooseWhatTheRayCanHit) {
    Vector2 onTile = ScreenOf(CellCentre(3, 5));
    // Pixel 1910 is 950/960 of the way from the centre to the top, about 38.6 units up: past the
    // board's edge at 36, yet well within the background.
    Vector2 aboveBoard{540, 1910};
    EXPECT_EQ(HitName(onTile, kUnlimitedDistance, LayerMask::Only(kTileLayer)), "3_5");
    EXPECT_EQ(HitName(onTile, kUnlimitedDistance, LayerMask::Only(kDefaultLayer)), "background");
    EXPECT_EQ(HitName(onTile, kUnlimitedDistance, LayerMask::Only(kTileLayer + 1)), "nothing");
    // With both layers allowed, the nearer of the two colliders wins.
    EXPECT_EQ(HitName(onTile, kUnlimitedDistance,
                      LayerMask::Only(kDefaultLayer) | LayerMask::Only(kTileLayer)),
              "3_5");
    EXPECT_EQ(HitName(aboveBoard), "background");
    EXPECT_EQ(HitName(aboveBoard, kUnlimitedDistance, LayerMask::Only(kTileLayer)), "nothing");
}

TEST_F(BoardRaycast, InactiveObjectsAndDisabledCollidersAreNotHit) {
    Vector2 onTile = ScreenOf(CellCentre(3, 5));
    Tile(3, 5).SetActive(false);
    EXPECT_EQ(HitName(onTile), "background");
    Tile(3, 5).SetActive(true);
    EXPECT_EQ(HitName(onTile), "3_5");
    // This time the object stays active and just its collider leaves play.
    Tile(3, 5).GetComponent<BoxCollider>()->SetEnabled(false);
    EXPECT_EQ(HitName(onTile), "background");
    // An inactive parent takes the colliders of its children out of play as well.
    board->SetActive(false);
    EXPECT_EQ(HitName(ScreenOf(CellCentre(9, 2))), "background");
}

TEST_F(BoardRaycast, ALimitedRayStopsShortOfFartherColliders) {
    Vector2 onTile = ScreenOf(CellCentre(6, 6));
    // The limits just below sit 0.05 to either side of the tile's front face.
    float toTileFront = 9.5f - camera->nearClipPlane;
    EXPECT_EQ(HitName(onTile, toTileFront - 0.05f), "nothing");
    EXPECT_EQ(HitName(onTile, toTileFront + 0.05f), "6_6");
    Tile(6, 6).SetActive(false);
    // With the tile gone, the next face is the background's at z = 9.5. That is 19.5 from the
    // camera less the near clip distance, between the two limits tried here.
    EXPECT_EQ(HitName(onTile, 15), "nothing");
    EXPECT_EQ(HitName(onTile, 20), "background");
}

TEST(BoxCollider, FollowsTheTurnAndScaleOfItsObjectAndIgnoresRaysFromInside) {
    HeadlessDriver driver;
    GameObject& parent = driver.world().CreateObject("parent");
    parent.transform().SetLocalScale({2, 2, 2});
    GameObject& diamond = parent.CreateChild("diamond");
    diamond.transform().SetLocalEulerAngles({0, 0, 45});
    AddBox(diamond, {1, 1, 1});  // a 2 x 2 square turned 45 degrees: corners on the axes at 1.414
    auto hits = [](Vector3 from) {
        return Physics::Current().Raycast({from, {0, 0, 1}}).has_value();
    };
    // The diamond covers the points where |x| + |y| is at most 1.414. A point 1.35 along an axis
    // is inside, while (0.9, 0.9) adds up to 1.8 and is outside.
    EXPECT_TRUE(hits({1.35f, 0, -5}));
    EXPECT_TRUE(hits({0, -1.35f, -5}));
    EXPECT_FALSE(hits({0.9f, 0.9f, -5}));  // inside the unturned square, outside the diamond
    EXPECT_FALSE(hits({0, 0, 0}));         // starts inside
}

// Counts the trigger contacts its object hears about.
struct ContactCounter : Component, TriggerListener {
    std::vector<std::string> others;
    // When set, takes the other object out of play from within the callback, while that object's
    // own report may still be due.
    bool hideOtherOnContact = false;
    void OnTriggerEnter(Collider& other) override {
        others.push_back(other.gameObject().name());
        if (hideOtherOnContact) {
            other.gameObject().SetActive(false);
        }
    }
};

struct ContactCase {
    // Also used as the test's name, so it must be unique within its suite and made of letters and
    // digits.
    std::string name;
    bool petIsTrigger;
    bool petHasBody;
    bool wallIsTrigger;
    bool wallHasBody;
    // True when at least one of the two is a trigger and at least one has a body.
    bool reported;
};

// GoogleTest finds this overload by the argument's type and prints the name in place of the
// struct's raw bytes.
void PrintTo(const ContactCase& c, std::ostream* out) {
    *out << c.name;
}

class TriggerContact : public ::testing::TestWithParam<ContactCase> {
  protected:
    GameObject& Make(const std::string& name, Vector3 position, bool trigger, bool body) {
        GameObject& object = driver.world().CreateObject(name);
        object.transform().SetLocalPosition(position);
        auto& box = AddBox(object, {0.2f, 0.2f, 0.2f});
        // Around the object's position the box now spans -0.1 to 0.1 in x and 0 to 0.2 in y.
        box.center = {0, 0.1f, 0};
        box.isTrigger = trigger;
        if (body) {
            // Gravity would pull the body away from the exact positions that the tests set.
            object.AddComponent<Rigidbody>().useGravity = false;
        }
        object.AddComponent<ContactCounter>();
        return object;
    }
    static const std::vector<std::string>& Heard(GameObject& object) {
        return object.GetComponent<ContactCounter>()->others;
    }

    HeadlessDriver driver;
};

TEST_P(TriggerContact, IsReportedOnceToBothObjectsWhenATriggerAndABodyAreInvolved) {
    const ContactCase& c = GetParam();
    GameObject& pet = Make("pet", {-3, 0, 0}, c.petIsTrigger, c.petHasBody);
    GameObject& wall = Make("wall", {0, 0, 0}, c.wallIsTrigger, c.wallHasBody);
    driver.Step();
    EXPECT_TRUE(Heard(pet).empty());

    // The pet's box now starts at x = 0.09, which is 0.01 inside the wall's edge at 0.1. Five
    // frames of unbroken contact must still give a single report.
    pet.transform().SetLocalPosition({0.19f, 0.05f, 0});  // overlapping a sliver
    driver.RunFrames(5);
    std::vector<std::string> once =
        c.reported ? std::vector<std::string>{"wall"} : std::vector<std::string>{};
    EXPECT_EQ(Heard(pet), once);
    EXPECT_EQ(Heard(wall).size(), once.size());

    // The gap of 0.01 is wider than the overlap test's slop of 0.0001, so a step here ends the
    // contact. The exact touch at 0.2 then counts as a second one.
    pet.transform().SetLocalPosition({0.21f, 0, 0});  // apart
    driver.Step();
    pet.transform().SetLocalPosition({0.2f, 0, 0});  // faces touching
    driver.Step();
    EXPECT_EQ(Heard(pet).size(), c.reported ? 2u : 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Physics, TriggerContact,
    ::testing::Values(ContactCase{"TriggerBodyMeetsWall", true, true, false, false, true},
                      ContactCase{"BodyMeetsTrigger", false, true, true, false, true},
                      ContactCase{"TwoTriggerBodies", true, true, true, true, true},
                      ContactCase{"NoBody", true, false, false, false, false},
                      ContactCase{"NoTrigger", false, true, false, true, false}),
    [](const auto& test) { return test.param.name; });

TEST_F(TriggerContact, ComesAgainAfterTheColliderLeavesPlayAndSkipsWhatAListenerHid) {
    GameObject& pet = Make("pet", {0, 0, 0}, true, true);
    GameObject& wall = Make("wall", {0.1f, 0, 0}, false, false);
    GameObject& other = Make("other", {-0.1f, 0, 0}, false, false);
    // The pet enters play first, so it stands on the left of both pairs and hears of each contact
    // before the other object does.
    pet.GetComponent<ContactCounter>()->hideOtherOnContact = true;
    driver.Step();
    // The pet hid the first object it touched before that object heard of the contact.
    ASSERT_EQ(Heard(pet).size(), 2u);
    EXPECT_EQ(Heard(wall).size() + Heard(other).size(), 0u);

    // Leaving play erased the remembered pairs, so both contacts are reported anew: two more for
    // the pet and a first one for each neighbour. The neighbours also touch each other at x = 0,
    // but neither is a trigger, so that adds nothing.
    wall.SetActive(true);
    other.SetActive(true);
    pet.GetComponent<ContactCounter>()->hideOtherOnContact = false;
    driver.Step();
    EXPECT_EQ(Heard(pet).size(), 4u);
    EXPECT_EQ(Heard(wall).size(), 1u);
    EXPECT_EQ(Heard(other).size(), 1u);
}

struct BodyCase {
    std::string name;
    bool useGravity;
    bool isKinematic;
    Vector3 velocity;
    Vector3 afterOneSecond;
};

void PrintTo(const BodyCase& c, std::ostream* out) {
    *out << c.name;
}

// Carries nothing but the table row; the test makes its own driver.
class BodyMotion : public ::testing::TestWithParam<BodyCase> {};

TEST_P(BodyMotion, MovesByItsVelocityInGameTime) {
    HeadlessDriver driver;
    auto& body = driver.world().CreateObject("body").AddComponent<Rigidbody>();
    body.useGravity = GetParam().useGravity;
    body.isKinematic = GetParam().isKinematic;
    body.velocity = GetParam().velocity;
    driver.RunSeconds(1);
    EXPECT_TRUE(Near(body.transform().position(), GetParam().afterOneSecond, 1e-3f));
    // At time scale 0 a frame has no game time, so the body stays put even though it still has its
    // velocity.
    driver.world().SetTimeScale(0);
    driver.RunSeconds(1);
    EXPECT_TRUE(Near(body.transform().position(), GetParam().afterOneSecond, 1e-3f));
}

// Velocity changes before it moves the body: after n frames of dt the fall is g dt^2 n(n+1)/2.
constexpr float kFallInOneSecond = -9.81f / 3600.0f * 60 * 61 / 2;

// The falling case expects -9.81 * 1830 / 3600, about -4.987, slightly more than the -4.905 of
// continuous motion.
INSTANTIATE_TEST_SUITE_P(
    Physics, BodyMotion,
    ::testing::Values(BodyCase{"GravityOffStays", false, false, {}, {}},
                      BodyCase{"GravityOffDrifts", false, false, {1, 0, -2}, {1, 0, -2}},
                      BodyCase{"Falls", true, false, {}, {0, kFallInOneSecond, 0}},
                      BodyCase{"KinematicIgnoresAll", true, true, {3, 0, 0}, {}}),
    [](const auto& test) { return test.param.name; });

struct MotorCase {
    std::string name;
    float motorSpeed;
    float maxMotorTorque;
    float inertia;
    float speedAfterOneSecond;
    // Compared with an Euler angle that runs from 0 to 360, so a turn of -45 is listed as 315.
    float angleAfterOneSecond;  // local z, degrees
};

void PrintTo(const MotorCase& c, std::ostream* out) {
    *out << c.name;
}

class HingeMotor : public ::testing::TestWithParam<MotorCase> {};

TEST_P(HingeMotor, TurnsItsBodyAboutZTowardsTheMotorSpeed) {
    HeadlessDriver driver;
    GameObject& disc = driver.world().CreateObject("disc");
    disc.transform().SetLocalPosition({1, 2, 3});
    auto& joint = disc.AddComponent<HingeJoint2D>();
    // Reaching 90 degrees per second in one frame at inertia 1 takes a torque of 90 * 60 = 5400. A
    // maximum of 1e6 allows that at once, while 30 adds just 0.5 degrees per second a frame.
    joint.motor = {GetParam().motorSpeed, GetParam().maxMotorTorque};
    joint.inertia = GetParam().inertia;
    driver.RunSeconds(1);
    EXPECT_NEAR(joint.angularSpeed(), GetParam().speedAfterOneSecond, 1e-3f);
    Vector3 euler = disc.transform().localEulerAngles();
    EXPECT_NEAR(euler.z, GetParam().angleAfterOneSecond, 1e-2f);
    // Turning about z alone must leave the other two angles at zero and the object at its place.
    EXPECT_NEAR(euler.x + euler.y, 0, 1e-3f);
    EXPECT_TRUE(Near(disc.transform().position(), {1, 2, 3}));
}

// A weak motor gains torque/inertia/60 degrees per second each frame: after 60 frames it has
// turned (gain / 60) * (1 + 2 + ... + 60) degrees.
INSTANTIATE_TEST_SUITE_P(
    Physics, HingeMotor,
    ::testing::Values(MotorCase{"StrongMotorAtSpeedAtOnce", 90, 1e6f, 1, 90, 90},
                      MotorCase{"Backwards", -45, 1e6f, 1, -45, 315},
                      MotorCase{"WeakMotorSpeedsUp", 90, 30, 1, 30, 30.0f / 3600 * 1830},
                      MotorCase{"HeavierBodyTurnsSlower", 90, 30, 2, 15, 15.0f / 3600 * 1830},
                      MotorCase{"NoTorqueNoTurn", 90, 0, 1, 0, 0}),
    [](const auto& test) { return test.param.name; });

TEST(HingeJoint2D, BrakesWithItsTorqueWhenTheSpeedDropsAndCoastsWithoutMotor) {
    HeadlessDriver driver;
    auto& joint = driver.world().CreateObject("disc").AddComponent<HingeJoint2D>();
    // A torque of 1200 at inertia 1 adds 20 degrees per second each frame, so 600 is reached after
    // 30 frames and held for the other 30.
    joint.motor = {600, 1200};
    driver.RunSeconds(1);
    EXPECT_NEAR(joint.angularSpeed(), 600, 1e-2f);
    joint.motor.motorSpeed = 0;
    driver.RunFrames(15);  // 20 degrees per second lost each frame
    EXPECT_NEAR(joint.angularSpeed(), 300, 1e-2f);
    joint.useMotor = false;
    // The disc has turned 565 degrees by now, which reads as 205. The next frame adds 300 / 60 = 5
    // without crossing 360, so a plain difference is enough.
    float before = joint.transform().localEulerAngles().z;
    driver.Step();
    EXPECT_NEAR(joint.angularSpeed(), 300, 1e-2f);
    EXPECT_NEAR(joint.transform().localEulerAngles().z - before, 5, 1e-2f);
}

TEST(Physics, ACollidersPlayIsInItsOwnWorldWhenAnotherIsNewer) {
    World older;
    GameObject& box = older.CreateObject("box");
    AddBox(box, {1, 1, 1});
    World newer;  // current from here on
    const Ray ray{{0, 0, -5}, {0, 0, 1}};
    // Asked of the older world directly, since Physics::Current() would go to the newer one.
    Physics& physics = older.Service<Physics>();
    ASSERT_TRUE(physics.Raycast(ray).has_value());
    // Leaving play and coming back must also reach the box's own world, although it is no longer
    // the current one.
    box.SetActive(false);
    EXPECT_FALSE(physics.Raycast(ray).has_value());
    box.SetActive(true);
    Destroy(box);
    older.Step(0.5f);
    EXPECT_FALSE(physics.Raycast(ray).has_value());  // a freed collider left play first
    EXPECT_FALSE(newer.Service<Physics>().Raycast(ray).has_value());
}

}  // namespace
}  // namespace pawpair::engine
