#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/resources/resources.h"
#include "game/framework/pool/spawn_listener.h"

namespace pawpair::engine {
class World;
}

namespace pawpair::framework {

// How a pool tells a clone's SpawnListener components that it was handed out or taken back.
enum class NotificationType : int32_t {
    None = 0,
    SendMessage = 1,       // the components on the clone's own object
    BroadcastMessage = 2,  // those and the components of all its descendants
};

// A clone to take back once `Life` seconds of game time have run out.
struct DelayedDestruction {
    engine::WeakRef<engine::GameObject> Clone;
    float Life = 0;
};

// Recycles the clones of one template: hands out an inactive clone from its cache, or makes a new
// one while under `capacity`, and takes clones back at once or after a delay, deactivated under
// its own object. One pool per template path lives in its world's registry, on its own object
// named "<path> Pool"; the static operations use the current world's. Clones move spawned -> cache
// -> spawned; the pool never destroys one, they go with the pool's object (cached ones) or with
// their parent. Main thread only.
class SimplePool : public engine::Component {
  public:
    // The registered pool of the path, or a new one holding `preload` clones ready, kept across
    // scene loads when `persistent`; for a registered path the other arguments are ignored. Null,
    // with an error, when there is no template at the path.
    static SimplePool* GetPool(std::string_view templatePath, int32_t preload, bool persistent);
    // Unregisters the path's pool and destroys its object with the clones cached under it.
    static void DestroyPool(std::string_view templatePath);
    static engine::GameObject* Spawn(std::string_view templatePath);
    static engine::GameObject* Spawn(std::string_view templatePath, engine::Vector3 position,
                                     engine::Quaternion rotation, engine::GameObject* parent);
    // Gives the clone back to the pool that handed it out; an empty reference is ignored.
    static void Despawn(const engine::WeakRef<engine::GameObject>& clone, float delay = 0);

    int32_t Total() const { return total_; }
    int32_t Cached() const { return static_cast<int32_t>(cache_.size()); }
    bool HasSpawned(const engine::GameObject& clone) const;

    // A clone at the local `position` and `rotation` under `parent` (a root of its scene when
    // null); null when the capacity is used up.
    engine::GameObject* FastSpawn(engine::Vector3 position, engine::Quaternion rotation,
                                  engine::GameObject* parent);
    // Takes the clone back now, or after `delay` seconds; a clone already waiting keeps its first
    // delay. Taking a clone back now also drops its pending delayed take-back.
    void FastDespawn(const engine::WeakRef<engine::GameObject>& clone, float delay);
    // Makes one clone straight into the cache.
    void FastPreload();
    // Makes clones into the cache until Total reaches `preload`.
    void UpdatePreload();

    // Set by GetPool, or by whoever builds a pool by hand.
    const engine::Template* prefab = nullptr;
    std::string templatePath;
    int32_t preload = 0;
    int32_t capacity = 0;  // most clones ever made; 0 or less: no limit
    NotificationType notification = NotificationType::SendMessage;

  protected:
    void Update() override;
    void OnDestroy() override;

  private:
    // The pools of one world by template path: a world service, so that no world finds another's.
    struct Registry {
        explicit Registry(engine::World&) {}
        std::map<std::string, engine::WeakRef<SimplePool>, std::less<>> pools;
    };
    static Registry& AllPools();

    // A new clone, counted and named "<template name> <total>", detached.
    std::unique_ptr<engine::GameObject> MakeClone(engine::Vector3 position,
                                                  engine::Quaternion rotation);
    void TakeBackNow(engine::GameObject& clone);
    void Notify(engine::GameObject& clone, void (SpawnListener::*message)());
    bool IsPending(const engine::GameObject& clone) const;

    std::vector<engine::WeakRef<engine::GameObject>> cache_;  // used from the end
    std::vector<engine::WeakRef<engine::GameObject>> spawned_;
    // Kept by value: a record's storage is reused by the next one, no allocation per take-back.
    std::vector<DelayedDestruction> delayedDestructions_;
    int32_t total_ = 0;
    // Where GetPool registered this pool; the world's services outlive its scenes.
    Registry* registry_ = nullptr;
};

}  // namespace pawpair::framework
