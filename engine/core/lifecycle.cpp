/*
 * Turns changes in activation, enabling and destruction into component callbacks, and walks the
 * live components for Update, LateUpdate and application notices. State changes pass through
 * Reconcile, which compares a component's flags with its owner's and calls Enable or Disable;
 * those two maintain live_, which the walks read by index. Destruction is queued, and
 * ProcessDestruction later moves what it tears down into graveyard_, so pointers held during
 * callbacks stay valid until that is cleared. Flags change before the callback they belong to,
 * because a callback may re-enter these methods.
 */
#include "engine/core/lifecycle.h"

#include <algorithm>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/picture_revision.h"
#include "engine/core/scene.h"

namespace pawpair::engine {

Lifecycle::Lifecycle(std::function<void()> settle) : settle_{std::move(settle)} {}

Lifecycle::~Lifecycle() = default;

Lifecycle::CallbackScope::~CallbackScope() {
    // Scopes nest: a Reconcile inside DeliverActivation takes the depth from 2 to 1 and leaves
    // settle_ to the outer scope. The depth is already 0 when settle_ runs, so inCallbacks() reads
    // false at that point.
    if (--lifecycle_.inCallbacks_ == 0 && lifecycle_.settle_) {
        lifecycle_.settle_();
    }
}

void Lifecycle::Reconcile(Component& component) {
    CallbackScope scope{*this};
    GameObject& owner = *component.gameObject_;
    if (component.destroyed_ || !owner.activeInHierarchy_) {
        if (component.live_) {
            Disable(component);
        }
        return;
    }
    // Awake depends on the owner being active, not on enabled_, so a disabled component on an
    // active object still awakes. Setting awoken_ first keeps a Reconcile made from inside Awake
    // from calling it again.
    if (!component.awoken_) {
        component.awoken_ = true;
        component.Awake();
    }
    // Awake may have changed the state; read it again.
    bool wanted = component.enabled_ && !component.destroyed_ && owner.activeInHierarchy_;
    if (wanted && !component.live_) {
        Enable(component);
    } else if (!wanted && component.live_) {
        Disable(component);
    }
}

void Lifecycle::DeliverActivation(const std::vector<GameObject*>& changed, bool nowActive) {
    CallbackScope scope{*this};
    // Snapshot first: callbacks may add components or objects, which get their own calls.
    std::vector<Component*> components;
    for (GameObject* object : changed) {
        for (const auto& component : object->components_) {
            components.push_back(component.get());
        }
    }
    if (nowActive) {
        for (Component* component : components) {
            Reconcile(*component);
        }
    } else {
        for (auto it = components.rbegin(); it != components.rend(); ++it) {
            Reconcile(**it);
        }
    }
}

void Lifecycle::Destroy(GameObject& object) {
    if (object.destroyPending_ || object.destroyed_) {
        return;
    }
    object.destroyPending_ = true;
    destroyQueue_.push_back({&object, {}});
}

void Lifecycle::Destroy(Component& component) {
    // A component has no pending flag, so it can be queued twice; the second entry then meets the
    // destroyed_ check in TearDown or an empty WeakRef.
    if (!component.destroyed_) {
        destroyQueue_.push_back({{}, &component});
    }
}

size_t Lifecycle::liveComponentCount() const {
    return static_cast<size_t>(
        std::count_if(live_.begin(), live_.end(), [](const Component* c) { return c != nullptr; }));
}

void Lifecycle::RunUpdate() {
    RunStarts();
    WalkLive(&Component::Update);
}

void Lifecycle::RunLateUpdate() {
    WalkLive(&Component::LateUpdate);
}

void Lifecycle::NotifyApplicationPause(bool paused) {
    ForEachLive([paused](Component& component) { component.OnApplicationPause(paused); });
}

void Lifecycle::NotifyApplicationQuit() {
    ForEachLive([](Component& component) { component.OnApplicationQuit(); });
}

void Lifecycle::RunStarts() {
    // Components enabled by a Start also start before this frame's Update walk.
    while (!pendingStart_.empty()) {
        std::vector<WeakRef<Component>> batch;
        batch.swap(pendingStart_);
        for (const auto& entry : batch) {
            Component* component = entry.Get();
            // A component disabled before its turn is dropped here and queued again by its next
            // Enable. One switched off and on again has two entries, and started_ lets just one
            // through.
            if (component != nullptr && component->live_ && !component->started_) {
                component->started_ = true;
                component->Start();
            }
        }
    }
}

template <class Call>
void Lifecycle::ForEachLive(Call&& call) {
    // Components enabled during the walk join after it; those disabled leave a gap that is closed
    // once no walk is running.
    CallbackScope scope{*this};
    ++walking_;
    // The count is fixed up front and slots are read by index, since an Enable may reallocate
    // live_. With [A, B, C], if A's callback disables B and enables D, the list becomes [A, null,
    // C, D]; the walk visits A and C, and compaction leaves [A, C, D].
    size_t count = live_.size();
    for (size_t i = 0; i < count; ++i) {
        if (Component* component = live_[i]) {
            call(*component);
        }
    }
    --walking_;
    CompactLive();
}

void Lifecycle::WalkLive(void (Component::*hook)()) {
    ForEachLive([hook](Component& component) {
        // A component enabled during the Update walk is live but not started, so LateUpdate passes
        // it over until a later RunUpdate has called its Start.
        if (component.started_) {
            (component.*hook)();
        }
    });
}

void Lifecycle::CompactLive() {
    if (walking_ > 0 || !liveHasGaps_) {
        return;
    }
    // Erasing keeps enable order but shifts entries, so each frameSlot_ is renumbered; Disable
    // would otherwise clear another component's slot.
    std::erase(live_, nullptr);
    for (size_t i = 0; i < live_.size(); ++i) {
        live_[i]->frameSlot_ = static_cast<uint32_t>(i);
    }
    liveHasGaps_ = false;
}

void Lifecycle::Enable(Component& component) {
    component.live_ = true;
    component.frameSlot_ = static_cast<uint32_t>(live_.size());
    live_.push_back(&component);
    if (!component.started_) {
        pendingStart_.emplace_back(&component);
    }
    component.OnEnable();
}

void Lifecycle::Disable(Component& component) {
    component.live_ = false;
    // The slot is cleared rather than erased, because a running walk relies on the positions of
    // the entries behind it.
    live_[component.frameSlot_] = nullptr;
    liveHasGaps_ = true;
    component.OnDisable();
}

void Lifecycle::ProcessDestruction() {
    // Teardown callbacks may destroy more; those go in the same frame.
    while (!destroyQueue_.empty()) {
        std::vector<PendingDestroy> batch;
        // Teardown callbacks can append to destroyQueue_, which must not grow while it is being
        // iterated.
        batch.swap(destroyQueue_);
        for (const auto& entry : batch) {
            if (GameObject* object = entry.object.Get()) {
                TearDown(*object);
            } else if (Component* component = entry.component.Get()) {
                TearDown(*component);
            }
        }
    }
    graveyard_.clear();
}

void Lifecycle::ActivateRoots(const Scene& scene) {
    CallbackScope scope{*this};
    // A root's Awake may move it to the persistent scene (DontDestroyOnLoad) or add roots, so walk
    // a snapshot: an index into the live list would skip the root after one that moved away.
    std::vector<WeakRef<GameObject>> roots;
    roots.reserve(scene.rootCount());
    for (size_t i = 0; i < scene.rootCount(); ++i) {
        roots.emplace_back(&scene.GetRoot(i));
    }
    for (const WeakRef<GameObject>& root : roots) {
        if (GameObject* object = root.Get(); object != nullptr && !object->isDestroying()) {
            object->RefreshActivation();
        }
    }
}

void Lifecycle::TearDownRoots(const Scene& scene) {
    // Teardown callbacks may add roots to the unloaded scene (they stay inert) or move others
    // away, so the index is clamped to what is left.
    for (size_t i = scene.rootCount(); i > 0; i = std::min(i - 1, scene.rootCount())) {
        // With four roots, index 3 goes first; if its callbacks leave a single root, i becomes
        // min(3, 1) = 1 and index 0 is next.
        TearDown(scene.GetRoot(i - 1));
    }
    graveyard_.clear();
}

void Lifecycle::TearDown(GameObject& object) {
    if (object.destroyed_) {
        return;
    }
    CallbackScope scope{*this};
    std::vector<GameObject*> tree;
    object.VisitTree([&](GameObject& node) { tree.push_back(&node); });
    std::vector<Component*> components;
    for (GameObject* node : tree) {
        // The whole tree is marked before the first callback, so a callback in one node already
        // sees the others as destroyed and inactive, and a nested TearDown of a node returns at
        // once.
        node->destroyed_ = true;
        if (node->activeInHierarchy_) {
            node->activeInHierarchy_ = false;
            node->deactivationCount_ += 1;
        }
        for (const auto& component : node->components_) {
            components.push_back(component.get());
        }
    }
    for (auto it = components.rbegin(); it != components.rend(); ++it) {
        // With its owner inactive, each live component gets OnDisable here; the whole tree is
        // disabled before the first OnDestroy below.
        Reconcile(**it);
    }
    for (auto it = components.rbegin(); it != components.rend(); ++it) {
        Component& component = **it;
        // OnDestroy pairs with Awake: a component that never awoke gets neither.
        bool awoken = component.awoken_ && !component.destroyed_;
        component.destroyed_ = true;
        if (awoken) {
            component.OnDestroy();
        }
    }
    if (std::unique_ptr<GameObject> owned = object.Detach()) {
        graveyard_.push_back(std::move(owned));
    }
}

void Lifecycle::TearDown(Component& component) {
    if (component.destroyed_) {
        return;
    }
    CallbackScope scope{*this};
    // Set before Reconcile, which then takes its disabling branch even though the owner may still
    // be active.
    component.destroyed_ = true;
    Reconcile(component);
    if (component.awoken_) {
        component.OnDestroy();
    }
    auto& siblings = component.gameObject_->components_;
    // Looked up after the callbacks, since they may have added components and moved the list's
    // storage.
    auto found = std::find_if(siblings.begin(), siblings.end(),
                              [&](const auto& candidate) { return candidate.get() == &component; });
    graveyard_.push_back(std::move(*found));
    siblings.erase(found);
    PictureRevision::Bump();
}

}  // namespace pawpair::engine
