#pragma once

#include "engine/render/renderer.h"
#include "engine/render/styled_text.h"

namespace pawpair::engine {

// Text standing in the world (the bomb counter on a tile): laid out around the object by its
// alignment, the alignment point at the object, and carried by the object's full transform.
class TextMesh final : public Renderer, public StyledText {
  public:
    TextMesh() : StyledText{{.font = {}, .size = 1, .bold = false}, TextAlignment::MiddleCenter} {}

    // The em in local units.
    float characterSize() const { return emSize(); }
    void SetCharacterSize(float size) { SetEmSize(size); }

    void Draw(DrawContext& context) const override;
};

// The fractions of a box, from its bottom-left, at which an alignment puts its anchor: (0, 1) for
// UpperLeft, (0.5, 0.5) for MiddleCenter.
Vector2 AlignmentPivot(TextAlignment alignment);

}  // namespace pawpair::engine
