#pragma once

#include <limits>
#include <optional>
#include <utility>
#include <vector>

#include "engine/camera/ray.h"
#include "engine/core/layer_mask.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace pawpair::engine {

class Collider;
class GameObject;
class HingeJoint2D;
class Rigidbody;
class World;

inline constexpr float kUnlimitedDistance = std::numeric_limits<float>::infinity();

struct RaycastHit {
    Collider* collider;
    Vector3 point;
    float distance;  // from the ray's origin, in world units

    GameObject& gameObject() const;
};

// The world's physics: ray casts against the colliders in play, and once a frame (in the Update
// phase, after the components' Update) moving bodies and hinge motors advance by the frame's game
// time, then triggers that started touching something report it to the TriggerListeners of both
// objects.
class Physics {
  public:
    explicit Physics(World& world);

    // The current world's; components reach their own world's through World::Service.
    static Physics& Current();

    Vector3 gravity{0, -9.81f, 0};

    // The nearest collider on a layer in `mask` that the ray enters within `maxDistance`; triggers
    // count. Ties go to the collider that came into play first.
    std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = kUnlimitedDistance,
                                      LayerMask mask = LayerMask::Everything()) const;

  private:
    friend class Collider;
    friend class Rigidbody;
    friend class HingeJoint2D;

    using Contact = std::pair<Collider*, Collider*>;

    void Register(Collider& collider);
    void Unregister(Collider& collider);
    void Register(Rigidbody& body);
    void Unregister(Rigidbody& body);
    void Register(HingeJoint2D& joint);
    void Unregister(HingeJoint2D& joint);

    void Step();
    void MoveBodies(float seconds);
    void ReportNewContacts();
    std::vector<Contact> FindContacts() const;
    bool HasBody(const Collider& collider) const;

    World& world_;
    // In the order they came into play; each leaves in its OnDisable, before it can be freed.
    std::vector<Collider*> colliders_;
    std::vector<Rigidbody*> bodies_;
    std::vector<HingeJoint2D*> joints_;
    // Touching pairs that involve a trigger, the one that came into play first on the left.
    std::vector<Contact> contacts_;
};

}  // namespace pawpair::engine
