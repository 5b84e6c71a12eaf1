#include "engine/render/sprite_renderer.h"

#include "engine/core/world.h"

namespace pawpair::engine {

Vector2 SpriteRenderer::spriteSize() const {
    if (sprite_.empty()) {
        return {};
    }
    const Sprite* found = World::Current().Service<TextureRegistry>().FindSprite(sprite_);
    return found != nullptr ? found->worldSize() : Vector2{};
}

void SpriteRenderer::Draw(DrawContext& context) const {
    const Sprite* found = sprite_.empty() ? nullptr : context.textures.FindSprite(sprite_);
    if (found == nullptr) {
        return;
    }
    DrawItem item = MakeItem(color());
    QuadDraw quad;
    quad.corners = WorldCorners(transform(), {}, found->worldSize(), found->pivot);
    quad.texture = found->texture;
    quad.uv = context.textures.UvOf(*found);
    item.shape = std::move(quad);
    context.items.push_back(std::move(item));
}

}  // namespace pawpair::engine
