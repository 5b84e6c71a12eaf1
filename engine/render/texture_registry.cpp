/*
 * Keeps textures and sprites in two maps by name and hands out pointers into them, or texture
 * coordinates worked out from both. A texture has to be added before the sprites cut from it,
 * because a sprite's rectangle is checked against the texture's size. Refused input leaves both
 * maps and the picture revision as they were.
 */
#include "engine/render/texture_registry.h"

#include "engine/core/log.h"
#include "engine/core/picture_revision.h"

namespace pawpair::engine {

Vector2 Sprite::worldSize() const {
    // 200 by 100 pixels at 100 pixels per unit make 2 by 1 world units.
    return {static_cast<float>(width) / pixelsPerUnit, static_cast<float>(height) / pixelsPerUnit};
}

void TextureRegistry::AddTexture(std::string name, int width, int height, float pixelsPerUnit) {
    if (width <= 0 || height <= 0 || pixelsPerUnit <= 0) {
        Log::Error("TextureRegistry::AddTexture : " + name + " has no size");
        return;
    }
    PictureRevision::Bump();
    textures_.insert_or_assign(name, Texture{name, width, height});
    Sprite whole;
    whole.name = name;
    whole.texture = name;
    whole.width = width;
    whole.height = height;
    whole.pixelsPerUnit = pixelsPerUnit;
    sprites_.insert_or_assign(std::move(name), std::move(whole));
}

bool TextureRegistry::AddSprite(Sprite sprite) {
    const Texture* texture = FindTexture(sprite.texture);
    if (texture == nullptr) {
        Log::Error("TextureRegistry::AddSprite : " + sprite.name + " needs the unknown texture " +
                   sprite.texture);
        return false;
    }
    // The far edges may touch the texture's border: in a texture 128 wide, x 96 with width 32
    // fits, x 97 does not.
    const bool inside = sprite.x >= 0 && sprite.y >= 0 && sprite.width > 0 && sprite.height > 0 &&
                        sprite.x + sprite.width <= texture->width &&
                        sprite.y + sprite.height <= texture->height && sprite.pixelsPerUnit > 0;
    if (!inside) {
        Log::Error("TextureRegistry::AddSprite : " + sprite.name + " does not fit in " +
                   sprite.texture);
        return false;
    }
    // Copied out first, so that the key does not depend on a sprite that is moved in the same
    // call.
    std::string key = sprite.name;
    sprites_.insert_or_assign(std::move(key), std::move(sprite));
    PictureRevision::Bump();
    return true;
}

const Texture* TextureRegistry::FindTexture(std::string_view name) const {
    auto found = textures_.find(name);
    return found == textures_.end() ? nullptr : &found->second;
}

const Sprite* TextureRegistry::FindSprite(std::string_view name) const {
    if (auto found = sprites_.find(name); found != sprites_.end()) {
        // Map entries stay where they are, so the pointer outlives the adding of other sprites;
        // adding the same name again changes the sprite behind it.
        return &found->second;
    }
    // emplace reports true only for a name not yet in the set, which keeps a lookup repeated every
    // frame from flooding the log.
    if (reportedMissing_.emplace(name).second) {
        Log::Warning("TextureRegistry : unknown sprite " + std::string{name});
    }
    return nullptr;
}

UvRect TextureRegistry::UvOf(const Sprite& sprite) const {
    const Texture* texture = FindTexture(sprite.texture);
    if (texture == nullptr || texture->width <= 0 || texture->height <= 0) {
        return {};
    }
    const auto w = static_cast<float>(texture->width);
    const auto h = static_cast<float>(texture->height);
    // In a 128 by 64 texture, a 32 by 32 sprite at (32, 0) gets u from 0.25 to 0.5 and v from 0 to
    // 0.5.
    return {static_cast<float>(sprite.x) / w, static_cast<float>(sprite.y) / h,
            static_cast<float>(sprite.x + sprite.width) / w,
            static_cast<float>(sprite.y + sprite.height) / h};
}

}  // namespace pawpair::engine
