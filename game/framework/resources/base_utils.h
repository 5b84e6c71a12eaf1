#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/resources/resources.h"

namespace pawpair::framework {

// Loading the framework's content through the engine's resources: templates by path, spawning
// through the object pool, JSON data, and the path helpers the texture manager uses. Templates
// are builders registered with the engine, so there is nothing to load ahead of time.
class BaseUtils {
  public:
    // Null, without a message, when no template is registered under the path.
    static const engine::Template* LoadTemplate(std::string_view path);
    // Under "Prefabs/".
    static const engine::Template* FastLoadTemplate(std::string_view path);
    // Under "lang/common/Prefabs/".
    static const engine::Template* LoadCommonTemplate(std::string_view path);
    // A new instance of the path's template as a root of the active scene, placed before it wakes
    // up; null when there is no template.
    static engine::GameObject* Instantiate(std::string_view path, engine::Vector3 position,
                                           engine::Quaternion rotation);
    // A clone from the path's pool; null when the pool gives none.
    static engine::GameObject* SpawnTemplateByName(std::string_view name);

    // The JSON resource content/data/<path>.json, parsed once and kept; null when missing (or
    // unreadable, which the engine reports).
    static const nlohmann::json* LoadJSONResource(std::string_view path);
    // The same under "JSON/".
    static const nlohmann::json* LoadMockJSON(std::string_view path);

    // The last part of the path without its extension: "star" for "ui/icons/star.png". A dot in
    // a folder name is not an extension: "a.b/c" gives "c".
    static std::string GetFilenameWithoutExtension(std::string_view path);
    // Everything before the last "/", or the whole path when it has none.
    static std::string GetDirname(std::string_view path);
};

}  // namespace pawpair::framework
