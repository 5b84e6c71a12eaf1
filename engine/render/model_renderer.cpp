#include "engine/render/model_renderer.h"

namespace pawpair::engine {

void ModelRenderer::SetBillboard(std::string sprite, Vector2 size) {
    ModelFace face;
    face.sprite = std::move(sprite);
    face.size = size;
    faces_ = {std::move(face)};
}

void ModelRenderer::Draw(DrawContext& context) const {
    for (const ModelFace& face : faces_) {
        const Sprite* found = context.textures.FindSprite(face.sprite);
        if (found == nullptr) {
            continue;
        }
        AddQuad(context, color() * face.color,
                WorldCorners(transform(), face.center, face.size, {0.5f, 0.5f}, face.rotation),
                found);
    }
}

}  // namespace pawpair::engine
