#include "content/home_island.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "content/game_art.h"
#include "engine/camera/camera.h"
#include "engine/nav/nav_surface.h"
#include "engine/render/model_renderer.h"
#include "game/meta/pets/pet_generator.h"
#include "game/meta/pets/player_controller.h"

namespace pawpair::content {

using namespace engine;

namespace {

// The camera looks down 35 degrees from 8.6 units up and 5.45 in front of the island's middle, so
// the island fills the screen's lowest fifth (above the grass along the bottom edge) on every
// screen shape: its vertical view is the same on all of them, and 2.5 units either side of the
// middle are in view on the narrowest phone.
constexpr float kPitchDegrees = 35;
constexpr Vector3 kEye{0, 8.6f, -5.45f};
// Half the walkable ground's width and depth; the art reaches a little beyond it.
constexpr float kHalfWidth = 2.2f;
constexpr float kHalfDepth = 0.9f;
constexpr float kArtMargin = 0.1f;
constexpr int kGroundCorners = 24;

constexpr Color kGrass{0.55f, 0.82f, 0.45f, 1};
constexpr Color kMeadow{0.64f, 0.88f, 0.52f, 1};
constexpr Color kEarth{0.62f, 0.45f, 0.32f, 1};

Quaternion Flat() {
    return Quaternion::Euler({90, 0, 0});
}

// An ellipse of `sprite` lying on the ground plane at height `y`.
ModelFace Disc(Vector2 halfSize, float y, Color color) {
    return ModelFace{.sprite = "Shapes/Circle",
                     .center = {0, y, 0},
                     .size = {2 * halfSize.x, 2 * halfSize.y},
                     .rotation = Flat(),
                     .color = color};
}

std::vector<GroundMesh::Polygon> GroundOutline() {
    GroundMesh::Polygon outline;
    for (int i = 0; i < kGroundCorners; ++i) {
        const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / kGroundCorners;
        outline.push_back({kHalfWidth * std::cos(angle), kHalfDepth * std::sin(angle)});
    }
    return {outline};
}

void AddGround(GameObject& island) {
    auto& art = island.CreateChild("Ground").AddComponent<ModelRenderer>();
    const Vector2 edge{kHalfWidth + kArtMargin, kHalfDepth + kArtMargin};
    art.SetFaces({Disc(edge, -0.16f, kEarth), Disc(edge, 0, kGrass),
                  Disc({kHalfWidth * 0.75f, kHalfDepth * 0.7f}, 0.001f, kMeadow)});
    art.SetSortingLayerName("Background");
    art.SetSortingOrder(1);
    auto& ground = island.AddComponent<NavSurface>();
    ground.layer = kIslandLayer;
    ground.SetPolygons(GroundOutline());
}

// Trees stand at the island's two ends, just off the walkable ground, so no pet walks behind one
// and none reaches up to the buttons above.
void AddTrees(GameObject& island) {
    struct Tree {
        const char* icon;
        float x;
        float z;
        float height;
    };
    const Tree trees[] = {{"pine", -2.05f, 0.45f, 0.7f},
                          {"tree", -2.3f, 0.0f, 0.55f},
                          {"tree", 2.0f, 0.5f, 0.65f},
                          {"pine", 2.3f, 0.05f, 0.6f}};
    for (const Tree& tree : trees) {
        GameObject& object = island.CreateChild(std::string{"Tree_"} + tree.icon);
        object.transform().SetLocalPosition({tree.x, 0, tree.z});
        object.transform().SetLocalEulerAngles({kPitchDegrees, 0, 0});
        object.AddComponent<ModelRenderer>().SetFaces({ModelFace{.sprite = IconSprite(tree.icon),
                                                                 .center = {0, tree.height / 2, 0},
                                                                 .size = {tree.height, tree.height},
                                                                 .rotation = Quaternion::Identity(),
                                                                 .color = Color::White()}});
    }
}

}  // namespace

void AddHomeIsland(GameObject& root) {
    GameObject& eye = root.CreateChild("Main Camera");
    eye.transform().SetLocalPosition(kEye);
    eye.transform().SetLocalEulerAngles({kPitchDegrees, 0, 0});
    auto& camera = eye.AddComponent<Camera>();
    camera.orthographic = false;

    GameObject& island = root.CreateChild("Island");
    AddGround(island);
    AddTrees(island);

    GameObject& pets = island.CreateChild("Pets");
    // The pets appear around the middle: x in [-0.4, 0.4], z in [-0.2, 0.2].
    pets.transform().SetLocalPosition({0, 0, -0.2f});
    pets.AddComponent<PetGenerator>();

    auto& controller = root.CreateChild("PlayerController").AddComponent<PlayerController>();
    controller.islandLayer = LayerMask::Only(kIslandLayer);
}

}  // namespace pawpair::content
