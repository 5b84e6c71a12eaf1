#pragma once

#include <optional>
#include <string>

#include "engine/ui/graphic.h"

namespace pawpair::engine {

// A sprite stretched over the rectangle, or the rectangle filled with the colour when the image
// has no sprite. A fill method other than None draws only `fillAmount` of it (a countdown bar, a
// line that grows).
class Image final : public Graphic {
  public:
    const std::string& sprite() const { return sprite_; }
    void SetSprite(std::string sprite) { PictureRevision::Assign(sprite_, std::move(sprite)); }

    FillMethod fillMethod() const { return fill_.method; }
    void SetFillMethod(FillMethod method) { PictureRevision::Assign(fill_.method, method); }
    float fillAmount() const { return fill_.amount; }
    // Clamped to [0, 1]. The picture changes once the fill's edge has moved half a pixel from
    // where it was last drawn, so that a countdown bar shrinking a pixel every few seconds draws
    // a few times a second, not every frame.
    void SetFillAmount(float amount);
    int fillOrigin() const { return fill_.origin; }
    void SetFillOrigin(int origin) { PictureRevision::Assign(fill_.origin, origin); }
    bool fillClockwise() const { return fill_.clockwise; }
    void SetFillClockwise(bool clockwise) { PictureRevision::Assign(fill_.clockwise, clockwise); }

    // Sizes the rectangle to the sprite's pixels (at 100 pixels per unit, the canvas's unit).
    void SetNativeSize();

    void Draw(UiDrawContext& context) const override;

  private:
    std::string sprite_;
    Fill fill_;
    // The amount last drawn (none: never drawn) and how far its edge travels, in pixels, per unit
    // of amount there.
    mutable std::optional<float> drawnFill_;
    mutable float drawnFillTravel_ = 0;
};

}  // namespace pawpair::engine
