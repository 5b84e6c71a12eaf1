#pragma once

#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/picture_revision.h"

namespace pawpair::engine {

// Scales a canvas with the screen: a layout made at `referenceResolution` keeps its proportions
// on other screens. The match weight blends, on a logarithmic scale, between fitting the width
// (0) and fitting the height (1); the canvas then measures screen / scale factor units. Expand
// takes the smaller of the two fits instead, so the canvas is at least the reference both ways
// and a layout made within it stays on every screen.
class CanvasScaler final : public Component {
  public:
    enum class ScreenMatchMode : uint8_t { MatchWidthOrHeight, Expand };

    ScreenMatchMode screenMatchMode() const { return screenMatchMode_; }
    void SetScreenMatchMode(ScreenMatchMode mode) {
        PictureRevision::Assign(screenMatchMode_, mode);
    }
    Vector2 referenceResolution() const { return referenceResolution_; }
    // Components below one are taken as one.
    void SetReferenceResolution(Vector2 resolution);
    float matchWidthOrHeight() const { return matchWidthOrHeight_; }
    // Clamped to [0, 1].
    void SetMatchWidthOrHeight(float weight);

    // Screen pixels per canvas unit on a screen of this size.
    float ScaleFactorFor(int screenWidth, int screenHeight) const;

  private:
    Vector2 referenceResolution_{800, 600};
    float matchWidthOrHeight_ = 0;
    ScreenMatchMode screenMatchMode_ = ScreenMatchMode::MatchWidthOrHeight;
};

}  // namespace pawpair::engine
