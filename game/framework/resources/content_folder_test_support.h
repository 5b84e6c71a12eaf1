/*
 * Points the engine's resources at a temporary folder for the lifetime of one object, then puts
 * the previous folder back. Nested folders must end in reverse order of creation, because each
 * restores the one it found.
 */
#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "engine/resources/resources.h"

namespace pawpair::framework::testing {

// A content folder of its own for one test, used by the engine's resources while this lives.
class ContentFolder {
  public:
    // The process id keeps test processes running at the same time out of each other's folders.
    explicit ContentFolder(std::string_view name)
        : previous_{engine::Resources::contentDirectory()},
          root_{std::filesystem::temp_directory_path() /
                ("pawpair-" + std::string{name} + "-" + std::to_string(getpid()))} {
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_ / "data");
        engine::Resources::SetContentDirectory(root_);
    }
    ~ContentFolder() {
        // Restored before the removal, so the engine is not left pointing at a deleted folder.
        engine::Resources::SetContentDirectory(previous_);
        std::filesystem::remove_all(root_);
    }
    ContentFolder(const ContentFolder&) = delete;
    ContentFolder& operator=(const ContentFolder&) = delete;

    // Writes content/data/<relative>.
    std::filesystem::path Write(std::string_view relative, std::string_view contents) const {
        const std::filesystem::path file = root_ / "data" / relative;
        std::filesystem::create_directories(file.parent_path());
        // The temporary stream closes at the end of this statement, so the contents are written
        // out before the path is returned.
        std::ofstream{file, std::ios::binary} << contents;
        return file;
    }
    void Remove(std::string_view relative) const {
        std::filesystem::remove(root_ / "data" / relative);
    }

  private:
    std::filesystem::path previous_;
    std::filesystem::path root_;
};

}  // namespace pawpair::framework::testing
