#include "engine/ui/canvas_scaler.h"

#include <algorithm>
#include <cmath>

namespace pawpair::engine {

void CanvasScaler::SetReferenceResolution(Vector2 resolution) {
    referenceResolution_ = {std::max(resolution.x, 1.0f), std::max(resolution.y, 1.0f)};
}

void CanvasScaler::SetMatchWidthOrHeight(float weight) {
    matchWidthOrHeight_ = std::clamp(weight, 0.0f, 1.0f);
}

float CanvasScaler::ScaleFactorFor(int screenWidth, int screenHeight) const {
    const float widthScale = std::log2(static_cast<float>(screenWidth) / referenceResolution_.x);
    const float heightScale = std::log2(static_cast<float>(screenHeight) / referenceResolution_.y);
    return std::exp2(Lerp(widthScale, heightScale, matchWidthOrHeight_));
}

}  // namespace pawpair::engine
