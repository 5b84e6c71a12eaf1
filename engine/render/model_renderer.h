#pragma once

#include <string>
#include <vector>

#include "engine/render/renderer.h"

namespace pawpair::engine {

// One textured face of a model, in the model object's local space.
struct ModelFace {
    std::string sprite;
    Vector3 center;
    Vector2 size{1, 1};  // local units
    Quaternion rotation = Quaternion::Identity();
    Color color;  // multiplied by the renderer's colour
};

// A model as the game draws it: a textured billboard or a few quads, drawn with the object's full
// transform. The renderer's colour tints every face (its alpha fades the whole model) and its
// material applies to all of them. A face whose sprite is unknown is left out.
class ModelRenderer final : public Renderer {
  public:
    const std::vector<ModelFace>& faces() const { return faces_; }
    void SetFaces(std::vector<ModelFace> faces) { faces_ = std::move(faces); }
    // A single centred face of `size`: the usual billboard.
    void SetBillboard(std::string sprite, Vector2 size);

    void Draw(DrawContext& context) const override;

  private:
    std::vector<ModelFace> faces_;
};

}  // namespace pawpair::engine
