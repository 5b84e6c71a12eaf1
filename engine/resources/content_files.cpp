/*
 * Finds the content folder and reads whole files. The folder is chosen again on each call, so a
 * directory set later applies to the next path built; only the search beside the running program
 * is remembered. Failure to read comes back as an empty result with an optional error code, which
 * lets callers tell a missing file from an unreadable one.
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
#ifndef PAWPAIR_INSTALLED_CONTENT_DIR
#define PAWPAIR_INSTALLED_CONTENT_DIR "../share/pawpair"
#endif

namespace pawpair::engine {
namespace {

// A local static is built on first use, so it is ready even for a call made while other statics
// are being initialised.
std::optional<std::filesystem::path>& Override() {
    static std::optional<std::filesystem::path> directory;
    return directory;
}

// Looked for once: where the running program lies does not change.
const std::optional<std::filesystem::path>& InstalledContent() {
    static const std::optional<std::filesystem::path> directory =
        InstalledContentDirectory("/proc/self/exe");
    return directory;
}

}  // namespace

std::optional<std::filesystem::path> InstalledContentDirectory(
    const std::filesystem::path& program) {
    std::error_code error;
    // The overload with an error code turns a path that cannot be resolved into "none" instead of
    // an exception.
    const std::filesystem::path resolved = std::filesystem::canonical(program, error);
    if (error) {
        return std::nullopt;
    }
    // With the default relative path, /usr/bin/pawpair gives /usr/bin/../share/pawpair, normalised
    // to /usr/share/pawpair.
    std::filesystem::path content =
        (resolved.parent_path() / PAWPAIR_INSTALLED_CONTENT_DIR).lexically_normal();
    if (!std::filesystem::is_directory(content / "data", error)) {
        return std::nullopt;
    }
    return content;
}

std::filesystem::path ContentDirectory() {
    if (const auto& directory = Override()) {
        return *directory;
    }
    const char* fromEnvironment = std::getenv("PAWPAIR_CONTENT_DIR");
    // A variable that is set but empty counts as unset.
    if (fromEnvironment != nullptr && *fromEnvironment != '\0') {
        return fromEnvironment;
    }
    if (const auto& installed = InstalledContent()) {
        return *installed;
    }
    return PAWPAIR_CONTENT_DIR;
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
    // For failures other than a missing file, status gives a type different from not_found, where
    // exists would answer false for both.
    return std::filesystem::status(DataAssetPath(name, extension), error).type() ==
           std::filesystem::file_type::not_found;
}

std::optional<std::string> ReadContentFile(const std::filesystem::path& path,
                                           std::error_code* error) {
    // A cause of 0 becomes EIO, so a failure never carries a code that reads as success.
    auto fail = [error](int cause) -> std::optional<std::string> {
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
    // fread returns 0 at the end of the file and on an error alike, hence the ferror check after
    // the loop. A file of 40000 bytes arrives as 16384, 16384 and 7232.
    for (size_t got; (got = std::fread(buffer, 1, sizeof buffer, file.get())) > 0;) {
        contents.append(buffer, got);
    }
    if (std::ferror(file.get()) != 0) {
        return fail(errno);
    }
    return contents;
}

}  // namespace pawpair::engine
