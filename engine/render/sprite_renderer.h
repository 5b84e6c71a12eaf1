#pragma once

#include <string>

#include "engine/render/renderer.h"

namespace pawpair::engine {

// A sprite at its native size (pixels over pixels per unit), placed by its pivot at the object
// and carried by the object's full transform. Draws nothing without a known sprite.
class SpriteRenderer final : public Renderer {
  public:
    const std::string& sprite() const { return sprite_; }
    void SetSprite(std::string sprite) { PictureRevision::Assign(sprite_, std::move(sprite)); }
    // World units at scale 1; zero without a known sprite.
    Vector2 spriteSize() const;

    void Draw(DrawContext& context) const override;

  private:
    std::string sprite_;
};

}  // namespace pawpair::engine
