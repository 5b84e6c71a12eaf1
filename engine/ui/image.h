#pragma once

#include <string>

#include "engine/ui/graphic.h"

namespace pawpair::engine {

// A sprite stretched over the rectangle, or the rectangle filled with the colour when the image
// has no sprite. A fill method other than None draws only `fillAmount` of it (a countdown bar, a
// line that grows).
class Image final : public Graphic {
  public:
    const std::string& sprite() const { return sprite_; }
    void SetSprite(std::string sprite) { sprite_ = std::move(sprite); }

    FillMethod fillMethod() const { return fill_.method; }
    void SetFillMethod(FillMethod method) { fill_.method = method; }
    float fillAmount() const { return fill_.amount; }
    // Clamped to [0, 1].
    void SetFillAmount(float amount);
    int fillOrigin() const { return fill_.origin; }
    void SetFillOrigin(int origin) { fill_.origin = origin; }
    bool fillClockwise() const { return fill_.clockwise; }
    void SetFillClockwise(bool clockwise) { fill_.clockwise = clockwise; }

    // Sizes the rectangle to the sprite's pixels (at 100 pixels per unit, the canvas's unit).
    void SetNativeSize();

    void Draw(UiDrawContext& context) const override;

  private:
    std::string sprite_;
    Fill fill_;
};

}  // namespace pawpair::engine
