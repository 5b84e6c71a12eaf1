/*
 * Turns a screen size into the pixels per canvas unit by which Canvas::FitToScreen divides the
 * screen.
 */
#include "engine/ui/canvas_scaler.h"

#include <algorithm>
#include <cmath>

namespace pawpair::engine {

void CanvasScaler::SetReferenceResolution(Vector2 resolution) {
    // The floor of one keeps ScaleFactorFor from dividing by zero.
    PictureRevision::Assign(referenceResolution_,
                            Vector2{std::max(resolution.x, 1.0f), std::max(resolution.y, 1.0f)});
}

void CanvasScaler::SetMatchWidthOrHeight(float weight) {
    PictureRevision::Assign(matchWidthOrHeight_, std::clamp(weight, 0.0f, 1.0f));
}

float CanvasScaler::ScaleFactorFor(int screenWidth, int screenHeight) const {
    const float widthFit = static_cast<float>(screenWidth) / referenceResolution_.x;
    const float heightFit = static_cast<float>(screenHeight) / referenceResolution_.y;
    if (screenMatchMode_ == ScreenMatchMode::Expand) {
        return std::min(widthFit, heightFit);
    }
    // Blending logarithms makes opposite fits cancel: 2 and 0.5 at weight 0.5 give 1, where a
    // plain average gives 1.25.
    return std::exp2(Lerp(std::log2(widthFit), std::log2(heightFit), matchWidthOrHeight_));
}

}  // namespace pawpair::engine
