#include "content/tiles.h"

#include <string>
#include <utility>
#include <vector>

#include "content/game_art.h"
#include "engine/physics/box_collider.h"
#include "engine/render/model_renderer.h"
#include "engine/resources/resources.h"
#include "game/presentation/board/item_info.h"
#include "game/presentation/board/square_view.h"

namespace pawpair::content {

namespace {

// In the tile's local units: at its rest scale the base fills most of a 4.8-unit cell of the grid.
constexpr float kBaseSize = 7.2f;
constexpr float kModelSize = 5.6f;
// The base lies this far behind the model and the selection, away from the camera.
constexpr float kBaseDepth = 0.2f;

// The selection, unmistakable at any moment of its rocking: the base turns gold, a ring runs
// just outside its edge and a halo spills into the gaps around the tile. The halo's texture
// reaches 24 of the base's 128 pixels beyond it on every side.
constexpr float kHaloScale = (128.0f + 2 * 24) / 128;
constexpr float kOutlineScale = 1.05f;
constexpr engine::Color kLitBase{1, 0.86f, 0.45f, 1};
constexpr engine::Color kOutline{0.95f, 0.42f, 0.1f, 1};
constexpr engine::Color kHalo{1, 0.78f, 0.2f, 0.9f};

engine::ModelFace Face(std::string sprite, float size, float depth,
                       engine::Color color = engine::Color::White()) {
    engine::ModelFace face;
    face.sprite = std::move(sprite);
    face.center = engine::Vector3{0, 0, depth};
    face.size = engine::Vector2{size, size};
    face.color = color;
    return face;
}

// Faces of the selection effect, back to front: the halo behind the base, the lit base over it,
// the ring in front of that; all stay behind the model.
std::vector<engine::ModelFace> SelectionFaces() {
    return {Face("Shapes/TileHalo", kBaseSize * kHaloScale, kBaseDepth * 1.5f, kHalo),
            Face("Shapes/TileBase", kBaseSize, kBaseDepth * 0.75f, kLitBase),
            Face("Shapes/TileOutline", kBaseSize * kOutlineScale, kBaseDepth * 0.5f, kOutline)};
}

std::unique_ptr<engine::GameObject> BuildTile() {
    auto root = engine::GameObject::Create("Square");
    root->transform().SetLocalScale(
        engine::Vector3{SquareView::kRestScale, SquareView::kRestScale, SquareView::kRestScale});
    auto& collider = root->AddComponent<engine::BoxCollider>();
    collider.size = engine::Vector3{kBaseSize, kBaseSize, 1};
    root->AddComponent<ItemInfo>();
    auto& view = root->AddComponent<SquareView>();

    auto& base = root->CreateChild("Base");
    base.AddComponent<engine::ModelRenderer>().SetFaces(
        {Face("Shapes/TileBase", kBaseSize, kBaseDepth)});
    auto& pivot = root->CreateChild("Pivot");
    view.parent = pivot.CreateChild("Model");
    auto& effect = root->CreateChild("Effect");
    effect.AddComponent<engine::ModelRenderer>().SetFaces(SelectionFaces());
    effect.SetActive(false);
    view.effect = effect;
    return root;
}

}  // namespace

void RegisterTiles() {
    engine::Resources::RegisterTemplate(kTileTemplate, BuildTile);
    for (const char* set : kTileSets) {
        for (int kind = 0; kind < kAnimalKinds; ++kind) {
            const std::string sprite = TileSprite(set, kind);
            engine::Resources::RegisterTemplate("Models/" + sprite, [sprite] {
                auto model = engine::GameObject::Create(sprite);
                model->AddComponent<engine::ModelRenderer>().SetBillboard(
                    sprite, engine::Vector2{kModelSize, kModelSize});
                return model;
            });
        }
    }
}

}  // namespace pawpair::content
