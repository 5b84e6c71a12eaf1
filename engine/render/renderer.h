#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/picture_revision.h"
#include "engine/render/color.h"
#include "engine/render/draw_list.h"
#include "engine/render/font_metrics.h"
#include "engine/render/material.h"
#include "engine/render/texture_registry.h"

namespace pawpair::engine {

class RendererHost;
class Transform;

// The eye a renderer is drawn for, for what turns to face it: a camera, or the canvas hosting it.
struct DrawViewpoint {
    // Its x runs to the right of the picture, y up and z into it.
    Quaternion rotation = Quaternion::Identity();
    // A world point to screen pixels.
    std::function<Vector2(Vector3)> toScreen;
};

// What a renderer may read while it adds its items to the frame.
struct DrawContext {
    const TextureRegistry& textures;
    const Fonts& fonts;
    std::vector<DrawItem>& items;
    // The first live camera that takes the renderer's layer, or the hosting canvas; null when no
    // one looks.
    const DrawViewpoint* viewpoint;
};

// A component that draws in the world. Every frame the FrameRenderer asks each renderer that is
// active and enabled for its items; the renderer fills shape, colour and material, and the frame
// adds the view and depth. A renderer in the tree of a RendererHost is drawn by the host instead.
class Renderer : public Component {
  public:
    const std::string& sortingLayerName() const { return sortingLayerName_; }
    void SetSortingLayerName(std::string layer) {
        PictureRevision::Assign(sortingLayerName_, std::move(layer));
    }
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { PictureRevision::Assign(sortingOrder_, order); }
    Color color() const { return color_; }
    void SetColor(Color color) { PictureRevision::Assign(color_, color); }
    // The colour's alpha, for fades.
    float alpha() const { return color_.a; }
    void SetAlpha(float alpha) { PictureRevision::Assign(color_.a, alpha); }
    Material& material() { return material_; }
    const Material& material() const { return material_; }

    // The outermost RendererHost on this object or above it, or null when the cameras draw it.
    const RendererHost* host() const;

    virtual void Draw(DrawContext& context) const = 0;

  protected:
    // Makes sure the world builds draw lists; a subclass that overrides it calls it first.
    void Awake() override;
    // An item of this renderer with its layer, order, colour and material filled in.
    DrawItem MakeItem(Color color) const;
    // Adds a quad of this renderer at world `corners`, showing `sprite`, or filled with the colour
    // when there is none.
    void AddQuad(DrawContext& context, Color color, const Corners& corners,
                 const Sprite* sprite) const;

  private:
    std::string sortingLayerName_{"Default"};
    int sortingOrder_ = 0;
    Color color_;
    Material material_;
};

// The corners of a `size` rectangle in the transform's xy plane whose `pivot` (fractions from its
// bottom-left) sits at local `center`, carried into world space by the full transform.
Corners WorldCorners(const Transform& transform, Vector3 center, Vector2 size, Vector2 pivot,
                     Quaternion localRotation = Quaternion::Identity());

}  // namespace pawpair::engine
