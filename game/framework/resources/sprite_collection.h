#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "game/framework/resources/sprite.h"

namespace pawpair::framework {

// A named list of sprites set up in a template "Prefabs/SpriteCollections/<name>".
class SpriteCollection : public engine::Component {
  public:
    // The collection made earlier while its object lives, else a new instance of its template;
    // null, with an error, when there is no such template or it holds no collection.
    static SpriteCollection* GetCollection(std::string_view name);

    // Null outside [0, count).
    std::shared_ptr<const Sprite> GetSprite(int32_t index) const;
    // The first sprite of that name, or null.
    std::shared_ptr<const Sprite> GetSprite(std::string_view spriteName) const;

    std::vector<std::shared_ptr<const Sprite>> sprites;
    std::string collectionName;
    std::string folderName;

  private:
    using Registry = std::map<std::string, engine::WeakRef<SpriteCollection>, std::less<>>;
    static Registry& AllCollections();
};

}  // namespace pawpair::framework
