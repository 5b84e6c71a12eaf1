#include "game/framework/resources/base_utils.h"

#include <memory>

#include "game/framework/pool/placed_instance.h"
#include "game/framework/pool/simple_pool.h"
#include "game/framework/resources/base_path.h"

namespace pawpair::framework {

const engine::Template* BaseUtils::LoadTemplate(std::string_view path) {
    return engine::Resources::LoadTemplate(path);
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
    std::unique_ptr<engine::GameObject> tree = BuildAt(*original, position, rotation);
    return tree ? &BringToLife(std::move(tree), nullptr) : nullptr;
}

engine::GameObject* BaseUtils::SpawnTemplateByName(std::string_view name) {
    engine::GameObject* clone = SimplePool::Spawn(name);
    return clone != nullptr && !clone->isDestroying() ? clone : nullptr;
}

const nlohmann::json* BaseUtils::LoadJSONResource(std::string_view path) {
    return engine::Resources::LoadData<nlohmann::json>(path);
}

const nlohmann::json* BaseUtils::LoadMockJSON(std::string_view path) {
    return LoadJSONResource(BasePath::GetJSONPath(path));
}

std::string BaseUtils::GetFilenameWithoutExtension(std::string_view path) {
    std::string_view name = path.substr(path.rfind('/') + 1);  // npos + 1 is 0
    return std::string{name.substr(0, name.rfind('.'))};
}

std::string BaseUtils::GetDirname(std::string_view path) {
    return std::string{path.substr(0, path.rfind('/'))};
}

}  // namespace pawpair::framework
