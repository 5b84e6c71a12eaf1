/*
 * Plays the app inside a test process and turns what it prints into values to check. The fixture
 * owns a folder where stored integers and the script are written first; RunApp then plays the app
 * to its end and returns the exit code with both captured streams. DumpLines and BoardOf take that
 * output apart, so they need a finished run that printed JSON lines.
 */
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/game_screen_probe.h"
#include "app/pawpair_app.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/store/key_value_store.h"
#include "game/board/matrix.h"

namespace pawpair::app::testing {

namespace fs = std::filesystem;

inline std::string ReadFile(const fs::path& file) {
    std::ifstream in{file, std::ios::binary};
    return {std::istreambuf_iterator<char>{in}, std::istreambuf_iterator<char>{}};
}

// Width and height from a PNG's header.
inline std::pair<uint32_t, uint32_t> PngSize(const fs::path& file) {
    const std::string bytes = ReadFile(file);
    // A missing file reads as an empty string and ends here too. The 24 bytes are the 8 of the
    // signature, 8 of the first chunk's length and type, then the width at 16 and the height at
    // 20, 4 bytes each.
    if (bytes.size() < 24 || bytes.substr(1, 3) != "PNG") {
        return {0, 0};
    }
    const auto word = [&](size_t at) {
        uint32_t value = 0;
        for (size_t i = at; i < at + 4; ++i) {
            // PNG words are big-endian. The cast keeps bytes from 0x80 up from sign-extending
            // where char is signed: 00 00 04 38 gives 4 * 256 + 56 = 1080.
            value = value << 8 | static_cast<unsigned char>(bytes[i]);
        }
        return value;
    };
    return {word(16), word(20)};
}

// Each test gets its own empty folder for its data directory and scripts.
class PawpairRun : public ::testing::Test {
  protected:
    void SetUp() override {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        folder_ = fs::temp_directory_path() /
                  ("pawpair-app-" + std::to_string(::getpid()) + "-" + test->name());
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }

    fs::path Script(const std::string& text) {
        const fs::path file = folder_ / "play.txt";
        // The temporary stream closes at the end of this statement, so the text is written out
        // before the path is returned. A second call overwrites the first script.
        std::ofstream{file} << text;
        return file;
    }

    fs::path dataDir() const { return folder_ / "data"; }

    // The data directory's store holding `values` (and whatever it held), saved.
    void StoreInts(const std::vector<std::pair<std::string, int32_t>>& values) {
        auto store = engine::KeyValueStore::Open(dataDir() / "prefs.sqlite");
        ASSERT_NE(store, nullptr);
        for (const auto& [key, value] : values) {
            store->SetInt(key, value);
        }
        ASSERT_TRUE(store->Save());
    }

    fs::path folder_;
};

struct Outcome {
    int code;
    std::string out;
    std::string err;
};

using DumpHook = std::function<void(engine::World&, nlohmann::ordered_json&)>;

// The game screen's probe; `seen`, when given, also records the roots of the scene that
// survives loads at each dump, and `also` adds to each dump line what a test looks for.
inline Outcome RunApp(std::vector<std::string> args, std::vector<std::string>* seen = nullptr,
                      DumpHook also = {}) {
    // The views point into `args`, which is taken by value and so outlives the run.
    const std::vector<std::string_view> views(args.begin(), args.end());
    GameProbe probe = GameScreenProbe();
    // `fill` copies the hook before the assignment replaces it, so the new hook can still call the
    // old one.
    probe.fillGame = [fill = probe.fillGame, seen, also](engine::World& world,
                                                         nlohmann::ordered_json& dump) {
        if (seen != nullptr) {
            const engine::Scene& kept = world.persistentScene();
            for (size_t i = 0; i < kept.rootCount(); ++i) {
                seen->push_back(kept.GetRoot(i).name());
            }
        }
        fill(world, dump);
        if (also) {
            also(world, dump);
        }
    };
    std::ostringstream out;
    std::ostringstream err;
    const int code = RunPawpair(views, probe, out, err);
    return {code, out.str(), err.str()};
}

inline std::vector<nlohmann::json> DumpLines(const std::string& out) {
    std::vector<nlohmann::json> dumps;
    std::istringstream lines{out};
    for (std::string line; std::getline(lines, line);) {
        // Throws on a line that isn't JSON, so the run may print nothing but dumps.
        dumps.push_back(nlohmann::json::parse(line));
    }
    return dumps;
}

// The board of a dump line: rows from row 0 up, border ring included.
inline Matrix BoardOf(const nlohmann::json& dump) {
    const nlohmann::json& rows = dump["board"];
    // Row 0 sets the width, so the board needs at least one row, and each later row at least as
    // many cells.
    Matrix board{static_cast<int32_t>(rows.size()), static_cast<int32_t>(rows[0].size())};
    for (int32_t r = 0; r < board.Rows(); ++r) {
        for (int32_t c = 0; c < board.Cols(); ++c) {
            board.At(r, c) = rows[static_cast<size_t>(r)][static_cast<size_t>(c)].get<int32_t>();
        }
    }
    return board;
}

}  // namespace pawpair::app::testing
