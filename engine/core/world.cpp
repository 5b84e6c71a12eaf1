/*
 * Runs a world: a step advances the clock, runs the systems phase by phase, and then swaps in the
 * scenes asked for meanwhile. Scene loads, system removals and pauses can be requested from inside
 * callbacks, so loads are queued and removals only marked until nothing is iterating. Live worlds
 * form a linked list whose newest member serves as the current one.
 */
#include "engine/core/world.h"

#include <algorithm>
#include <cassert>

#include "engine/core/build_info.h"
#include "engine/core/log.h"

namespace pawpair::engine {
namespace {

// The newest live world; each world links to the one made before it that is still alive. Worlds
// are made, run and destroyed on one thread.
World* newestWorld = nullptr;

}  // namespace

World::World()
    : older_{newestWorld},
      lifecycle_{[this] {
          // Scene loads asked for between frames wait for the outermost callback to end.
          if (!stepping_) {
              ApplyPendingScenes();
          }
      }},
      mainThread_{std::make_shared<MainThreadQueue>()},
      activeScene_{std::make_unique<Scene>("Untitled")},
      persistentScene_{std::make_unique<Scene>("DontDestroyOnLoad")} {
    if (older_ != nullptr) {
        older_->newer_ = this;
    }
    newestWorld = this;
    application_.version = std::string{AppVersion()};
    application_.identifier = std::string{AppIdentifier()};
    activeScene_->Load(*this);
    persistentScene_->Load(*this);
    AddSystem(FramePhase::Update, [this] { lifecycle_.RunUpdate(); });
    AddSystem(FramePhase::LateUpdate, [this] { lifecycle_.RunLateUpdate(); });
    AddSystem(FramePhase::MainThread, [this] { mainThread_->RunDue(); });
    AddSystem(FramePhase::Destruction, [this] { lifecycle_.ProcessDestruction(); });
}

// Both scenes go before the services, so teardown callbacks can still reach them.
World::~World() {
    // Nothing queued for this world may run in another; threads still holding a handle to the
    // queue find it closed.
    mainThread_->Close();
    stepping_ = true;  // scene requests made by teardown callbacks are dropped with the world
    TearDownScene(std::move(activeScene_));
    TearDownScene(std::move(persistentScene_));
    while (!services_.empty()) {
        // Newest first, so a service is gone before those that were added ahead of it.
        services_.pop_back();
    }
    if (older_ != nullptr) {
        // Worlds may end in any order: with A, B and C alive, ending B links C to A, and ending C
        // makes B the newest.
        older_->newer_ = newer_;
    }
    if (newer_ != nullptr) {
        newer_->older_ = older_;
    } else {
        newestWorld = older_;
    }
}

World& World::Current() {
    assert(newestWorld != nullptr && "no World exists");
    return *newestWorld;
}

World* World::TryCurrent() {
    return newestWorld;
}

void World::Step(float unscaledDeltaSeconds) {
    stepping_ = true;
    clock_.frameCount += 1;
    clock_.unscaledDeltaTime = unscaledDeltaSeconds;
    // A step of 0.02 s at scale 0.5 adds 0.01 s of game time, and none while paused; unscaled time
    // advances either way.
    clock_.deltaTime = application_.paused ? 0.0f : unscaledDeltaSeconds * clock_.timeScale;
    clock_.unscaledTime += unscaledDeltaSeconds;
    clock_.time += clock_.deltaTime;
    // Queued work follows unscaled time, so neither a pause nor the time scale holds it back.
    mainThread_->SetTime(clock_.unscaledTime);
    for (size_t phase = 0; phase < kFramePhaseCount; ++phase) {
        RunPhase(static_cast<FramePhase>(phase));
    }
    // Runs while stepping_ is still set, so a load requested by a scene being applied joins the
    // queue that this call is emptying.
    ApplyPendingScenes();
    for (auto& phase : systems_) {
        // Marked systems are freed only here, when no phase is being walked and none of them can
        // be running.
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

// Applies the scene at once only outside steps and callbacks; otherwise it waits for the end of
// the step or of the outermost callback.
void World::LoadScene(std::unique_ptr<Scene> scene, std::function<void()> onLoaded) {
    PendingScene pending{std::move(scene), std::move(onLoaded)};
    if (stepping_ || lifecycle_.inCallbacks()) {
        pendingScenes_.push_back(std::move(pending));
    } else {
        ApplyScene(std::move(pending));
    }
}

void World::DontDestroyOnLoad(GameObject& object) {
    // Scenes own only roots, so the whole tree around the object moves with it.
    GameObject& top = object.root();
    Scene* home = top.scene();
    if (home == nullptr || home->world() != this || home == persistentScene_.get() ||
        top.isDestroying()) {
        return;
    }
    // ApplyScene replaces only the active scene, so the tree now lives until the world ends.
    persistentScene_->AddRoot(home->TakeRoot(top));
}

void World::Destroy(GameObject& object) {
    // An object in another world is destroyed by that world's lifecycle; a detached one falls to
    // this world.
    World* own = object.world();
    (own != nullptr ? own->lifecycle_ : lifecycle_).Destroy(object);
}

void World::Destroy(Component& component) {
    World* own = component.world();
    (own != nullptr ? own->lifecycle_ : lifecycle_).Destroy(component);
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
                // Only marked, since the system may be the one running now; RunPhase skips it from
                // here on.
                system->removed = true;
            }
        }
    }
}

