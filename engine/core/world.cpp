#include "engine/core/world.h"

#include <algorithm>
#include <cassert>

#include "engine/core/build_info.h"
#include "engine/core/log.h"
#include "engine/core/main_thread.h"

namespace pawpair::engine {
namespace {

World* currentWorld = nullptr;

}  // namespace

World::World()
    : previous_{currentWorld},
      activeScene_{std::make_unique<Scene>("Untitled")},
      persistentScene_{std::make_unique<Scene>("DontDestroyOnLoad")} {
    application_.version = std::string{AppVersion()};
    application_.identifier = std::string{AppIdentifier()};
    activeScene_->world_ = this;
    persistentScene_->world_ = this;
    currentWorld = this;
    AddSystem(FramePhase::Update, [this] {
        RunStarts();
        WalkLive(&Component::Update);
    });
    AddSystem(FramePhase::LateUpdate, [this] { WalkLive(&Component::LateUpdate); });
    AddSystem(FramePhase::MainThread, [] { MainThreadDispatcher::RunPending(); });
    AddSystem(FramePhase::Destruction, [this] { ProcessDestruction(); });
}

World::~World() {
    stepping_ = true;  // scene requests made by teardown callbacks are dropped with the world
    TearDownScene(std::move(activeScene_));
    TearDownScene(std::move(persistentScene_));
    while (!services_.empty()) {
        services_.pop_back();
    }
    currentWorld = previous_;
}

World& World::Current() {
    assert(currentWorld != nullptr && "no World exists");
    return *currentWorld;
}

World* World::TryCurrent() {
    return currentWorld;
}

void World::Step(float unscaledDeltaSeconds) {
    stepping_ = true;
    clock_.frameCount += 1;
    clock_.unscaledDeltaTime = unscaledDeltaSeconds;
    clock_.deltaTime = unscaledDeltaSeconds * clock_.timeScale;
    clock_.unscaledTime += unscaledDeltaSeconds;
    clock_.time += clock_.deltaTime;
    for (size_t phase = 0; phase < kFramePhaseCount; ++phase) {
        RunPhase(static_cast<FramePhase>(phase));
    }
    ApplyPendingScenes();
    for (auto& phase : systems_) {
        std::erase_if(phase, [](const auto& system) { return system->removed; });
    }
    stepping_ = false;
}

void World::SetTimeScale(float scale) {
    clock_.timeScale = std::max(scale, 0.0f);
}

GameObject& World::CreateObject(std::string name) {
    return activeScene_->CreateRoot(std::move(name));
}

void World::LoadScene(std::unique_ptr<Scene> scene, std::function<void()> onLoaded) {
    PendingScene pending{std::move(scene), std::move(onLoaded)};
    if (stepping_ || inCallbacks_ > 0) {
        pendingScenes_.push_back(std::move(pending));
    } else {
        ApplyScene(std::move(pending));
    }
}

void World::DontDestroyOnLoad(GameObject& object) {
    GameObject& top = object.root();
    Scene* home = top.scene_;
    if (home == nullptr || home == persistentScene_.get() || top.destroyed_) {
        return;
    }
    persistentScene_->AddRoot(home->TakeRoot(top));
}

void World::Destroy(GameObject& object) {
    if (object.destroyPending_ || object.destroyed_) {
        return;
    }
    object.destroyPending_ = true;
    destroyQueue_.push_back({&object, {}});
}

void World::Destroy(Component& component) {
    if (!component.destroyed_) {
        destroyQueue_.push_back({{}, &component});
    }
}

World::SystemId World::AddSystem(FramePhase phase, std::function<void()> run) {
    SystemId id = nextSystemId_++;
    systems_[static_cast<size_t>(phase)].push_back(
        std::make_unique<System>(System{id, std::move(run)}));
    return id;
}

void World::RemoveSystem(SystemId id) {
    for (auto& phase : systems_) {
        for (auto& system : phase) {
            if (system->id == id) {
                system->removed = true;
            }
        }
    }
}

void World::RunPhase(FramePhase phase) {
    auto& systems = systems_[static_cast<size_t>(phase)];
    // Index loop: a system may add systems to its own phase; they run from this frame on.
    for (size_t i = 0; i < systems.size(); ++i) {
        System& system = *systems[i];
        if (!system.removed) {
            system.run();
        }
    }
}

void World::RunStarts() {
    // Components enabled by a Start also start before this frame's Update walk.
    while (!pendingStart_.empty()) {
        std::vector<WeakRef<Component>> batch;
        batch.swap(pendingStart_);
        for (const auto& entry : batch) {
            Component* component = entry.Get();
            if (component != nullptr && component->live_ && !component->started_) {
                component->started_ = true;
                component->Start();
            }
        }
    }
}

World::CallbackScope::~CallbackScope() {
    if (--world_.inCallbacks_ == 0 && !world_.stepping_) {
        world_.ApplyPendingScenes();
    }
}

template <class Call>
void World::ForEachLive(Call&& call) {
    // Components enabled during the walk join after it; those disabled leave a gap that is closed
    // once no walk is running.
    CallbackScope scope{*this};
    ++walking_;
    size_t count = live_.size();
    for (size_t i = 0; i < count; ++i) {
        if (Component* component = live_[i]) {
            call(*component);
        }
    }
    --walking_;
    CompactLive();
}

void World::WalkLive(void (Component::*hook)()) {
    ForEachLive([hook](Component& component) {
        if (component.started_) {
            (component.*hook)();
        }
    });
}

void World::CompactLive() {
    if (walking_ > 0 || !liveHasGaps_) {
        return;
    }
    std::erase(live_, nullptr);
    for (size_t i = 0; i < live_.size(); ++i) {
        live_[i]->frameSlot_ = static_cast<uint32_t>(i);
    }
    liveHasGaps_ = false;
}

void World::NotifyApplicationPause(bool paused) {
    application_.paused = paused;
    ForEachLive([paused](Component& component) { component.OnApplicationPause(paused); });
}

void World::NotifyApplicationQuit() {
    ForEachLive([](Component& component) { component.OnApplicationQuit(); });
}

size_t World::liveComponentCount() const {
    return static_cast<size_t>(
        std::count_if(live_.begin(), live_.end(), [](const Component* c) { return c != nullptr; }));
}

void World::Reconcile(Component& component) {
    CallbackScope scope{*this};
    GameObject& owner = *component.gameObject_;
    if (component.destroyed_ || !owner.activeInHierarchy_) {
        if (component.live_) {
            Disable(component);
        }
        return;
    }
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

void World::Enable(Component& component) {
    component.live_ = true;
    component.frameSlot_ = static_cast<uint32_t>(live_.size());
    live_.push_back(&component);
    if (!component.started_) {
        pendingStart_.emplace_back(&component);
    }
    component.OnEnable();
}

void World::Disable(Component& component) {
    component.live_ = false;
    live_[component.frameSlot_] = nullptr;
    liveHasGaps_ = true;
    component.OnDisable();
}

void World::DeliverActivation(const std::vector<GameObject*>& changed, bool nowActive) {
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

void World::ProcessDestruction() {
    // Teardown callbacks may destroy more; those go in the same frame.
    while (!destroyQueue_.empty()) {
        std::vector<PendingDestroy> batch;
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

void World::TearDown(GameObject& object) {
    if (object.destroyed_) {
        return;
    }
    CallbackScope scope{*this};
    std::vector<GameObject*> tree;
    object.VisitTree([&](GameObject& node) { tree.push_back(&node); });
    std::vector<Component*> components;
    for (GameObject* node : tree) {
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
        Reconcile(**it);
    }
    for (auto it = components.rbegin(); it != components.rend(); ++it) {
        Component& component = **it;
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

void World::TearDown(Component& component) {
    if (component.destroyed_) {
        return;
    }
    CallbackScope scope{*this};
    component.destroyed_ = true;
    Reconcile(component);
    if (component.awoken_) {
        component.OnDestroy();
    }
    auto& siblings = component.gameObject_->components_;
    auto found = std::find_if(siblings.begin(), siblings.end(),
                              [&](const auto& candidate) { return candidate.get() == &component; });
    graveyard_.push_back(std::move(*found));
    siblings.erase(found);
}

void World::TearDownScene(std::unique_ptr<Scene> scene) {
    // Unloaded first, so objects that teardown callbacks put in it stay inert.
    scene->world_ = nullptr;
    for (size_t i = scene->roots_.size(); i > 0; --i) {
        TearDown(*scene->roots_[i - 1]);
    }
    graveyard_.clear();
}

void World::ApplyScene(PendingScene pending) {
    CallbackScope scope{*this};
    TearDownScene(std::exchange(activeScene_, std::move(pending.scene)));
    activeScene_->world_ = this;
    // A root's Awake may move it to the persistent scene (DontDestroyOnLoad) or add roots, so walk
    // a snapshot: an index into the live list would skip the root after one that moved away.
    std::vector<WeakRef<GameObject>> roots;
    roots.reserve(activeScene_->roots_.size());
    for (const auto& root : activeScene_->roots_) {
        roots.emplace_back(root.get());
    }
    for (const WeakRef<GameObject>& root : roots) {
        if (GameObject* object = root.Get(); object != nullptr && !object->isDestroying()) {
            object->RefreshActivation();
        }
    }
    if (pending.onLoaded) {
        pending.onLoaded();
    }
}

void World::ApplyPendingScenes() {
    while (!pendingScenes_.empty()) {
        PendingScene next = std::move(pendingScenes_.front());
        pendingScenes_.erase(pendingScenes_.begin());
        ApplyScene(std::move(next));
    }
}

void Destroy(GameObject& object) {
    World::Current().Destroy(object);
}
void Destroy(Component& component) {
    World::Current().Destroy(component);
}
void DontDestroyOnLoad(GameObject& object) {
    World::Current().DontDestroyOnLoad(object);
}

}  // namespace pawpair::engine
