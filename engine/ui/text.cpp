#include "engine/ui/text.h"

#include <cmath>

#include "engine/core/world.h"
#include "engine/ui/canvas.h"

namespace pawpair::engine {

Vector2 Text::preferredSize() const {
    return WorldOf(*this).Service<Fonts>().Measure(text_, style_);
}

void Text::Draw(UiDrawContext& context) const {
    if (text_.empty()) {
        return;
    }
    // The em on screen follows the object's scale upwards: pixels per local unit along its y.
    const Vector2 origin = context.canvas.WorldToScreen(transform().TransformPoint({0, 0, 0}));
    const Vector2 up = context.canvas.WorldToScreen(transform().TransformPoint({0, 1, 0})) - origin;
    TextStyle screenStyle = style_;
    screenStyle.size = style_.size * std::hypot(up.x, up.y);
    DrawItem item = MakeItem();
    item.shape = TextDraw{.text = text_,
                          .style = screenStyle,
                          .alignment = alignment_,
                          .box = ScreenCorners(context.canvas)};
    context.items.push_back(std::move(item));
}

}  // namespace pawpair::engine
