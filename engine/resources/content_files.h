#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace pawpair::engine {

// Where the game's content lives and how its files are read, apart from the resource cache and
// the object model, which reading a file needs neither of.

// $PAWPAIR_CONTENT_DIR when set, else the content installed with the running program, else the
// repository's content folder (a program run from its build tree); SetContentDirectory wins over
// them all.
std::filesystem::path ContentDirectory();
void SetContentDirectory(std::filesystem::path directory);

// The content that `cmake --install` puts beside the program at `program` (links followed):
// <prefix>/share/pawpair for <prefix>/bin/pawpair, whatever the prefix; none when no data/ folder
// is there, as for a program in a build tree.
std::optional<std::filesystem::path> InstalledContentDirectory(
    const std::filesystem::path& program);

// content/data/<name><extension>, e.g. DataAssetPath("BoardData", ".txt").
std::filesystem::path DataAssetPath(std::string_view name, std::string_view extension);

// True only when nothing is at the asset's path: a file that is there but cannot be opened or
// read (no permission, no descriptors left) is not missing.
bool DataAssetMissing(std::string_view name, std::string_view extension);

// The whole file, or none when it cannot be opened or read; then `error`, when given, says why.
std::optional<std::string> ReadContentFile(const std::filesystem::path& path,
                                           std::error_code* error = nullptr);

}  // namespace pawpair::engine
