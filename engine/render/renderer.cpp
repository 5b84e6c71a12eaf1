/*
 * Holds what renderers share: finding the host that draws them, and turning corners and a colour
 * into draw items. AddQuad builds on MakeItem and appends to the context's list, leaving view and
 * depth to be filled in later. WorldCorners supplies corners in the order lower left, lower right,
 * upper right, upper left.
 */
#include "engine/render/renderer.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/renderer_host.h"

namespace pawpair::engine {

void Renderer::Awake() {
    // The returned service is not needed here; asking for it is the point.
    WorldOf(*this).Service<FrameRenderer>();
}

const RendererHost* Renderer::host() const {
    const RendererHost* outermost = nullptr;
    for (const GameObject* up = &gameObject(); up != nullptr; up = up->parent()) {
        // The walk does not stop at the first host: a later find replaces it, so with one canvas
        // inside another the outer one wins.
        if (const auto* found = up->GetComponent<RendererHost>()) {
            outermost = found;
        }
    }
    return outermost;
}

DrawItem Renderer::MakeItem(Color color) const {
    DrawItem item;
    item.source = name();
    item.space = DrawSpace::World;
    item.sortingLayer = sortingLayerName_;
    item.orderInLayer = sortingOrder_;
    item.color = color;
    item.materialFloats = material_.floats();
    item.greyed = material_.greyed();
    return item;
}

void Renderer::AddQuad(DrawContext& context, Color color, const Corners& corners,
                       const Sprite* sprite) const {
    QuadDraw quad;
    quad.corners = corners;
    // Without a sprite, texture and uv keep their defaults.
    if (sprite != nullptr) {
        quad.texture = sprite->texture;
        quad.uv = context.textures.UvOf(*sprite);
    }
    DrawItem item = MakeItem(color);
    item.shape = std::move(quad);
    context.items.push_back(std::move(item));
}

Corners WorldCorners(const Transform& transform, Vector3 center, Vector2 size, Vector2 pivot,
                     Quaternion localRotation) {
    // A 4 x 2 rectangle with its pivot at (0.5, 0.5) starts at (-2, -1).
    const float left = -pivot.x * size.x;
    const float bottom = -pivot.y * size.y;
    const Vector3 local[4] = {{left, bottom, 0},
                              {left + size.x, bottom, 0},
                              {left + size.x, bottom + size.y, 0},
                              {left, bottom + size.y, 0}};
    // TransformPoint for each corner, with the transform's world placement read once: each read
    // walks the parents.
    const Vector3 position = transform.position();
    const Quaternion rotation = transform.rotation();
    const Vector3 scale = transform.lossyScale();
    Corners corners;
    for (size_t i = 0; i < corners.size(); ++i) {
        // The local rotation comes before the scale and the world rotation after it; swapping them
        // would change the shape under uneven scale.
        corners[i] =
            position + rotation.Rotate(Scale(scale, center + localRotation.Rotate(local[i])));
    }
    return corners;
}

}  // namespace pawpair::engine
