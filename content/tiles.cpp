#include "content/tiles.h"

#include <string>

#include "content/art.h"
#include "engine/physics/box_collider.h"
#include "engine/render/model_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/resources.h"
#include "game/presentation/board/item_info.h"
#include "game/presentation/board/square_view.h"

namespace pawpair::content {

namespace {

// In the tile's local units, before its rest scale: the base fills most of a cell of the grid.
constexpr float kBaseSize = 7.2f;
constexpr float kModelSize = 5.6f;

std::unique_ptr<engine::GameObject> BuildTile() {
    auto root = engine::GameObject::Create("Square");
    root->transform().SetLocalScale(
        engine::Vector3{SquareView::kRestScale, SquareView::kRestScale, SquareView::kRestScale});
    auto& collider = root->AddComponent<engine::BoxCollider>();
    collider.size = engine::Vector3{kBaseSize, kBaseSize, 1};
    root->AddComponent<ItemInfo>();
    auto& view = root->AddComponent<SquareView>();

    auto& base = root->CreateChild("Base");
    base.AddComponent<engine::SpriteRenderer>().SetSprite("Shapes/TileBase");
    auto& pivot = root->CreateChild("Pivot");
    view.parent = pivot.CreateChild("Model");
    auto& effect = root->CreateChild("Effect");
    effect.AddComponent<engine::SpriteRenderer>().SetSprite("Shapes/Glow");
    effect.SetActive(false);
    view.effect = effect;
    return root;
}

}  // namespace

void RegisterTiles() {
    engine::Resources::RegisterTemplate(kTileTemplate, BuildTile);
    for (int kind = 0; kind < kAnimalKinds; ++kind) {
        const std::string sprite = AnimalSprite(kind);
        engine::Resources::RegisterTemplate("Models/" + sprite, [sprite] {
            auto model = engine::GameObject::Create(sprite);
            model->AddComponent<engine::ModelRenderer>().SetBillboard(
                sprite, engine::Vector2{kModelSize, kModelSize});
            return model;
        });
    }
}

}  // namespace pawpair::content
