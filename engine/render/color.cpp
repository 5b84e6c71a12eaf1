/*
 * Blends two colours by interpolating each channel on its own, alpha included, with the same t.
 */
#include "engine/render/color.h"

#include "engine/core/math.h"

namespace pawpair::engine {

Color Lerp(Color from, Color to, float t) {
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t),
            Lerp(from.a, to.a, t)};
}

}  // namespace pawpair::engine