void World::RunPhase(FramePhase phase) {
    auto& systems = systems_[static_cast<size_t>(phase)];
    // Index loop: a system may add systems to its own phase; they run from this frame on.
    for (size_t i = 0; i < systems.size(); ++i) {
        // Systems are held by pointer, so this reference survives the vector growing while the
        // system runs.
        System& system = *systems[i];
        if (!system.removed) {
            system.run();
        }
    }
}

void World::HoldPause(PauseHolder holder, bool held) {
    // One bit per holder: with holders 0 and 1 the mask is 3, and releasing 0 leaves 2, still
    // paused.
    const auto bit = static_cast<uint8_t>(1u << static_cast<unsigned>(holder));
    pauseHolders_ = held ? static_cast<uint8_t>(pauseHolders_ | bit)
                         : static_cast<uint8_t>(pauseHolders_ & ~bit);
    const bool paused = pauseHolders_ != 0;
    // Only the first hold and the last release change the state and notify.
    if (paused != application_.paused) {
        application_.paused = paused;
        lifecycle_.NotifyApplicationPause(paused);
    }
}

void World::NotifyApplicationQuit() {
    lifecycle_.NotifyApplicationQuit();
}

void World::TearDownScene(std::unique_ptr<Scene> scene) {
    // Unloaded first, so objects that teardown callbacks put in it stay inert.
    scene->Unload();
    lifecycle_.TearDownRoots(*scene);
}

void World::ApplyScene(PendingScene pending) {
    // Counts as a callback, so a load requested during the swap is queued instead of replacing the
    // scene halfway.
    Lifecycle::CallbackScope scope{lifecycle_};
    // The new scene is in place before the old one is torn down, so objects that teardown
    // callbacks create through CreateObject land in the new one and are activated with it.
    TearDownScene(std::exchange(activeScene_, std::move(pending.scene)));
    activeScene_->Load(*this);
    lifecycle_.ActivateRoots(*activeScene_);
    ++scenesLoaded_;
    if (pending.onLoaded) {
        pending.onLoaded();
    }
}

void World::ApplyPendingScenes() {
    while (!pendingScenes_.empty()) {
        // Taken off the queue before it is applied, since applying it may add more.
        PendingScene next = std::move(pendingScenes_.front());
        pendingScenes_.erase(pendingScenes_.begin());
        ApplyScene(std::move(next));
    }
}

World& WorldOf(const Object& object) {
    World* own = object.world();
    return own != nullptr ? *own : World::Current();
}

void Destroy(GameObject& object) {
    WorldOf(object).Destroy(object);
}
void Destroy(Component& component) {
    WorldOf(component).Destroy(component);
}
void DontDestroyOnLoad(GameObject& object) {
    WorldOf(object).DontDestroyOnLoad(object);
}

}  // namespace pawpair::engine
