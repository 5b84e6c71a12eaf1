/*
 * Finds content by resource path and turns templates into live objects. LoadTemplate is the shared
 * entry: it asks a static map filled by PreloadTemplates, then the engine's registry, and the
 * prefixed lookups and Instantiate go through it. SpawnTemplateByName takes the object pool's
 * route instead. JSON and text come straight from the engine's resources.
 */
#include "game/framework/resources/base_utils.h"

#include <map>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "game/common/report.h"
#include "game/framework/pool/placed_instance.h"
#include "game/framework/pool/simple_pool.h"
#include "game/framework/resources/base_path.h"

namespace pawpair::framework {
namespace {

// Templates kept by PreloadTemplates. The engine's registry owns them and never frees a
// registered template (a later registration replaces its builder in place), so the pointers stay
// valid for the run.
std::map<std::string, const engine::Template*, std::less<>>& PreloadedTemplates() {
    static std::map<std::string, const engine::Template*, std::less<>> preloaded;
    return preloaded;
}

}  // namespace

const engine::Template* BaseUtils::LoadTemplate(std::string_view path) {
    const auto& preloaded = PreloadedTemplates();
    if (auto found = preloaded.find(path); found != preloaded.end()) {
        return found->second;
    }
    return engine::Resources::LoadTemplate(path);
}

BaseUtils::Resource BaseUtils::LoadResource(std::string_view path) {
    // A later lookup runs just when the earlier ones found nothing, so JSON lying beside a
    // template of the same path is not parsed here.
    if (const engine::Template* original = LoadTemplate(path)) {
        return original;
    }
    if (const nlohmann::json* data = LoadJSONResource(path)) {
        return data;
    }
    if (const std::string* text = engine::Resources::LoadText(path)) {
        return text;
    }
    return std::monostate{};
}

void BaseUtils::PreloadTemplates() {
    // The empty name leaves the bare folder with its closing slash,
    // "lang/common/Prefabs/Battle/Effects/".
    PreloadTemplatesByPath(BasePath::GetBattleEffectPath(""));
    PreloadTemplatesByPath(BasePath::GetProjectilePath(""));
}

void BaseUtils::PreloadTemplatesByPath(std::string_view path) {
    for (const engine::Template* original : engine::Resources::TemplatesIn(path)) {
        Report::Info(original->path());
        PreloadedTemplates().insert_or_assign(original->path(), original);
    }
}

void BaseUtils::UnloadTemplates() {
    PreloadedTemplates().clear();
}

const engine::Template* BaseUtils::FastLoadTemplate(std::string_view path) {
    return LoadTemplate("Prefabs/" + std::string{path});
}

const engine::Template* BaseUtils::LoadCommonTemplate(std::string_view path) {
    return LoadTemplate(BasePath::GetTemplateBasePath() + std::string{path});
}

engine::GameObject* BaseUtils::Instantiate(std::string_view path, engine::Vector3 position,
                                           engine::Quaternion rotation) {
    const engine::Template* original = LoadTemplate(path);
    if (original == nullptr) {
        return nullptr;
    }
    // The tree is placed while a unique_ptr still owns it. BringToLife then takes it over, and the
    // caller gets a plain pointer that owns nothing.
    std::unique_ptr<engine::GameObject> tree = BuildAt(*original, position, rotation);
    return tree ? &BringToLife(std::move(tree), nullptr) : nullptr;
}

engine::GameObject* BaseUtils::SpawnTemplateByName(std::string_view name) {
    engine::GameObject* clone = SimplePool::Spawn(name);
    // A clone that is already being destroyed counts as no clone, so callers need to test for null
    // alone.
    return clone != nullptr && !clone->isDestroying() ? clone : nullptr;
}

const nlohmann::json* BaseUtils::LoadJSONResource(std::string_view path) {
    return engine::Resources::LoadData<nlohmann::json>(path);
}

const nlohmann::json* BaseUtils::LoadMockJSON(std::string_view path) {
    return LoadJSONResource(BasePath::GetJSONPath(path));
}

std::string BaseUtils::GetFilenameWithoutExtension(std::string_view path) {
    // For "ui/archive.tar.gz" the slash is at 2, which leaves "archive.tar.gz"; its last dot, at
    // 11, leaves "archive.tar". Without a dot the count is npos and the whole name stays.
    std::string_view name = path.substr(path.rfind('/') + 1);  // npos + 1 is 0
    return std::string{name.substr(0, name.rfind('.'))};
}

std::string BaseUtils::GetDirname(std::string_view path) {
    return std::string{path.substr(0, path.rfind('/'))};
}

}  // namespace pawpair::framework
