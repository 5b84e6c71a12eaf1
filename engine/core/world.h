#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/core/lifecycle.h"
#include "engine/core/main_thread_queue.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"

namespace pawpair::engine {

// The parts of a frame, run in this order by World::Step. Modules register systems with the phase
// they belong to; systems of one phase run in the order they were added.
enum class FramePhase : uint8_t {
    Input,        // devices are read
    Update,       // Start for newcomers, then Update on every live component
    Routines,     // routines waiting for a frame, for seconds or for a condition resume
    Tweens,       // running tweens advance
    LateUpdate,   // LateUpdate on every live component
    MainThread,   // actions queued for the main thread run
    Render,       // the frame is drawn
    EndOfFrame,   // routines waiting for the end of the frame resume
    Destruction,  // deferred Destroy takes effect, then scene loads complete
};
inline constexpr size_t kFramePhaseCount = 9;

// Everything loaded and running: the active scene and the scene of objects that survive loads, the
// frame clock, the application state, frame systems, services, the main-thread queue, and the
// lifecycle of its objects (Lifecycle). Several worlds may exist at once, on one thread; the
// newest one still alive is current, and game code reaches it through the static facades. Engine
// operations on an object use the object's own world.
class World {
  public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // The newest world still alive; asserts that there is one.
    static World& Current();
    static World* TryCurrent();

    // Runs one frame of `unscaledDeltaSeconds` through every phase. While the application is
    // paused no game time passes: deltaTime is 0 and time stands still; unscaled time runs on.
    void Step(float unscaledDeltaSeconds);
    bool isStepping() const { return stepping_; }
    const FrameClock& clock() const { return clock_; }
    void SetTimeScale(float scale);
    ApplicationState& application() { return application_; }

    Scene& activeScene() { return *activeScene_; }
    // Scenes loaded since the world began: a count that tells every switch apart, where a new
    // scene may take the freed address of the one it replaced.
    uint64_t scenesLoaded() const { return scenesLoaded_; }
    // Holds the objects marked with DontDestroyOnLoad.
    Scene& persistentScene() { return *persistentScene_; }
    // A new root object in the active scene.
    GameObject& CreateObject(std::string name);
    // Replaces the active scene, tearing the old one down; objects that survive loads stay. Runs at
    // once between frames; during a frame it waits for the end of the frame's Destruction phase,
    // and inside a lifecycle callback for the end of the callbacks, so that no object is freed
    // under a running component. `onLoaded` runs once the scene is in.
    void LoadScene(std::unique_ptr<Scene> scene, std::function<void()> onLoaded = {});
    // Moves the root of the object's tree to the persistent scene; objects of another world or
    // of no scene are left alone.
    void DontDestroyOnLoad(GameObject& object);
    // Deferred: the object (with its subtree) or component is torn down and freed in this frame's
    // Destruction phase, or in the next frame's when called between frames. An object of another
    // world goes with that world's frame.
    void Destroy(GameObject& object);
    void Destroy(Component& component);

    // Components of type T in the active scene, then the persistent one, depth first; only on
    // objects active in the hierarchy unless asked.
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;

    using SystemId = uint32_t;
    SystemId AddSystem(FramePhase phase, std::function<void()> run);
    void RemoveSystem(SystemId id);

    // The world's single instance of T, made with T(World&) on first use. Services are destroyed
    // after the scenes, newest first.
    template <class T>
    T& Service();

    // Posts to this world's MainThread phase; the handle may be kept and used on any thread.
    MainThreadHandle mainThread() const { return MainThreadHandle{mainThread_}; }

    // Who holds the application paused: the platform (the app in the background, a window out of
    // focus or minimised) or a full-screen video. The application is paused while either holds it,
    // as a phone keeps an app paused behind an ad it shows, and components hear OnApplicationPause
    // when the first holder takes it and when the last lets go.
    enum class PauseHolder : uint8_t { Platform, Video };
    void HoldPause(PauseHolder holder, bool held);
    void NotifyApplicationQuit();

