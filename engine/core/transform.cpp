/*
 * Derives world-space values from the local ones by recursing through the parents on each call;
 * nothing is cached, so a moved parent shows at once. The world setters convert to local values
 * and go through the local setters, which count the change.
 */
#include "engine/core/transform.h"

#include "engine/core/game_object.h"

namespace pawpair::engine {
namespace {

// An axis scaled to 0 has no inverse; it reads as 0 instead of infinity or NaN.
float SafeDivide(float value, float by) {
    return by == 0 ? 0 : value / by;
}

}  // namespace

Transform* Transform::parent() const {
    GameObject* parentObject = owner_->parent();
    return parentObject != nullptr ? &parentObject->transform() : nullptr;
}

Vector3 Transform::position() const {
    const Transform* up = parent();
    return up != nullptr ? up->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(Vector3 world) {
    const Transform* up = parent();
    SetLocalPosition(up != nullptr ? up->InverseTransformPoint(world) : world);
}

Quaternion Transform::rotation() const {
    const Transform* up = parent();
    return up != nullptr ? up->rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(Quaternion world) {
    const Transform* up = parent();
    // World rotation is parent times local, so the parent's inverse goes on the left.
    SetLocalRotation(up != nullptr ? up->rotation().Inverse() * world : world);
}

Vector3 Transform::lossyScale() const {
    const Transform* up = parent();
    return up != nullptr ? Scale(up->lossyScale(), localScale_) : localScale_;
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    // Scale, then rotate, then move: under an unrotated transform at x = 10 with scale 2, local x
    // = 1 lands at 12.
    return position() + rotation().Rotate(Scale(lossyScale(), local));
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    Vector3 unrotated = rotation().Inverse().Rotate(world - position());
    Vector3 scale = lossyScale();
    return {SafeDivide(unrotated.x, scale.x), SafeDivide(unrotated.y, scale.y),
            SafeDivide(unrotated.z, scale.z)};
}

}  // namespace pawpair::engine
