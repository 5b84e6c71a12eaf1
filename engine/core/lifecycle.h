#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/object.h"

namespace pawpair::engine {

class Component;
class GameObject;
class Scene;

// The lifecycle of one world's objects: which components are live (active and enabled) and in
// which order, which still wait for Start, and the deferred destruction. It delivers the calls in
// the order written down in engine/core/README.md.
//
// Objects and components report their changes through the public operations; the owning World
// drives the rest (the frame's walks, application notifications, scene loads and teardown).
class Lifecycle {
  public:
    // `settle` runs each time the outermost stretch of component callbacks ends.
    explicit Lifecycle(std::function<void()> settle);
    ~Lifecycle();
    Lifecycle(const Lifecycle&) = delete;
    Lifecycle& operator=(const Lifecycle&) = delete;

    // Brings a component's callbacks in line with its state: Awake, OnEnable or OnDisable as due.
    void Reconcile(Component& component);
    // `changed` became active (or stopped being active) in the hierarchy, parents first; their
    // components get Awake/OnEnable in that order, or OnDisable in the reverse one.
    void DeliverActivation(const std::vector<GameObject*>& changed, bool nowActive);
    // Deferred to the Destruction phase (see World::Destroy).
    void Destroy(GameObject& object);
    void Destroy(Component& component);

    size_t liveComponentCount() const;
    // Inside a component callback (or a walk over components).
    bool inCallbacks() const { return inCallbacks_ > 0; }

  private:
    friend class World;

    // Marks a stretch in which components' callbacks run; the outermost one settles on its end.
    class CallbackScope {
      public:
        explicit CallbackScope(Lifecycle& lifecycle) : lifecycle_{lifecycle} {
            ++lifecycle_.inCallbacks_;
        }
        ~CallbackScope();
        CallbackScope(const CallbackScope&) = delete;
        CallbackScope& operator=(const CallbackScope&) = delete;

      private:
        Lifecycle& lifecycle_;
    };
    struct PendingDestroy {
        WeakRef<GameObject> object;
        WeakRef<Component> component;
    };

    // Start for the newcomers, then Update on every started live component.
    void RunUpdate();
    void RunLateUpdate();
    void NotifyApplicationPause(bool paused);
    void NotifyApplicationQuit();
    void ProcessDestruction();
    // The roots of a scene that has just been loaded become active.
    void ActivateRoots(const Scene& scene);
    // Every root of an unloaded scene, last root first, as by Destroy, and frees them.
    void TearDownRoots(const Scene& scene);

    void RunStarts();
    void WalkLive(void (Component::*hook)());
    template <class Call>
    void ForEachLive(Call&& call);
    void CompactLive();
    void Enable(Component& component);
    void Disable(Component& component);
    void TearDown(GameObject& object);
    void TearDown(Component& component);

    std::function<void()> settle_;
    std::vector<Component*> live_;  // live components in enable order; null marks a gap
    bool liveHasGaps_ = false;
    int walking_ = 0;
    int inCallbacks_ = 0;
    std::vector<WeakRef<Component>> pendingStart_;
    std::vector<PendingDestroy> destroyQueue_;
    // Torn-down objects and components, freed once the teardown that removed them is over.
    std::vector<std::unique_ptr<Object>> graveyard_;
};

}  // namespace pawpair::engine
