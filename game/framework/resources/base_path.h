#pragma once

#include <string>
#include <string_view>

namespace pawpair::framework {

// The fixed folder layout of the framework's content, as resource paths ("/" separated, no file
// extension). Folders end with "/"; the Get...Path(name) forms append the name directly.
class BasePath {
  public:
    static std::string GetGameContextPath();
    static std::string GetResourceBasePath();
    static std::string GetTemplateBasePath();
    static std::string GetLocalizedResourceBasePath();
    static std::string GetLocalizedTemplateBasePath();
    static std::string GetJSONPath(std::string_view name);
    // No separator before the name: "StageMap3".
    static std::string GetStageMapPath(std::string_view name);
    static std::string GetCharacterPath(std::string_view name);
    static std::string GetBattleEffectPath(std::string_view name);
    static std::string GetSpriteCollectionPath(std::string_view name);
    static std::string GetProjectilePath(std::string_view name);
    static std::string GetDropItemPath(std::string_view name);
    static std::string GetLoadingIconPath(std::string_view name);
};

}  // namespace pawpair::framework
