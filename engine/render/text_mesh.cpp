#include "engine/render/text_mesh.h"

#include <cmath>

#include "engine/core/transform.h"

namespace pawpair::engine {

Vector2 AlignmentPivot(TextAlignment alignment) {
    const int index = static_cast<int>(alignment);
    const int column = index % 3;  // left, centre, right
    const int row = index / 3;     // upper, middle, lower
    return {static_cast<float>(column) * 0.5f, 1.0f - static_cast<float>(row) * 0.5f};
}

void TextMesh::Draw(DrawContext& context) const {
    if (text_.empty()) {
        return;
    }
    // The em scales with the object like the box does; the vertical scale decides it.
    TextStyle worldStyle = style_;
    worldStyle.size = style_.size * std::abs(transform().lossyScale().y);
    DrawItem item = MakeItem(color());
    item.shape = TextDraw{.text = text_,
                          .style = worldStyle,
                          .alignment = alignment_,
                          .box = WorldCorners(transform(), {}, context.fonts.Measure(text_, style_),
                                              AlignmentPivot(alignment_))};
    context.items.push_back(std::move(item));
}

}  // namespace pawpair::engine
