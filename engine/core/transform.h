#pragma once

#include "engine/core/math.h"
#include "engine/core/picture_revision.h"

namespace pawpair::engine {

class GameObject;

// Position, rotation and scale of a GameObject relative to its parent. The hierarchy itself
// (parent, children, ownership) lives on GameObject; Transform answers the spatial questions about
// it.
class Transform {
  public:
    explicit Transform(GameObject& owner) : owner_{&owner} {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return *owner_; }
    // The parent's transform, or null for a root.
    Transform* parent() const;

    Vector3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 position) { PictureRevision::Assign(localPosition_, position); }
    Quaternion localRotation() const { return localRotation_; }
    void SetLocalRotation(Quaternion rotation) {
        PictureRevision::Assign(localRotation_, rotation);
    }
    // Degrees, each in [0, 360) when read back.
    Vector3 localEulerAngles() const { return localRotation_.EulerAngles(); }
    void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(Vector3 scale) { PictureRevision::Assign(localScale_, scale); }

    Vector3 position() const;
    void SetPosition(Vector3 world);
    Quaternion rotation() const;
    void SetRotation(Quaternion world);
    Vector3 eulerAngles() const { return rotation().EulerAngles(); }
    // The object's own axes in world space, unit length: +z, +y and +x turned by rotation().
    Vector3 forward() const { return rotation().Rotate(Vector3::Forward()); }
    Vector3 up() const { return rotation().Rotate(Vector3::Up()); }
    Vector3 right() const { return rotation().Rotate(Vector3::Right()); }
    // The product of the scales down the hierarchy; exact while no parent is both rotated and
    // scaled unevenly.
    Vector3 lossyScale() const;

    // Local point to world space and back.
    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;

  private:
    GameObject* owner_;
    Vector3 localPosition_;
    Quaternion localRotation_;
    Vector3 localScale_ = Vector3::One();
};

}  // namespace pawpair::engine
