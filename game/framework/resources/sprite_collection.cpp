/*
 * Hands out shared sprite collections by name, creating each from its template on first request.
 * The static registry holds weak references, so it does not keep a collection alive, and a name
 * whose object is gone is instantiated again.
 */
#include "game/framework/resources/sprite_collection.h"

#include "engine/core/world.h"
#include "game/common/report.h"
#include "game/framework/resources/base_utils.h"

namespace pawpair::framework {

SpriteCollection::Registry& SpriteCollection::AllCollections() {
    static Registry collections;
    return collections;
}

SpriteCollection* SpriteCollection::GetCollection(std::string_view name) {
    Registry& collections = AllCollections();
    if (auto cached = collections.find(name); cached != collections.end() && cached->second) {
        return cached->second.Get();
    }
    const std::string path = "Prefabs/SpriteCollections/" + std::string{name};
    engine::GameObject* made =
        BaseUtils::Instantiate(path, engine::Vector3::Zero(), engine::Quaternion::Identity());
    SpriteCollection* collection =
        made != nullptr ? made->GetComponent<SpriteCollection>() : nullptr;
    if (collection == nullptr) {
        Report::Error("SpriteCollection::GetCollection", "no sprite collection at " + path);
        // The template exists but has no collection on its root, so the unwanted instance is
        // removed from the scene.
        if (made != nullptr) {
            engine::Destroy(*made);
        }
        return nullptr;
    }
    collection->collectionName = std::string{name};
    // An entry with a dead reference may still be under this name; a plain insert would leave it
    // there, and each call would make another instance.
    collections.insert_or_assign(std::string{name}, engine::WeakRef<SpriteCollection>{collection});
    return collection;
}

const engine::Sprite* SpriteCollection::GetSprite(int32_t index) const {
    if (index < 0 || static_cast<size_t>(index) >= sprites.size()) {
        return nullptr;
    }
    return sprites[static_cast<size_t>(index)];
}

const engine::Sprite* SpriteCollection::GetSprite(std::string_view spriteName) const {
    for (const engine::Sprite* sprite : sprites) {
        // Slots can be null, so the pointer is tested before its name is read.
        if (sprite != nullptr && sprite->name == spriteName) {
            return sprite;
        }
    }
    return nullptr;
}

}  // namespace pawpair::framework
