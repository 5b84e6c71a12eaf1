/*
 * Looks the sprite up by name on each size query and each draw and keeps no pointer to it, so a
 * sprite registered or replaced later shows up without touching the renderer.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/core/world.h"

namespace pawpair::engine {

Vector2 SpriteRenderer::spriteSize() const {
    if (sprite_.empty()) {
        return {};
    }
    const Sprite* found = WorldOf(*this).Service<TextureRegistry>().FindSprite(sprite_);
    return found != nullptr ? found->worldSize() : Vector2{};
}

void SpriteRenderer::Draw(DrawContext& context) const {
    const Sprite* found = sprite_.empty() ? nullptr : context.textures.FindSprite(sprite_);
    if (found == nullptr) {
        return;
    }
    AddQuad(context, color(), WorldCorners(transform(), {}, found->worldSize(), found->pivot),
            found);
}

}  // namespace pawpair::engine
