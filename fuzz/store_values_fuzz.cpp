// The player's profile as the game reads it back from a store that anything may have written (an
// older build, a hand edit, a damaged disk): every count reads as a count, nothing stops the
// game, and a value read and written back reads the same.
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "fuzz/fuzz_contract.h"
#include "game/common/game_services_test_support.h"
#include "game/common/prefs_store.h"
#include "game/flow/settings.h"

using namespace pawpair;

namespace {

// The stored keys of the profile, for both ways of playing (the per-mode ones end in the mode).
constexpr const char* kKeys[] = {"SEARCH_NUM0", "SHUFFE_NUM0", "REVERT_NUM0",  "REMOVE_BOOM_NUM0",
                                 "TIME_NUM0",   "HAS_SAVE0",   "GAME_MODE0",   "DIFFICULT_LEVER0",
                                 "LEVEL0",      "LEVEL_SAVE0", "SCORE0",       "REMAIN_TIME0",
                                 "MATCHTIME0",  "MATRIX0",     "THEME0",       "CURRENT_THEME0",
                                 "SEARCH_NUM1", "LEVEL_SAVE1", "MATRIX1",      "COIN",
                                 "SAVE_MODE",   "VIBRATE",     "GDPR",         "TRACKING",
                                 "RATED_KEY",   "DEMO_KEY",    "ThemeChanged", "SAVE_PIN"};

testing::TestGameServices& Services() {
    static auto* services = new testing::TestGameServices();
    return *services;
}

// Writes the records of `data` into the store: a key, a kind (integer, real, text) and a value.
void Fill(const uint8_t* data, size_t size) {
    size_t at = 0;
    while (at + 3 <= size) {
        const char* key = kKeys[data[at] % std::size(kKeys)];
        const int kind = data[at + 1] % 3;
        const size_t length = std::min<size_t>(data[at + 2] % 32, size - at - 3);
        const uint8_t* value = data + at + 3;
        at += 3 + length;
        if (kind == 2) {
            PrefsStore::SetString(key, fuzz::AsText(value, length));
            continue;
        }
        uint32_t bits = 0;
        std::memcpy(&bits, value, std::min<size_t>(length, sizeof bits));
        if (kind == 0) {
            PrefsStore::SetInt(key, static_cast<int32_t>(bits));
        } else {
            float real = 0;
            std::memcpy(&real, &bits, sizeof real);
            PrefsStore::SetFloat(key, real);
        }
    }
}

template <class Read, class Write>
void ReadsBackTheSame(Read read, Write write, const char* contract) {
    const auto value = read();
    write(value);
    fuzz::Require(read() == value, contract);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Services();
    engine::ScopedLogCapture log;
    PrefsStore::DeleteAll();
    Fill(data, size);

    for (const int32_t count : {Settings::SearchNum(), Settings::ShuffeNum(), Settings::RevertNum(),
                                Settings::RemoveBoomNum(), Settings::TimeNum()}) {
        fuzz::Require(count >= 0, "a booster count reads as a count");
    }
    (void)Settings::RemainTime();
    (void)Settings::CurrentTheme();
    (void)Settings::SavePin();

#define PAWPAIR_READS_BACK(name, key, scope, fallback, event, range)                             \
    ReadsBackTheSame([] { return Settings::name(); }, [](int32_t v) { Settings::Set##name(v); }, \
                     #name " read and written back reads the same");
    PAWPAIR_SETTINGS_INT_PROPERTIES(PAWPAIR_READS_BACK)
#undef PAWPAIR_READS_BACK
#define PAWPAIR_READS_BACK_BOOL(name, key, fallback)                                          \
    ReadsBackTheSame([] { return Settings::name(); }, [](bool v) { Settings::Set##name(v); }, \
                     #name " read and written back reads the same");
    PAWPAIR_SETTINGS_BOOL_PROPERTIES(PAWPAIR_READS_BACK_BOOL)
#undef PAWPAIR_READS_BACK_BOOL
    ReadsBackTheSame([] { return Settings::Matrix(); },
                     [](const std::vector<int32_t>& v) { Settings::SetMatrix(v); },
                     "the saved board read and written back reads the same");
    ReadsBackTheSame([] { return Settings::Theme(); },
                     [](const std::string& v) { Settings::SetTheme(v); },
                     "the theme read and written back reads the same");
    const float matchTime = Settings::MatchTime();
    Settings::SetMatchTime(matchTime);
    const float again = Settings::MatchTime();
    fuzz::Require(again == matchTime || (std::isnan(again) && std::isnan(matchTime)),
                  "the level's full time read and written back reads the same");
    return 0;
}
