/*
 * Serves templates, texts and parsed JSON from one store shared by the whole process. Templates
 * are registered by code; texts and parsed data are read from the content folder on first request
 * and then answered from memory. A failed load is not stored, so the next request tries the file
 * again. Changing the content directory drops what came from files and keeps the templates.
 */
#include "engine/resources/resources.h"

#include <map>
#include <optional>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/resources/content_files.h"

namespace pawpair::engine {
namespace {

// Parsed data is keyed by name and type together, so one file read as two types has two entries
// that cannot be mistaken for each other.
struct Store {
    std::map<std::string, Template, std::less<>> templates;
    std::map<std::pair<std::string, std::type_index>, std::shared_ptr<const void>> data;
    std::map<std::string, std::string, std::less<>> texts;
};

Store& TheStore() {
    static Store store;
    return store;
}

// Reports a file that could not be opened or read, unless it is missing.
void ReportUnopened(const std::filesystem::path& file, std::error_code error) {
    if (error != std::errc::no_such_file_or_directory) {
        Log::Error("Resources : cannot open " + file.string() + " : " + error.message());
    }
}

}  // namespace

void Resources::RegisterTemplate(std::string path, TemplateBuilder builder) {
    Template entry{path, std::move(builder)};
    // Registering a path again assigns into the existing entry, so pointers already handed out
    // stay valid and see the new builder.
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
    // Keys are sorted, so those that share the prefix lie side by side: start at the first and
    // stop at the first without it.
    for (auto it = templates.lower_bound(folder);
         it != templates.end() && it->first.starts_with(folder); ++it) {
        // A further slash means a deeper folder. For "Prefabs/", "Prefabs/Bomb" is taken and
        // "Prefabs/Fx/Smoke" is not; the folder needs its trailing slash, or its own slash would
        // rule out both.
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
    // The pointer stays valid as more texts are loaded, until SetContentDirectory clears the
    // store.
    return &texts.emplace(std::string{name}, std::move(*contents)).first->second;
}

std::filesystem::path Resources::contentDirectory() {
    return ContentDirectory();
}

void Resources::SetContentDirectory(std::filesystem::path directory) {
    // Qualified to reach the free function; the bare name would find this member and call it
    // without end.
    engine::SetContentDirectory(std::move(directory));
    Store& store = TheStore();
    // This ends the life of the texts held here, so pointers from LoadText must not be kept across
    // the call.
    store.data.clear();
    store.texts.clear();
}

const void* Resources::LoadParsed(std::string_view name, std::type_index type, Parse parse) {
    auto& data = TheStore().data;
    const std::pair<std::string, std::type_index> key{std::string{name}, type};
    if (auto found = data.find(key); found != data.end()) {
        return found->second.get();
    }
    std::error_code unopened;
    std::optional<std::string> contents = ReadContentFile(DataAssetPath(name, ".json"), &unopened);
    if (!contents) {
        ReportUnopened(DataAssetPath(name, ".json"), unopened);
        return nullptr;
    }
    // Checked before parsing, so an oversized file never grows into a JSON tree; exactly the limit
    // is still accepted.
    if (contents->size() > kMaxDataAssetBytes) {
        Log::Error("Resources : cannot read " + DataAssetPath(name, ".json").string() + " : " +
                   std::to_string(contents->size()) + " bytes, more than the " +
                   std::to_string(kMaxDataAssetBytes) + " a catalogue may have");
        return nullptr;
    }
    try {
        // The parse callback runs inside the try as well, so a JSON exception it throws, such as
        // for a wrong type, is logged like a syntax error. Nothing is stored until it has
        // returned.
        std::shared_ptr<const void> asset = parse(nlohmann::json::parse(*contents));
        return (data[key] = std::move(asset)).get();
    } catch (const nlohmann::json::exception& error) {
        Log::Error("Resources : cannot read " + DataAssetPath(name, ".json").string() + " : " +
                   error.what());
        return nullptr;
    }
}

// The parent, or the active scene's roots when there is none, takes ownership; the returned
// pointer only refers to the object. It is null when the template builds nothing.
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
