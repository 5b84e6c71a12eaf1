#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/render/texture_registry.h"

namespace pawpair::framework {

// A named list of sprites set up in a template "Prefabs/SpriteCollections/<name>".
class SpriteCollection : public engine::Component {
  public:
    // The collection made earlier while its object lives, else a new instance of its template;
    // null, with an error, when there is no such template or it holds no collection.
    static SpriteCollection* GetCollection(std::string_view name);

    // Null outside [0, count).
    const engine::Sprite* GetSprite(int32_t index) const;
    // The first sprite of that name, or null.
    const engine::Sprite* GetSprite(std::string_view spriteName) const;

    // Sprites of the world's art (engine::TextureRegistry), set up in the template.
    std::vector<const engine::Sprite*> sprites;
    std::string collectionName;
    std::string folderName;

  private:
    using Registry = std::map<std::string, engine::WeakRef<SpriteCollection>, std::less<>>;
    static Registry& AllCollections();
};

}  // namespace pawpair::framework
