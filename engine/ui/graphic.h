#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/picture_revision.h"
#include "engine/render/color.h"
#include "engine/render/draw_list.h"
#include "engine/render/font_metrics.h"
#include "engine/render/material.h"
#include "engine/render/texture_registry.h"

namespace pawpair::engine {

class Canvas;
class RectTransform;

// What a graphic may read while it adds its items to the frame.
struct UiDrawContext {
    const TextureRegistry& textures;
    const Fonts& fonts;
    const Canvas& canvas;
    std::vector<DrawItem>& items;
};

// Something an interface draws over its RectTransform's rectangle, which needs a RectTransform
// on its object (without one it is neither drawn nor hit). A raycast target takes the pointer:
// the top-most one under it receives pointer-down, pointer-up and click.
class Graphic : public Component {
  public:
    Color color() const { return color_; }
    void SetColor(Color color) { PictureRevision::Assign(color_, color); }
    float alpha() const { return color_.a; }
    void SetAlpha(float alpha) { PictureRevision::Assign(color_.a, alpha); }
    bool raycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool target) { raycastTarget_ = target; }
    Material& material() { return material_; }
    const Material& material() const { return material_; }

    RectTransform* rectTransform() const;
    // The rectangle on the screen, in pixels, through `canvas`.
    Corners ScreenCorners(const Canvas& canvas) const;
    bool Contains(Vector2 screenPoint, const Canvas& canvas) const;

    virtual void Draw(UiDrawContext& context) const = 0;

  protected:
    // A screen-space item of this graphic with its colour and material filled in.
    DrawItem MakeItem() const;

  private:
    Color color_;
    bool raycastTarget_ = true;
    Material material_;
};

}  // namespace pawpair::engine
