/*
 * Holds the colliders, bodies and hinge joints in play as bare pointers and advances them once a
 * frame. Step moves bodies, then turns joints, then looks for contacts, so contacts are judged at
 * the positions reached in that same frame. The pairs found replace the previous frame's, and
 * those that were absent before are reported to listeners on both sides.
 */
#include "engine/physics/physics.h"

#include <algorithm>

#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/hinge_joint_2d.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/trigger_listener.h"

namespace pawpair::engine {
namespace {

// Skips listeners that are switched off. The cast goes sideways from the listener interface to
// Component and gives null for a listener that is not one.
void Notify(const Collider& receiver, Collider& other) {
    for (TriggerListener* listener : receiver.gameObject().GetComponents<TriggerListener>()) {
        auto* component = dynamic_cast<Component*>(listener);
        if (component != nullptr && component->isActiveAndEnabled()) {
            listener->OnTriggerEnter(other);
        }
    }
}

}  // namespace

GameObject& RaycastHit::gameObject() const {
    return collider->gameObject();
}

// The registered step captures this, so the object must keep its address for as long as the world
// runs the system.
Physics::Physics(World& world) : world_{world} {
    world.AddSystem(FramePhase::Update, [this] { Step(); });
}

Physics& Physics::Current() {
    return World::Current().Service<Physics>();
}

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance,
                                           LayerMask mask) const {
    std::optional<RaycastHit> nearest;
    for (Collider* collider : colliders_) {
        if (!mask.Contains(collider->layer)) {
            continue;
        }
        // The best distance so far limits the next collider's search, and the strict comparison
        // below keeps the earlier collider on a tie: after a hit at 9.2, another at 9.2 changes
        // nothing.
        float limit = nearest ? nearest->distance : maxDistance;
        std::optional<float> distance = collider->Raycast(ray, limit);
        if (distance && (!nearest || *distance < nearest->distance)) {
            nearest = RaycastHit{collider, ray.GetPoint(*distance), *distance};
        }
    }
    return nearest;
}

void Physics::Register(Collider& collider) {
    colliders_.push_back(&collider);
}

void Physics::Unregister(Collider& collider) {
    std::erase(colliders_, &collider);
    // A collider that comes back into play touches its neighbours anew.
    std::erase_if(contacts_, [&](const Contact& contact) {
        return contact.first == &collider || contact.second == &collider;
    });
}

void Physics::Register(Rigidbody& body) {
    bodies_.push_back(&body);
}

void Physics::Unregister(Rigidbody& body) {
    std::erase(bodies_, &body);
}

void Physics::Register(HingeJoint2D& joint) {
    joints_.push_back(&joint);
}

void Physics::Unregister(HingeJoint2D& joint) {
    std::erase(joints_, &joint);
}

void Physics::Step() {
    float seconds = world_.clock().deltaTime;
    MoveBodies(seconds);
    for (HingeJoint2D* joint : joints_) {
        joint->Advance(seconds);
    }
    ReportNewContacts();
}

void Physics::MoveBodies(float seconds) {
    for (Rigidbody* body : bodies_) {
        if (body->isKinematic) {
            continue;
        }
        if (body->useGravity) {
            // Velocity changes first and the move uses the new value: from rest, a frame of 1/60
            // second gives -0.1635 and a fall of 0.002725.
            body->velocity += gravity * seconds;
        }
        Transform& frame = body->transform();
        frame.SetPosition(frame.position() + body->velocity * seconds);
    }
}

// Kinematic bodies count too, so an object moved by setting its position still gets contacts.
bool Physics::HasBody(const Collider& collider) const {
    return std::any_of(bodies_.begin(), bodies_.end(), [&](const Rigidbody* body) {
        return &body->gameObject() == &collider.gameObject();
    });
}

std::vector<Physics::Contact> Physics::FindContacts() const {
    std::vector<Contact> found;
    // Without a body or a trigger no pair can qualify, so no hulls are built. The empty result
    // also makes the caller forget its old contacts.
    if (bodies_.empty() || std::none_of(colliders_.begin(), colliders_.end(),
                                        [](const Collider* c) { return c->isTrigger; })) {
        return found;
    }
    std::vector<std::vector<ConvexHull>> hulls(colliders_.size());
    std::vector<bool> moving(colliders_.size());
    for (size_t i = 0; i < colliders_.size(); ++i) {
        colliders_[i]->AppendWorldHulls(hulls[i]);
        moving[i] = HasBody(*colliders_[i]);
    }
    for (size_t i = 0; i < colliders_.size(); ++i) {
        // Starting at i + 1 visits each pair once with the earlier collider on the left, so a
        // lasting contact compares equal from frame to frame.
        for (size_t j = i + 1; j < colliders_.size(); ++j) {
            Collider& a = *colliders_[i];
            Collider& b = *colliders_[j];
            if ((!a.isTrigger && !b.isTrigger) || (!moving[i] && !moving[j]) ||
                &a.gameObject() == &b.gameObject()) {
                continue;
            }
            bool touching = std::any_of(hulls[i].begin(), hulls[i].end(), [&](const auto& ha) {
                return std::any_of(hulls[j].begin(), hulls[j].end(),
                                   [&](const auto& hb) { return Overlaps(ha, hb); });
            });
            if (touching) {
                found.emplace_back(&a, &b);
            }
        }
    }
    return found;
}

void Physics::ReportNewContacts() {
    std::vector<Contact> now = FindContacts();
    std::vector<std::pair<WeakRef<Collider>, WeakRef<Collider>>> entered;
    for (const Contact& contact : now) {
        if (std::find(contacts_.begin(), contacts_.end(), contact) == contacts_.end()) {
            entered.emplace_back(contact.first, contact.second);
        }
    }
    // Stored before the listeners run: when one of them disables a collider, Unregister erases its
    // pairs from this new list, and they are reported again on its return.
    contacts_ = std::move(now);
    // Listeners may move, disable or destroy colliders; each report checks both are still in play.
    for (const auto& [first, second] : entered) {
        // Both references are read again for each direction, since the first report may have
        // hidden or destroyed either collider.
        for (bool forward : {true, false}) {
            Collider* receiver = forward ? first.Get() : second.Get();
            Collider* other = forward ? second.Get() : first.Get();
            if (receiver != nullptr && other != nullptr && receiver->isActiveAndEnabled() &&
                other->isActiveAndEnabled()) {
                Notify(*receiver, *other);
            }
        }
    }
}

}  // namespace pawpair::engine
