/*
 * Builds every content path as a new string from fixed prefixes, without checking the name or
 * whether anything exists there. The getters that take a name, apart from the JSON one, start from
 * GetTemplateBasePath, so a change to kCommon or kPrefabs moves them all together.
 */
#include "game/framework/resources/base_path.h"

namespace pawpair::framework {
namespace {

constexpr std::string_view kCommon = "lang/common/";
constexpr std::string_view kLocalized = "lang/";
constexpr std::string_view kPrefabs = "Prefabs/";

// Adds no separator, so the folder must bring its own "/". An empty name gives back the folder
// itself, which is how BaseUtils gets the folders it preloads.
std::string Join(std::string_view folder, std::string_view name) {
    return std::string{folder}.append(name);
}

}  // namespace

std::string BasePath::GetGameContextPath() {
    return "Scenes/GameContext";
}
std::string BasePath::GetResourceBasePath() {
    return std::string{kCommon};
}
std::string BasePath::GetTemplateBasePath() {
    return Join(kCommon, kPrefabs);
}
std::string BasePath::GetLocalizedResourceBasePath() {
    return std::string{kLocalized};
}
std::string BasePath::GetLocalizedTemplateBasePath() {
    return Join(kLocalized, kPrefabs);
}
std::string BasePath::GetJSONPath(std::string_view name) {
    return Join("JSON/", name);
}
// The temporary string made by the "+" lives until Join has copied it, so passing it as a view is
// fine here and in the getters below.
std::string BasePath::GetStageMapPath(std::string_view name) {
    return Join(GetTemplateBasePath() + "Stage/StageMap", name);
}
std::string BasePath::GetCharacterPath(std::string_view name) {
    return Join(GetTemplateBasePath() + "Characters/", name);
}
std::string BasePath::GetBattleEffectPath(std::string_view name) {
    return Join(GetTemplateBasePath() + "Battle/Effects/", name);
}
std::string BasePath::GetSpriteCollectionPath(std::string_view name) {
    return Join(GetTemplateBasePath() + "SpriteCollections/", name);
}
std::string BasePath::GetProjectilePath(std::string_view name) {
    return Join(GetTemplateBasePath() + "Projectiles/", name);
}
std::string BasePath::GetDropItemPath(std::string_view name) {
    return Join(GetTemplateBasePath() + "DropItems/", name);
}
std::string BasePath::GetLoadingIconPath(std::string_view name) {
    return Join(GetTemplateBasePath() + "LoadingIcon/", name);
}

}  // namespace pawpair::framework
