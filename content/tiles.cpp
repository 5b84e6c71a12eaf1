#include "content/tiles.h"

#include <string>
#include <utility>

#include "content/art.h"
#include "engine/physics/box_collider.h"
#include "engine/render/model_renderer.h"
#include "engine/resources/resources.h"
#include "game/presentation/board/item_info.h"
#include "game/presentation/board/square_view.h"

namespace pawpair::content {

namespace {

// In the tile's local units: at its rest scale the base fills most of a 4.8-unit cell of the grid.
constexpr float kBaseSize = 7.2f;
constexpr float kGlowSize = 8.6f;
constexpr float kModelSize = 5.6f;
// The base lies this far behind the model and the glow, away from the camera.
constexpr float kBaseDepth = 0.2f;

engine::ModelFace Face(std::string sprite, float size, float depth) {
    engine::ModelFace face;
    face.sprite = std::move(sprite);
    face.center = engine::Vector3{0, 0, depth};
    face.size = engine::Vector2{size, size};
    return face;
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
    effect.AddComponent<engine::ModelRenderer>().SetFaces(
        {Face("Shapes/Glow", kGlowSize, kBaseDepth / 2)});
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
