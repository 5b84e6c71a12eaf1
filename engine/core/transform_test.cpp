#include <gtest/gtest.h>

#include "engine/core/game_object.h"

namespace pawpair::engine {
namespace {

TEST(Quaternion, EulerAnglesReadBackInTheirRange) {
    struct Case {
        Vector3 set;
        Vector3 read;
    };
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
    EXPECT_TRUE(SameRotation(Quaternion::Euler({0, 0, 360}), Quaternion::Identity()));
}

TEST(Transform, WorldValuesComposeDownTheHierarchy) {
    auto root = GameObject::Create("root");
    root->transform().SetLocalPosition({10, 0, 0});
    root->transform().SetLocalEulerAngles({0, 0, 90});
    root->transform().SetLocalScale({2, 2, 2});
    GameObject& child = root->CreateChild("child");
    child.transform().SetLocalPosition({1, 0, 0});

    EXPECT_TRUE(Near(child.transform().position(), {10, 2, 0}));
    EXPECT_TRUE(Near(child.transform().eulerAngles(), {0, 0, 90}, 1e-3f));
    EXPECT_TRUE(Near(child.transform().lossyScale(), {2, 2, 2}));
    EXPECT_TRUE(Near(root->transform().InverseTransformPoint({10, 2, 0}), {1, 0, 0}));

    child.transform().SetPosition({10, 0, 0});
    EXPECT_TRUE(Near(child.transform().localPosition(), {0, 0, 0}));
}

TEST(Transform, AddChildKeepsLocalValuesUnlessAskedToKeepTheWorldOnes) {
    auto parent = GameObject::Create("parent");
    parent->transform().SetLocalPosition({5, 5, 0});
    auto loose = GameObject::Create("loose");
    loose->transform().SetLocalPosition({1, 1, 0});
    GameObject& local = parent->AddChild(std::move(loose));
    EXPECT_TRUE(Near(local.transform().position(), {6, 6, 0}));

    auto other = GameObject::Create("other");
    other->transform().SetLocalPosition({1, 1, 0});
    GameObject& world = parent->AddChild(std::move(other), true);
    EXPECT_TRUE(Near(world.transform().position(), {1, 1, 0}));
    EXPECT_TRUE(Near(world.transform().localPosition(), {-4, -4, 0}));
}

}  // namespace
}  // namespace pawpair::engine
