#pragma once

// A catalogue as content ships it, read the way the game reads it: a document is refused whole
// with one error, or it is read with one error for each entry left out (and one for a list with
// no entry at all, where the catalogue says so), and never more entries than its bound.
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/resources/resources.h"
#include "fuzz/fuzz_contract.h"

namespace pawpair::fuzz {

template <class T>
struct Catalogue {
    const char* name;
    // The entries the document lists, and those the catalogue kept.
    std::function<size_t(const nlohmann::json&)> listed;
    std::function<size_t(const T&)> kept;
    size_t most;
    // The catalogue reports a list with no entry as an error of its own.
    bool reportsEmpty = false;
};

// A content folder of this process's own, made once.
inline const std::filesystem::path& ContentFolder() {
    static const std::filesystem::path folder = [] {
        const auto path =
            std::filesystem::temp_directory_path() / ("pawpair-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(path / "data");
        return path;
    }();
    return folder;
}

template <class T>
void FuzzCatalogue(const Catalogue<T>& catalogue, const uint8_t* data, size_t size) {
    {
        std::ofstream file{ContentFolder() / "data" / (std::string{catalogue.name} + ".json"),
                           std::ios::binary | std::ios::trunc};
        file.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    engine::Resources::SetContentDirectory(ContentFolder());
    engine::ScopedLogCapture log;
    const T* read = engine::Resources::LoadData<T>(catalogue.name);
    for (const engine::LogLine& line : log.Lines()) {
        Require(line.level == engine::LogLevel::Error && !line.message.empty(),
                "every refusal is an error that says why");
    }
    if (read == nullptr) {
        Require(log.Lines().size() == 1, "a refused catalogue is one error");
        return;
    }
    const size_t kept = catalogue.kept(*read);
    Require(kept <= catalogue.most, "a catalogue keeps no more entries than its bound");
    const nlohmann::json document = nlohmann::json::parse(AsText(data, size));
    const size_t listed = catalogue.listed(document);
    const size_t emptyReport = catalogue.reportsEmpty && listed == 0 ? 1 : 0;
    Require(kept <= listed && log.Lines().size() == listed - kept + emptyReport,
            "each entry left out is one error, and an entry kept none");
}

}  // namespace pawpair::fuzz
