/*
 * Emits the stored points as one line item, taking local points to world space first; the width is
 * passed on unscaled.
 */
#include "engine/render/line_renderer.h"

#include "engine/core/transform.h"

namespace pawpair::engine {

void LineRenderer::Draw(DrawContext& context) const {
    if (positions_.size() < 2) {
        return;
    }
    LineDraw line{.points = positions_, .width = width_};
    if (!useWorldSpace_) {
        // Only the copy is transformed, so positions_ stays local for the next frame.
        for (Vector3& point : line.points) {
            point = transform().TransformPoint(point);
        }
    }
    DrawItem item = MakeItem(color());
    item.shape = std::move(line);
    context.items.push_back(std::move(item));
}

}  // namespace pawpair::engine
