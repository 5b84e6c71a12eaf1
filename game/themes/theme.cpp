#include "game/themes/theme.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>
#include <string_view>

#include "engine/core/rng.h"
#include "game/common/prefs_store.h"

namespace pawpair {
namespace {

// A version 4 (random) GUID as 36 characters: 8-4-4-4-12 lower-case hex digits. An identifier
// must differ from every other, also from those of another run with the same seed: its bits come
// from the system's entropy, never from the world's streams.
std::string NewGuid() {
    engine::Rng random{engine::UnpredictableSeed()};
    std::array<uint32_t, 16> bytes{};
    for (size_t i = 0; i < bytes.size(); i += 8) {
        const uint64_t word = random.NextU64();
        for (size_t b = 0; b < 8; ++b) {
            bytes[i + b] = static_cast<uint32_t>(word >> (8 * b)) & 0xffu;
        }
    }
    bytes[6] = (bytes[6] & 0x0f) | 0x40;
    bytes[8] = (bytes[8] & 0x3f) | 0x80;
    std::string text;
    for (size_t i = 0; i < bytes.size(); ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10) {
            text += '-';
        }
        std::array<char, 3> hex{};
        std::snprintf(hex.data(), hex.size(), "%02x", static_cast<unsigned>(bytes[i]));
        text += hex.data();
    }
    return text;
}

}  // namespace

const TileData* Theme::GetSprite(int32_t index) const {
    if (sprites.empty()) {
        return nullptr;
    }
    const auto last = static_cast<int32_t>(sprites.size()) - 1;
    return &sprites[static_cast<size_t>(std::clamp(index, 0, last))];
}

// A theme's unlock flag is stored on players' devices under its id followed by this: never
// renamed.
constexpr std::string_view kUnlockSuffix = "unlock";

bool Theme::unlock() const {
    return PrefsStore::GetBool(id + std::string{kUnlockSuffix}, false);
}

void Theme::SetUnlock(bool value) const {
    PrefsStore::SetBool(id + std::string{kUnlockSuffix}, value);
}

void Theme::GenerateID() {
    if (id.empty()) {
        id = NewGuid();
    }
}

}  // namespace pawpair
