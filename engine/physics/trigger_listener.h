#pragma once

namespace pawpair::engine {

class Collider;

// Implemented by a component that wants to hear when a trigger on its object starts touching
// another collider, or another object's trigger starts touching a collider on its object:
//     class Pet : public Component, public TriggerListener { ... };
// Contacts are found only where at least one of the two objects has a Rigidbody.
class TriggerListener {
  public:
    virtual ~TriggerListener() = default;
    // Once per contact, in the frame it begins; `other` is the collider of the other object.
    virtual void OnTriggerEnter(Collider& other) = 0;
};

}  // namespace pawpair::engine
