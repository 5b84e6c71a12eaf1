#pragma once

#include "engine/core/math.h"

namespace pawpair::engine {

// A half-line in world space; `direction` has unit length.
struct Ray {
    Vector3 origin;
    Vector3 direction;

    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace pawpair::engine
