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
    if (text().empty()) {
        return;
    }
    DrawItem item = MakeItem(color());
    // The em scales with the object like the box does; the vertical scale decides it.
    item.shape = MakeTextDraw(std::abs(transform().lossyScale().y),
                              WorldCorners(transform(), {}, context.fonts.Measure(text(), style()),
                                           AlignmentPivot(alignment())));
    context.items.push_back(std::move(item));
}

}  // namespace pawpair::engine
