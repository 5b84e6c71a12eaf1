#include "engine/ui/text.h"

#include <cmath>

#include "engine/core/world.h"
#include "engine/ui/canvas.h"

namespace pawpair::engine {

Vector2 Text::preferredSize() const {
    return WorldOf(*this).Service<Fonts>().Measure(text(), style());
}

void Text::Draw(UiDrawContext& context) const {
    if (text().empty()) {
        return;
    }
    // The em on screen follows the object's scale upwards: pixels per local unit along its y.
    const Vector2 origin = context.canvas.WorldToScreen(transform().TransformPoint({0, 0, 0}));
    const Vector2 up = context.canvas.WorldToScreen(transform().TransformPoint({0, 1, 0})) - origin;
    DrawItem item = MakeItem();
    item.shape = MakeTextDraw(std::hypot(up.x, up.y), ScreenCorners(context.canvas));
    context.items.push_back(std::move(item));
}

}  // namespace pawpair::engine
