/*
 * Converts between world points and screen pixels from the camera's transform, and tells the
 * world's Cameras when this one goes live or stops. Both conversions scale by HalfExtentAt, which
 * makes them inverses of each other away from zero depth, and ScreenPointToRay builds on
 * ScreenToWorldPoint.
 */
#include "engine/camera/camera.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "engine/camera/cameras.h"
#include "engine/camera/screen.h"
#include "engine/core/world.h"

namespace pawpair::engine {

Camera* Camera::main() {
    for (Camera* camera : World::Current().Service<Cameras>().Live()) {
        if (camera->taggedMain) {
            return camera;
        }
    }
    return nullptr;
}

void Camera::OnEnable() {
    WorldOf(*this).Service<Cameras>().Add(*this);
}

void Camera::OnDisable() {
    WorldOf(*this).Service<Cameras>().Remove(*this);
}

float Camera::aspect() const {
    const Screen& screen = WorldOf(*this).Service<Screen>();
    return static_cast<float>(screen.width()) / static_cast<float>(screen.height());
}

Vector2 Camera::HalfExtentAt(float depth) const {
    // Dividing by 360 both halves the angle and turns degrees into radians: at 60 degrees and
    // depth 10, the half height is 10 * tan(30 degrees), about 5.77.
    float halfHeight = orthographic
                           ? orthographicSize
                           : depth * std::tan(fieldOfView * std::numbers::pi_v<float> / 360.0f);
    return {halfHeight * aspect(), halfHeight};
}

Ray Camera::ScreenPointToRay(Vector2 screenPoint) const {
    Vector3 start = ScreenToWorldPoint({screenPoint.x, screenPoint.y, nearClipPlane});
    // Orthographic rays are parallel; perspective ones spread from the eye, which needs a near
    // plane above zero, or start would be the eye itself and give no direction.
    Vector3 direction = orthographic ? transform().rotation().Rotate({0, 0, 1})
                                     : (start - transform().position()).Normalized();
    return {start, direction};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    Vector3 local = transform().rotation().Inverse().Rotate(world - transform().position());
    const Screen& screen = WorldOf(*this).Service<Screen>();
    Vector2 half = HalfExtentAt(local.z);
    // A point in the camera's own plane has no perspective projection; it maps to the centre.
    float x = half.x != 0 ? local.x / half.x : 0;
    float y = half.y != 0 ? local.y / half.y : 0;
    return {(x + 1) * 0.5f * static_cast<float>(screen.width()),
            (y + 1) * 0.5f * static_cast<float>(screen.height()), local.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screenPoint) const {
    const Screen& screen = WorldOf(*this).Service<Screen>();
    Vector2 half = HalfExtentAt(screenPoint.z);
    // Undoes the mapping in WorldToScreenPoint: pixel 270 of 1080 becomes -0.5, which is 2.5 units
    // left of centre when half.x is 5.
    float x = screenPoint.x / static_cast<float>(screen.width()) * 2 - 1;
    float y = screenPoint.y / static_cast<float>(screen.height()) * 2 - 1;
    Vector3 local{x * half.x, y * half.y, screenPoint.z};
    return transform().position() + transform().rotation().Rotate(local);
}

}  // namespace pawpair::engine
