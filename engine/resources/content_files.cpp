/*
 * Works out the content folder afresh at each call and reads whole files through C stdio. The
 * folder set by SetContentDirectory sits in one static shared by the whole process, and the asset
 * paths are built on whichever folder wins at that moment. Read failures go back to the caller as
 * error codes; nothing is logged here.
 */
#include "engine/resources/content_files.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <memory>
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
    // A variable that is set but empty counts as unset.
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

bool DataAssetMissing(std::string_view name, std::string_view extension) {
    std::error_code error;
    return std::filesystem::status(DataAssetPath(name, extension), error).type() ==
           std::filesystem::file_type::not_found;
}

std::optional<std::string> ReadContentFile(const std::filesystem::path& path,
                                           std::error_code* error) {
    auto fail = [error](int cause) -> std::optional<std::string> {
        // EIO replaces a zero errno, so that a failure cannot hand back an error code that reads
        // as success.
        if (error != nullptr) {
            *error = std::error_code{cause != 0 ? cause : EIO, std::generic_category()};
        }
        return std::nullopt;
    };
    std::unique_ptr<std::FILE, decltype(&std::fclose)> file{std::fopen(path.c_str(), "rb"),
                                                            std::fclose};
    if (!file) {
        return fail(errno);
    }
    std::string contents;
    char buffer[16384];
    for (size_t got; (got = std::fread(buffer, 1, sizeof buffer, file.get())) > 0;) {
        contents.append(buffer, got);
    }
    // fread returns 0 both at the end of the file and on an error; without this check a partly
    // read file would pass for a whole one.
    if (std::ferror(file.get()) != 0) {
        return fail(errno);
    }
    return contents;
}

}  // namespace pawpair::engine
