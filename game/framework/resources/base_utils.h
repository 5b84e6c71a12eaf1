#pragma once

#include <string>
#include <string_view>
#include <variant>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/resources/resources.h"

namespace pawpair::framework {

// Loading the framework's content through the engine's resources: templates by path, spawning
// through the object pool, JSON data, and the path helpers the texture manager uses.
class BaseUtils {
  public:
    // What a resource path holds: a template, a JSON data asset or a text asset, or nothing.
    using Resource = std::variant<std::monostate, const engine::Template*, const nlohmann::json*,
                                  const std::string*>;

    // The preloaded template under the path, else the one registered there; null, without a
    // message, when there is none.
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

    // Whatever the path holds, looked up in that order (the first kind found wins); the
    // monostate when nothing is there.
    static Resource LoadResource(std::string_view path);

    // Looks up every template registered directly in the battle-effect and projectile folders
    // and keeps it, so that LoadTemplate finds it without the engine's lookup. Each is logged
    // (information) with its path and replaces an earlier entry under that path.
    static void PreloadTemplates();
    // Forgets every preloaded template; LoadTemplate goes back to the engine.
    static void UnloadTemplates();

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

  private:
    static void PreloadTemplatesByPath(std::string_view path);
};

}  // namespace pawpair::framework
