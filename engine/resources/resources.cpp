#include "engine/resources/resources.h"

#include <map>
#include <optional>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/resources/content_files.h"

namespace pawpair::engine {
namespace {

struct Store {
    std::map<std::string, Template, std::less<>> templates;
    std::map<std::pair<std::string, std::type_index>, std::shared_ptr<const void>> data;
    std::map<std::string, std::string, std::less<>> texts;
};

Store& TheStore() {
    static Store store;
    return store;
}

}  // namespace

void Resources::RegisterTemplate(std::string path, TemplateBuilder builder) {
    Template entry{path, std::move(builder)};
    TheStore().templates.insert_or_assign(std::move(path), std::move(entry));
}

const Template* Resources::LoadTemplate(std::string_view path) {
    auto& templates = TheStore().templates;
    auto found = templates.find(path);
    return found != templates.end() ? &found->second : nullptr;
}

std::vector<const Template*> Resources::TemplatesIn(std::string_view folder) {
    std::vector<const Template*> found;
    auto& templates = TheStore().templates;
    for (auto it = templates.lower_bound(folder);
         it != templates.end() && it->first.starts_with(folder); ++it) {
        if (it->first.find('/', folder.size()) == std::string::npos) {
            found.push_back(&it->second);
        }
    }
    return found;
}

const std::string* Resources::LoadText(std::string_view name) {
    auto& texts = TheStore().texts;
    if (auto found = texts.find(name); found != texts.end()) {
        return &found->second;
    }
    std::error_code error;
    std::optional<std::string> contents = ReadContentFile(DataAssetPath(name, ".txt"), &error);
    if (!contents) {
        ReportUnopened(DataAssetPath(name, ".txt"), error);
        return nullptr;
    }
    return &texts.emplace(std::string{name}, std::move(*contents)).first->second;
}

std::filesystem::path Resources::contentDirectory() {
    return ContentDirectory();
}

void Resources::SetContentDirectory(std::filesystem::path directory) {
    engine::SetContentDirectory(std::move(directory));
    Store& store = TheStore();
    store.data.clear();
    store.texts.clear();
}

std::unique_ptr<nlohmann::json> Resources::ReadJson(std::string_view name) {
    std::error_code unopened;
    std::optional<std::string> contents = ReadContentFile(DataAssetPath(name, ".json"), &unopened);
    if (!contents) {
        ReportUnopened(DataAssetPath(name, ".json"), unopened);
        return nullptr;
    }
    if (contents->size() > kMaxDataAssetBytes) {
        ReportUnreadable(name, std::to_string(contents->size()) + " bytes, more than the " +
                                   std::to_string(kMaxDataAssetBytes) + " a catalogue may have");
        return nullptr;
    }
    try {
        return std::make_unique<nlohmann::json>(nlohmann::json::parse(*contents));
    } catch (const nlohmann::json::exception& error) {
        ReportUnreadable(name, error.what());
        return nullptr;
    }
}

const void* Resources::FindKept(std::string_view name, std::type_index type) {
    auto& data = TheStore().data;
    auto found = data.find({std::string{name}, type});
    return found != data.end() ? found->second.get() : nullptr;
}

const void* Resources::Keep(std::string_view name, std::type_index type,
                            std::shared_ptr<const void> asset) {
    auto& kept = TheStore().data[{std::string{name}, type}];
    kept = std::move(asset);
    return kept.get();
}

void Resources::ReportUnreadable(std::string_view name, const std::string& reason) {
    Log::Error("Resources : cannot read " + DataAssetPath(name, ".json").string() + " : " + reason);
}

void Resources::ReportUnopened(const std::filesystem::path& file, std::error_code error) {
    if (error != std::errc::no_such_file_or_directory) {
        Log::Error("Resources : cannot open " + file.string() + " : " + error.message());
    }
}

GameObject* Instantiate(const Template& original, GameObject* parent) {
    std::unique_ptr<GameObject> built = original.Build();
    if (!built) {
        return nullptr;
    }
    if (parent != nullptr) {
        return &parent->AddChild(std::move(built));
    }
    return &World::Current().activeScene().AddRoot(std::move(built));
}

}  // namespace pawpair::engine
