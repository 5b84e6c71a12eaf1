/*
 * Checks the conventions of rotations and transforms: angles in degrees, a turn about z applied
 * first, then x, then y, with +z as forward and +y as up. The quaternion tests run tables of
 * inputs against turns that can be worked out by hand. The transform tests then build parents with
 * one child and check how local values turn into world values and back. Comparisons go through
 * tolerances, since the values come from floating-point trigonometry.
 */
#include <gtest/gtest.h>

#include "engine/core/game_object.h"

namespace pawpair::engine {
namespace {

TEST(Quaternion, EulerAnglesReadBackInTheirRange) {
    struct Case {
        Vector3 set;
        Vector3 read;
    };
    // Angles read back in the range from 0 up to 360, whatever was set: -20 reads as 340, 2521 is
    // seven full turns plus 1, and 2880 is exactly eight turns, so it reads 0 and not 360.
    const Case cases[] = {
        {{0, 0, 30}, {0, 0, 30}},     {{0, 0, -20}, {0, 0, 340}}, {{0, 0, 2521}, {0, 0, 1}},
        {{10, 20, 30}, {10, 20, 30}}, {{0, 90, 0}, {0, 90, 0}},   {{-45, 0, 0}, {315, 0, 0}},
        {{0, 0, 2880}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        Vector3 read = Quaternion::Euler(c.set).EulerAngles();
        EXPECT_TRUE(Near(read, c.read, 1e-3f))
            << "set " << c.set.x << "," << c.set.y << "," << c.set.z << " read " << read.x << ","
            << read.y << "," << read.z;
    }
}

TEST(Quaternion, ComposesZThenXThenY) {
    Quaternion q = Quaternion::Euler({90, 90, 0});
    // x turns +y to +z, then y turns +z to +x.
    EXPECT_TRUE(Near(q.Rotate({0, 1, 0}), {1, 0, 0}));
    // A quaternion and its negation describe the same turn, so a full turn may come out with
    // either sign; comparing components would be too strict.
    EXPECT_TRUE(SameRotation(Quaternion::Euler({0, 0, 360}), Quaternion::Identity()));
}

TEST(Quaternion, LookRotationFacesForwardWithYUp) {
    struct Case {
        Vector3 forward;
        Vector3 up;
        Quaternion expected;
    };
    // Forward need not have unit length, as {2, 0, 2} shows. With forward along +z the up vector
    // alone sets the roll: up at +x needs 270 about z, because 90 would carry +y to -x.
    const Case cases[] = {
        {{1, 0, 0}, Vector3::Up(), Quaternion::Euler({0, 90, 0})},
        {{2, 0, 2}, Vector3::Up(), Quaternion::Euler({0, 45, 0})},
        {{0, 0, -1}, Vector3::Up(), Quaternion::Euler({0, 180, 0})},
        {{0, 0, 1}, {1, 0, 0}, Quaternion::Euler({0, 0, 270})},
        {{0, 0, 1}, {0, -1, 0}, Quaternion::Euler({0, 0, 180})},
        {{0, 0, -1}, {0, -1, 0}, Quaternion::Euler({180, 0, 0})},
        // Degenerate: no forward, forward along up, no up.
        {{0, 0, 0}, Vector3::Up(), Quaternion::Identity()},
        {{0, 1, 0}, Vector3::Up(), Quaternion::Euler({270, 0, 0})},
        {{0, -3, 0}, Vector3::Up(), Quaternion::Euler({90, 0, 0})},
        {{0, 0, 4}, {0, 0, 1}, Quaternion::Identity()},
        {{0, 0, -4}, {0, 0, 2}, Quaternion::Euler({0, 180, 0})},
        {{1, 0, 0}, {0, 0, 0}, Quaternion::Euler({0, 90, 0})},
    };
    for (const Case& c : cases) {
        Quaternion q = Quaternion::LookRotation(c.forward, c.up);
        EXPECT_TRUE(SameRotation(q, c.expected))
            << "forward " << c.forward.x << "," << c.forward.y << "," << c.forward.z << " up "
            << c.up.x << "," << c.up.y << "," << c.up.z;
    }
    // Off the axes: +z lands on the direction, +x stays level, +y leans towards up.
    for (Vector3 forward : {Vector3{1, 2, 3}, Vector3{-0.2f, -0.9f, 0.1f}, Vector3{0.001f, 1, 0}}) {
        // No up is passed, so the default applies. The last direction is almost vertical, with a
        // sideways part of only 0.001, and must still give a valid turn and not fall into the
        // degenerate case.
        Quaternion q = Quaternion::LookRotation(forward);
        EXPECT_NEAR(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w, 1.0f, 1e-5f);
        EXPECT_TRUE(Near(q.Rotate(Vector3::Forward()), forward.Normalized()));
        EXPECT_NEAR(q.Rotate(Vector3::Right()).y, 0.0f, 1e-5f);
        // Only the sign can be checked: the steeper the direction, the smaller this value, about
        // 0.001 for the last one.
        EXPECT_GT(q.Rotate(Vector3::Up()).y, 0.0f);
    }
}

TEST(Quaternion, LerpNormalisesAndTakesTheShortWay) {
    const Quaternion quarter = Quaternion::Euler({0, 0, 90});
    // The same turn as quarter with every sign flipped. Its dot product with identity is about
    // -0.71, so a plain blend would go the long way round and give 225 degrees at the midpoint
    // instead of 45.
    const Quaternion negatedQuarter{-quarter.x, -quarter.y, -quarter.z, -quarter.w};
    struct Case {
        Quaternion a;
        Quaternion b;
        float t;
        float expectedZ;
    };
    // Halfway to 270 is 315, since the short way is 90 degrees backwards. A t outside 0 to 1 is
    // clamped: 2 gives the end and -1 the start.
    const Case cases[] = {
        {Quaternion::Identity(), quarter, 0.5f, 45},
        {Quaternion::Identity(), negatedQuarter, 0.5f, 45},
        {Quaternion::Identity(), Quaternion::Euler({0, 0, 270}), 0.5f, 315},
        {Quaternion::Identity(), quarter, 0, 0},
        {Quaternion::Identity(), quarter, 2, 90},
        {Quaternion::Identity(), quarter, -1, 0},
    };
    for (const Case& c : cases) {
        Quaternion q = Quaternion::Lerp(c.a, c.b, c.t);
        // Blending components shortens the result: halfway from identity to a quarter turn the
        // squared length is about 0.85, so this fails if the result is not normalised.
        EXPECT_NEAR(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w, 1.0f, 1e-5f);
        EXPECT_TRUE(SameRotation(q, Quaternion::Euler({0, 0, c.expectedZ})))
            << "t " << c.t << " read z " << q.EulerAngles().z;
    }
}

TEST(Transform, DirectionsAreTheWorldAxesOfTheObject) {
    auto parent = GameObject::Create("parent");
    parent->transform().SetLocalEulerAngles({0, 0, 90});
    GameObject& child = parent->CreateChild("child");
    child.transform().SetLocalEulerAngles({0, 90, 0});
    // Turned about y first (z to x), then by the parent about z (x to y).
    EXPECT_TRUE(Near(child.transform().forward(), {0, 1, 0}));
    // The child's turn about y leaves +y alone; the parent's turn about z then takes it to -x. In
    // the same way +x becomes -z, which the parent leaves as it is.
    EXPECT_TRUE(Near(child.transform().up(), {-1, 0, 0}));
    EXPECT_TRUE(Near(child.transform().right(), {0, 0, -1}));
}

TEST(Transform, WorldValuesComposeDownTheHierarchy) {
    auto root = GameObject::Create("root");
    root->transform().SetLocalPosition({10, 0, 0});
    root->transform().SetLocalEulerAngles({0, 0, 90});
    root->transform().SetLocalScale({2, 2, 2});
    GameObject& child = root->CreateChild("child");
    child.transform().SetLocalPosition({1, 0, 0});

    // Scale comes first, then rotation, then position: {1, 0, 0} grows to {2, 0, 0}, turns to {0,
    // 2, 0} and moves to {10, 2, 0}. The inverse below undoes these steps in the opposite order.
    EXPECT_TRUE(Near(child.transform().position(), {10, 2, 0}));
    EXPECT_TRUE(Near(child.transform().eulerAngles(), {0, 0, 90}, 1e-3f));
    EXPECT_TRUE(Near(child.transform().lossyScale(), {2, 2, 2}));
    EXPECT_TRUE(Near(root->transform().InverseTransformPoint({10, 2, 0}), {1, 0, 0}));

    // This is the root's own position, so the local position must become zero whatever the root's
    // turn and scale.
    child.transform().SetPosition({10, 0, 0});
    EXPECT_TRUE(Near(child.transform().localPosition(), {0, 0, 0}));
}

TEST(Transform, AddChildKeepsLocalValuesUnlessAskedToKeepTheWorldOnes) {
    auto parent = GameObject::Create("parent");
    parent->transform().SetLocalPosition({5, 5, 0});
    auto loose = GameObject::Create("loose");
    loose->transform().SetLocalPosition({1, 1, 0});
    // The parent takes ownership and the pointer is empty afterwards, so the object is reached
    // through the returned reference.
    GameObject& local = parent->AddChild(std::move(loose));
    EXPECT_TRUE(Near(local.transform().position(), {6, 6, 0}));

    auto other = GameObject::Create("other");
    other->transform().SetLocalPosition({1, 1, 0});
    // With true the world position stays at {1, 1, 0}, and the local one is recomputed as 1 - 5 =
    // -4 on both axes.
    GameObject& world = parent->AddChild(std::move(other), true);
    EXPECT_TRUE(Near(world.transform().position(), {1, 1, 0}));
    EXPECT_TRUE(Near(world.transform().localPosition(), {-4, -4, 0}));
}

}  // namespace
}  // namespace pawpair::engine
