/*
 * Collects the active children that have a RectTransform, works out the column count from the
 * width and the number found, then overwrites each one's anchors, pivot, size and position.
 */
#include "engine/ui/grid_layout.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"

namespace pawpair::engine {

void GridLayout::Arrange() {
    const auto* own = GetComponent<RectTransform>();
    if (own == nullptr) {
        return;
    }
    std::vector<RectTransform*> cells;
    for (size_t i = 0; i < gameObject().childCount(); ++i) {
        GameObject& child = gameObject().GetChild(i);
        if (auto* rect = child.GetComponent<RectTransform>(); rect && child.activeSelf()) {
            cells.push_back(rect);
        }
    }
    const Rect area = own->rect();
    const Vector2 pitch{cellSize.x + spacing.x, cellSize.y + spacing.y};
    // The last cell of a row needs no gap after it, so one spacing is added to the width: (340 +
    // 20) / 120 gives 3 columns for cells of 100.
    const int fit =
        pitch.x > 0 ? static_cast<int>(std::floor((area.width + spacing.x) / pitch.x)) : 1;
    const int columns = std::max(1, std::min(fit, static_cast<int>(cells.size())));
    const float rowWidth = static_cast<float>(columns) * pitch.x - spacing.x;
    for (size_t i = 0; i < cells.size(); ++i) {
        const int column = static_cast<int>(i) % columns;
        const int row = static_cast<int>(i) / columns;
        RectTransform& cell = *cells[i];
        // The anchors go before the size, since SetSize subtracts what the current anchors span.
        cell.SetAnchors({0.5f, 1}, {0.5f, 1});
        cell.SetPivot({0.5f, 0.5f});
        cell.SetSize(cellSize);
        cell.SetAnchoredPosition(
            {-rowWidth / 2 + cellSize.x / 2 + static_cast<float>(column) * pitch.x,
             -cellSize.y / 2 - static_cast<float>(row) * pitch.y});
    }
}

}  // namespace pawpair::engine
