#include "engine/resources/content_files.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <utility>

#ifndef PAWPAIR_CONTENT_DIR
#define PAWPAIR_CONTENT_DIR "content"
#endif

namespace pawpair::engine {
namespace {

std::optional<std::filesystem::path>& Override() {
    static std::optional<std::filesystem::path> directory;
    return directory;
}

}  // namespace

std::filesystem::path ContentDirectory() {
    if (const auto& directory = Override()) {
        return *directory;
    }
    const char* fromEnvironment = std::getenv("PAWPAIR_CONTENT_DIR");
    return fromEnvironment != nullptr && *fromEnvironment != '\0' ? fromEnvironment
                                                                  : PAWPAIR_CONTENT_DIR;
}

void SetContentDirectory(std::filesystem::path directory) {
    Override() = std::move(directory);
}

std::filesystem::path DataAssetPath(std::string_view name, std::string_view extension) {
    std::string file{name};
    file += extension;
    return ContentDirectory() / "data" / file;
}

std::optional<std::string> ReadContentFile(const std::filesystem::path& path) {
    std::ifstream in{path, std::ios::binary};
    if (!in) {
        return std::nullopt;
    }
    std::ostringstream contents;
    contents << in.rdbuf();
    if (in.bad()) {
        return std::nullopt;
    }
    return std::move(contents).str();
}

}  // namespace pawpair::engine
