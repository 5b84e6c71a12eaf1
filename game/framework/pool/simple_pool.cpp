/*
 * Reuses clones of a template instead of building and destroying one for each use. A registry kept
 * as a service of the current world maps template paths to pools, and the static calls find or
 * make a pool through it. A clone moves between `spawned_`, while a caller has it, and `cache_`,
 * where it waits inactive under the pool's own object. Delayed returns are listed in
 * `delayedDestructions_`, which Update counts down before handing the clones to FastDespawn.
 */
#include "game/framework/pool/simple_pool.h"

#include <algorithm>
#include <utility>

#include "engine/core/time.h"
#include "engine/core/world.h"
#include "game/common/report.h"
#include "game/framework/pool/placed_instance.h"
#include "game/framework/singletons/dont_destroy.h"

namespace pawpair::framework {
namespace {

using engine::GameObject;
using engine::WeakRef;

// An object destroyed this frame is as good as gone: it is freed at the end of the frame.
bool Exists(const WeakRef<GameObject>& object) {
    return object && !object->isDestroying();
}

auto Holding(const GameObject& object) {
    // Matches by address and captures the object by reference, so the predicate must not outlive
    // the object it was made for.
    return [&object](const WeakRef<GameObject>& entry) { return entry.Get() == &object; };
}

auto Delaying(const GameObject& object) {
    return [&object](const DelayedDestruction& record) { return record.Clone.Get() == &object; };
}

}  // namespace

SimplePool::Registry& SimplePool::AllPools() {
    return engine::World::Current().Service<Registry>();
}

// Returns the live pool for the path if there is one; `preload` and `persistent` count only when
// the pool is made by this call. Null when the template cannot be loaded.
SimplePool* SimplePool::GetPool(std::string_view templatePath, int32_t preload, bool persistent) {
    Registry& registry = AllPools();
    auto& pools = registry.pools;
    if (auto found = pools.find(templatePath); found != pools.end() && found->second) {
        return found->second.Get();
    }
    const engine::Template* original = engine::Resources::LoadTemplate(templatePath);
    if (original == nullptr) {
        Report::Error("SimplePool::GetPool cannot load prefab " + std::string{templatePath});
        return nullptr;
    }
    GameObject& home = engine::World::Current().CreateObject(std::string{templatePath} + " Pool");
    // Inactive while its fields are filled in, so the pool becomes active with its template and
    // path already set.
    home.SetActive(false);
    auto& pool = home.AddComponent<SimplePool>();
    pool.preload = preload;
    pool.prefab = original;
    pool.templatePath = std::string{templatePath};
    home.SetActive(true);
    if (persistent) {
        home.AddComponent<DontDestroy>();
    }
    // The path may still map to a pool that has been freed; a plain insert would keep that dead
    // entry.
    pools.insert_or_assign(std::string{templatePath}, WeakRef<SimplePool>{pool});
    pool.registry_ = &registry;
    // Needs `prefab` and `preload` in place. A preload of 3 on a new pool leaves three inactive
    // clones in the cache.
    pool.UpdatePreload();
    return &pool;
}

void SimplePool::DestroyPool(std::string_view templatePath) {
    auto& pools = AllPools().pools;
    auto found = pools.find(templatePath);
    if (found == pools.end()) {
        return;
    }
    // Copied out first because erasing the entry invalidates `found`. With the entry gone before
    // the pool is destroyed, a GetPool for the same path makes a new pool rather than returning
    // the dying one.
    WeakRef<SimplePool> pool = found->second;
    pools.erase(found);
    if (pool) {
        engine::Destroy(pool->gameObject());
    }
}

GameObject* SimplePool::Spawn(std::string_view templatePath) {
    return Spawn(templatePath, engine::Vector3::Zero(), engine::Quaternion::Identity(), nullptr);
}

GameObject* SimplePool::Spawn(std::string_view templatePath, engine::Vector3 position,
                              engine::Quaternion rotation, GameObject* parent) {
    // A first spawn makes a pool with no preload that is not persistent; a caller who wants either
    // must call GetPool beforehand.
    SimplePool* pool = GetPool(templatePath, 0, false);
    return pool != nullptr ? pool->FastSpawn(position, rotation, parent) : nullptr;
}

void SimplePool::Despawn(const WeakRef<GameObject>& clone, float delay) {
    if (!clone) {
        return;
    }
    for (auto& [path, pool] : AllPools().pools) {
        if (pool && pool->HasSpawned(*clone)) {
            pool->FastDespawn(clone, delay);
            // Leaves the loop at once: listeners run by an immediate despawn may add or remove
            // pools, which changes the map being walked.
            return;
        }
    }
    Report::Error("Attempting to despawn " + clone->name() + ", but failed to find pool for it!");
}

bool SimplePool::HasSpawned(const GameObject& clone) const {
    return std::any_of(spawned_.begin(), spawned_.end(), Holding(clone));
}

GameObject* SimplePool::FastSpawn(engine::Vector3 position, engine::Quaternion rotation,
                                  GameObject* parent) {
    if (prefab == nullptr) {
        Report::Error("Attempting to spawn null");
        return nullptr;
    }
    // The clone returned last is reused first. Entries whose object was destroyed while cached are
    // reported and dropped, and the search goes on to the next.
    while (!cache_.empty()) {
        WeakRef<GameObject> entry = cache_.back();
        cache_.pop_back();
        if (!Exists(entry)) {
            Report::Error("The " + gameObject().name() + " pool contained a null cache entry");
            continue;
        }
        GameObject& clone = *entry;
        // Recorded before the clone is activated and notified, so a listener may despawn it from
        // OnSpawn and still be recognised.
        spawned_.push_back(entry);
        // Placed and given its parent while still inactive, so it does not become active at its
        // old position.
        clone.transform().SetLocalPosition(position);
        clone.transform().SetLocalRotation(rotation);
        clone.SetParent(parent, false);
        clone.SetActive(true);
        Notify(clone, &SpawnListener::OnSpawn);
        return &clone;
    }
    // A capacity of 0 means no limit. Reuse from the cache is not limited, only building: with a
    // capacity of 5 and all five clones out, a sixth request returns null.
    if (capacity > 0 && total_ >= capacity) {
        return nullptr;
    }
    std::unique_ptr<GameObject> made = MakeClone(position, rotation);
    if (!made) {
        return nullptr;
    }
    GameObject& clone = BringToLife(std::move(made), parent);
    spawned_.emplace_back(clone);
    Notify(clone, &SpawnListener::OnSpawn);
    return &clone;
}

void SimplePool::FastDespawn(const WeakRef<GameObject>& clone, float delay) {
    if (!Exists(clone)) {
        Report::Warning("Attempting to despawn a null clone");
        return;
    }
    // Taking back a clone that is not out would put it in the cache twice (or adopt a stranger),
    // and the same object would later be handed out to two callers.
    if (!HasSpawned(*clone)) {
        Report::Warning("SimplePool::FastDespawn", "cannot despawn " + clone->name() +
                                                       ", which the " + gameObject().name() +
                                                       " pool has not handed out");
        return;
    }
    if (delay > 0) {
        // A clone already waiting keeps its first countdown; a second delayed call neither extends
        // nor shortens it. A call without delay takes the clone back at once and drops the pending
        // record.
        if (!IsPending(*clone)) {
            delayedDestructions_.push_back({clone, delay});
        }
        return;
    }
    TakeBackNow(*clone);
}

void SimplePool::FastPreload() {
    if (prefab == nullptr) {
        return;
    }
    std::unique_ptr<GameObject> made =
        MakeClone(engine::Vector3::Zero(), engine::Quaternion::Identity());
    if (!made) {
        return;
    }
    // Switched off while still detached, so it joins the scene inactive and stays so until it is
    // spawned.
    made->SetActive(false);
    cache_.emplace_back(BringToLife(std::move(made), &gameObject()));
}

void SimplePool::UpdatePreload() {
    if (prefab == nullptr) {
        return;
    }
    // `total_` counts the clones made, not those in the cache, so clones already handed out count
    // towards the preload.
    while (total_ < preload) {
        const int32_t madeBefore = total_;
        FastPreload();
        if (total_ == madeBefore) {
            return;  // the builder makes nothing
        }
    }
}

void SimplePool::Update() {
    const float elapsed = engine::Time::deltaTime();
    std::vector<GameObject*> due;
    // Walks backwards so that erasing a record shifts only records already visited. The test comes
    // before the decrement takes effect, which keeps the unsigned index from being used after it
    // wraps.
    for (size_t i = delayedDestructions_.size(); i-- > 0;) {
        DelayedDestruction& record = delayedDestructions_[i];
        if (!Exists(record.Clone)) {
            delayedDestructions_.erase(delayedDestructions_.begin() + static_cast<ptrdiff_t>(i));
            continue;
        }
        // A delay of 0.25 s with frames of 0.1 s leaves 0.15, 0.05 and then -0.05, so the clone
        // falls due on the third update.
        record.Life -= elapsed;
        if (record.Life <= 0) {
            due.push_back(record.Clone.Get());
            delayedDestructions_.erase(delayedDestructions_.begin() + static_cast<ptrdiff_t>(i));
        }
    }
    // Taken back after the pass, so that listeners may despawn or spawn again meanwhile.
    for (GameObject* clone : due) {
        // A listener may have despawned or destroyed a later clone in this list; FastDespawn
        // checks for both and only warns. The pointers stay valid because destroyed objects are
        // not freed before the end of the frame.
        FastDespawn(clone, 0);
    }
}

void SimplePool::OnDestroy() {
    // The pointer is set by GetPool, so a pool that was not made there has no entry to remove.
    if (registry_ == nullptr) {
        return;
    }
    auto& pools = registry_->pools;
    // Only this pool's own entry: a pool made for the path since DestroyPool stays registered.
    if (auto found = pools.find(templatePath);
        found != pools.end() && found->second.Get() == this) {
        pools.erase(found);
    }
}

std::unique_ptr<GameObject> SimplePool::MakeClone(engine::Vector3 position,
                                                  engine::Quaternion rotation) {
    std::unique_ptr<GameObject> made = BuildAt(*prefab, position, rotation);
    if (made) {
        // Counted before naming, so numbering starts at 1: a template root named "Card" gives
        // "Card 1", then "Card 2".
        ++total_;
        made->SetName(made->name() + " " + std::to_string(total_));
    }
    return made;
}

void SimplePool::TakeBackNow(GameObject& clone) {
    cache_.emplace_back(clone);
    // The lists are updated before listeners run, so a listener that despawns the same clone again
    // is refused instead of caching it twice.
    std::erase_if(spawned_, Holding(clone));
    std::erase_if(delayedDestructions_, Delaying(clone));
    Notify(clone, &SpawnListener::OnDespawn);
    // Deactivated after the message, so listeners run before the clone is switched off and moved
    // back under the pool.
    clone.SetActive(false);
    clone.SetParent(&gameObject(), false);
}

void SimplePool::Notify(GameObject& clone, void (SpawnListener::*message)()) {
    // The listeners are gathered before the first is called. SendMessage covers the clone's own
    // components, BroadcastMessage those of its children too, and None skips the search.
    std::vector<SpawnListener*> listeners;
    switch (notification) {
        case NotificationType::None:
            return;
        case NotificationType::SendMessage:
            listeners = clone.GetComponents<SpawnListener>();
            break;
        case NotificationType::BroadcastMessage:
            listeners = clone.GetComponentsInChildren<SpawnListener>(true);
            break;
    }
    for (SpawnListener* listener : listeners) {
        (listener->*message)();
    }
}

bool SimplePool::IsPending(const GameObject& clone) const {
    return std::any_of(delayedDestructions_.begin(), delayedDestructions_.end(), Delaying(clone));
}

}  // namespace pawpair::framework
