#pragma once

#include "engine/render/styled_text.h"
#include "engine/ui/graphic.h"

namespace pawpair::engine {

// A label: its string laid out in the rectangle by its alignment, lines broken at '\n'.
class Text final : public Graphic, public StyledText {
  public:
    Text() : StyledText{TextStyle{}, TextAlignment::UpperLeft} {}

    // The em in canvas units.
    float fontSize() const { return emSize(); }
    void SetFontSize(float size) { SetEmSize(size); }

    // The room the string takes, in canvas units, by the world's font metrics.
    Vector2 preferredSize() const;

    void Draw(UiDrawContext& context) const override;
};

}  // namespace pawpair::engine
