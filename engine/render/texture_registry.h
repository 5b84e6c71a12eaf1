#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace pawpair::engine {

class World;

// Texture coordinates: u to the right, v downwards, (0, 0) the top-left texel corner.
struct UvRect {
    float u0 = 0;
    float v0 = 0;
    float u1 = 1;
    float v1 = 1;
    friend bool operator==(UvRect, UvRect) = default;
};

struct Texture {
    std::string name;
    int width = 0;  // pixels
    int height = 0;
};

// A named rectangle of a texture, as components refer to their art.
struct Sprite {
    std::string name;
    std::string texture;
    int x = 0;  // pixels from the texture's top-left corner
    int y = 0;
    int width = 0;
    int height = 0;
    float pixelsPerUnit = 100;  // texels per world unit at scale 1
    Vector2 pivot{0.5f, 0.5f};  // the sprite's origin, as a fraction of its size from bottom-left

    // Width and height in world units at scale 1.
    Vector2 worldSize() const;
};

// The world's textures and sprites (world.Service<TextureRegistry>()), known by name. Content
// registers what it generates; a windowed backend keeps the pixels under the same names, and the
// headless one needs only the sizes.
class TextureRegistry {
  public:
    explicit TextureRegistry(World&) {}

    // Also registers a sprite of the same name covering the whole texture. Refused with an error
    // for a size that is not positive.
    void AddTexture(std::string name, int width, int height, float pixelsPerUnit = 100);
    // Refused with an error when the texture is unknown or the rectangle leaves it.
    bool AddSprite(Sprite sprite);

    const Texture* FindTexture(std::string_view name) const;
    // Null for an unknown name, reported once per name.
    const Sprite* FindSprite(std::string_view name) const;
    UvRect UvOf(const Sprite& sprite) const;

  private:
    std::map<std::string, Texture, std::less<>> textures_;
    std::map<std::string, Sprite, std::less<>> sprites_;
    mutable std::set<std::string, std::less<>> reportedMissing_;
};

}  // namespace pawpair::engine
