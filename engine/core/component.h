#pragma once

#include <cstdint>
#include <string>

#include "engine/core/object.h"

namespace pawpair::engine {

class GameObject;
class Transform;
class World;

// A behaviour attached to a GameObject. The engine calls the lifecycle hooks below in the order
// written down in engine/core/README.md; a component never calls them itself. Fields that a
// template or scene builder sets are in place before Awake, because a tree under construction is
// not yet in a loaded scene.
class Component : public Object {
  public:
    ~Component() override = default;

    GameObject& gameObject() const { return *gameObject_; }
    // Its object's world; null while the object is detached.
    World* world() const override;
    Transform& transform() const;
    const std::string& name() const;

    bool enabled() const { return enabled_; }
    // Disabling stops Update and LateUpdate and calls OnDisable; enabling calls OnEnable again.
    void SetEnabled(bool enabled);
    // Enabled, on an object active in a loaded scene, and has received OnEnable.
    bool isActiveAndEnabled() const { return live_; }

    template <class T>
    T* GetComponent() const;

  protected:
    Component() = default;

    // Once, when the object is first active in a loaded scene (even while this is disabled).
    virtual void Awake() {}
    virtual void OnEnable() {}
    // Once, in the first frame update after OnEnable, before this component's first Update.
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    // Once, when destroyed, and only if Awake ran.
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool paused) { (void)paused; }
    virtual void OnApplicationQuit() {}

  private:
    friend class GameObject;
    friend class Lifecycle;

    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool live_ = false;
    bool started_ = false;
    bool destroyed_ = false;
    // Index in the lifecycle's list of live components; meaningful only while live_.
    uint32_t frameSlot_ = 0;
};

}  // namespace pawpair::engine

// Component::GetComponent is defined with GameObject, which it needs whole; including it here
// means no user of this header can call it without the definition in sight.
#include "engine/core/game_object.h"  // IWYU pragma: export
