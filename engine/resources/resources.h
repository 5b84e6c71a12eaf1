#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/game_object.h"

namespace pawpair::engine {

// Builds a fresh detached tree each time it is instantiated.
using TemplateBuilder = std::function<std::unique_ptr<GameObject>()>;

// A registered template (what an editor would call a prefab), known by its resource path.
class Template {
  public:
    Template(std::string path, TemplateBuilder builder)
        : path_{std::move(path)}, builder_{std::move(builder)} {}
    const std::string& path() const { return path_; }
    std::unique_ptr<GameObject> Build() const { return builder_(); }

  private:
    std::string path_;
    TemplateBuilder builder_;
};

// Content by resource name. Data assets are content/data/<name>.json read into a type T that
// nlohmann-json can convert to (a from_json beside T), loaded on first use and kept for the run;
// text assets are content/data/<name>.txt. A missing resource yields null without a word (the
// caller decides what to log); a file that is there but cannot be opened or read, or cannot be
// read as T, is reported as an error.
class Resources {
  public:
    static void RegisterTemplate(std::string path, TemplateBuilder builder);
    static const Template* LoadTemplate(std::string_view path);
    // The templates registered directly in `folder` (a path ending in "/", or empty for the
    // root), in path order; those of its subfolders are not included.
    static std::vector<const Template*> TemplatesIn(std::string_view folder);

    template <class T>
    static const T* LoadData(std::string_view name);
    static const std::string* LoadText(std::string_view name);

    // ContentDirectory(): $PAWPAIR_CONTENT_DIR when set, else the content installed with the
    // program, else the repository's content folder.
    static std::filesystem::path contentDirectory();
    // Points at another content folder and forgets every asset loaded so far.
    static void SetContentDirectory(std::filesystem::path directory);

    // No catalogue comes near this; a larger file is refused with one error before it is parsed,
    // so that a mistaken or hostile file cannot hold up the start.
    static constexpr size_t kMaxDataAssetBytes = size_t{1} << 20;

  private:
    // Makes the asset from its document; throws nlohmann::json::exception when it does not fit.
    using Parse = std::shared_ptr<const void> (*)(const nlohmann::json& document);
    static const void* LoadParsed(std::string_view name, std::type_index type, Parse parse);
    // `Json` is nlohmann::json, a parameter so that this header needs only the forward declaration
    // of it: a source that calls LoadData includes <nlohmann/json.hpp>.
    template <class T, class Json>
    static std::shared_ptr<const void> Parsed(const Json& document) {
        return std::make_shared<const T>(document.template get<T>());
    }
};

// Builds the template's tree under `parent` (keeping its local placement), or as a root of the
// active scene when `parent` is null, and brings it to life there. Null when the builder made
// nothing.
GameObject* Instantiate(const Template& original, GameObject* parent = nullptr);

template <class T>
const T* Resources::LoadData(std::string_view name) {
    return static_cast<const T*>(LoadParsed(name, typeid(T), &Parsed<T, nlohmann::json>));
}

}  // namespace pawpair::engine