    // Components that are active and enabled.
    size_t liveComponentCount() const { return lifecycle_.liveComponentCount(); }
    // What the world's objects and components report their changes to.
    Lifecycle& lifecycle() { return lifecycle_; }

  private:
    struct System {
        SystemId id;
        std::function<void()> run;
        bool removed = false;
    };
    struct PendingScene {
        std::unique_ptr<Scene> scene;
        std::function<void()> onLoaded;
    };
    struct ServiceSlot {
        virtual ~ServiceSlot() = default;
    };
    template <class T>
    struct ServiceHolder final : ServiceSlot {
        explicit ServiceHolder(World& world) : value{world} {}
        T value;
    };

    void RunPhase(FramePhase phase);
    void TearDownScene(std::unique_ptr<Scene> scene);
    void ApplyScene(PendingScene pending);
    void ApplyPendingScenes();

    template <class T>
    static void Collect(const Scene& scene, bool includeInactive, std::vector<T*>& found,
                        bool firstOnly);

    // The registry of live worlds: a list from the oldest to the newest.
    World* older_ = nullptr;
    World* newer_ = nullptr;

    Lifecycle lifecycle_;
    FrameClock clock_;
    ApplicationState application_;
    uint8_t pauseHolders_ = 0;  // a bit per PauseHolder
    std::shared_ptr<MainThreadQueue> mainThread_;
    std::unique_ptr<Scene> activeScene_;
    std::unique_ptr<Scene> persistentScene_;
    std::vector<PendingScene> pendingScenes_;
    uint64_t scenesLoaded_ = 0;
    bool stepping_ = false;

    std::array<std::vector<std::unique_ptr<System>>, kFramePhaseCount> systems_;
    SystemId nextSystemId_ = 1;
    std::vector<std::pair<std::type_index, std::unique_ptr<ServiceSlot>>> services_;
};

// The world an object lives in; while it is detached (a template, a scene under construction),
// the current world, whose services it will use once placed.
World& WorldOf(const Object& object);

// Game code's operations: on the object's own world (Destroy, DontDestroyOnLoad), or on the
// current one (the searches).
void Destroy(GameObject& object);
void Destroy(Component& component);
void DontDestroyOnLoad(GameObject& object);
template <class T>
T* FindObjectOfType(bool includeInactive = false) {
    return World::Current().FindObjectOfType<T>(includeInactive);
}
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    return World::Current().FindObjectsOfType<T>(includeInactive);
}

template <class T>
void World::Collect(const Scene& scene, bool includeInactive, std::vector<T*>& found,
                    bool firstOnly) {
    for (size_t i = 0; i < scene.rootCount(); ++i) {
        std::vector<T*> inRoot = scene.GetRoot(i).GetComponentsInChildren<T>(includeInactive);
        if (firstOnly && !inRoot.empty()) {
            found.push_back(inRoot.front());
            return;
        }
        found.insert(found.end(), inRoot.begin(), inRoot.end());
    }
}

template <class T>
T* World::FindObjectOfType(bool includeInactive) const {
    std::vector<T*> found;
    Collect(*activeScene_, includeInactive, found, true);
    if (found.empty()) {
        Collect(*persistentScene_, includeInactive, found, true);
    }
    return found.empty() ? nullptr : found.front();
}

template <class T>
std::vector<T*> World::FindObjectsOfType(bool includeInactive) const {
    std::vector<T*> found;
    Collect(*activeScene_, includeInactive, found, false);
    Collect(*persistentScene_, includeInactive, found, false);
    return found;
}

template <class T>
T& World::Service() {
    for (auto& [type, slot] : services_) {
        if (type == std::type_index{typeid(T)}) {
            return static_cast<ServiceHolder<T>&>(*slot).value;
        }
    }
    auto holder = std::make_unique<ServiceHolder<T>>(*this);
    T& value = holder->value;
    services_.emplace_back(std::type_index{typeid(T)}, std::move(holder));
    return value;
}

}  // namespace pawpair::engine
