#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/flow/settings_keys.h"

namespace pawpair {

// The player's profile: booster counts, coins, the level reached, the interrupted game and a few
// flags, each read from and written to the store at once (PrefsStore). Most game-progress keys
// exist once per play mode: the key is the base name followed by the current SaveMode's decimal
// text ("LEVEL" is LEVEL0 in mode 0, LEVEL-1 before any mode was chosen).
// Setters of the counters on screen dispatch their event with the new value, so labels update.
// The key names and defaults are the format of data already stored on players' devices.
class Settings {
  public:
    // A second theme's resource name, beside the default "CardSprites" of Theme.
    static constexpr std::string_view THEME_PATH2 = "CardSprites2";

    // The integer and boolean properties of settings_keys.h, each a getter and a setter:
    // SearchNum() and SetSearchNum(value), and so on. Counters raise their event after a write.
#define PAWPAIR_DECLARE_INT_PROPERTY(name, key, scope, fallback, event, range) \
    static int32_t name();                                                     \
    static void Set##name(int32_t value);
    PAWPAIR_SETTINGS_INT_PROPERTIES(PAWPAIR_DECLARE_INT_PROPERTY)
#undef PAWPAIR_DECLARE_INT_PROPERTY
#define PAWPAIR_DECLARE_BOOL_PROPERTY(name, key, fallback) \
    static bool name();                                    \
    static void Set##name(bool value);
    PAWPAIR_SETTINGS_BOOL_PROPERTIES(PAWPAIR_DECLARE_BOOL_PROPERTY)
#undef PAWPAIR_DECLARE_BOOL_PROPERTY

    // Per mode: the interrupted game's remaining time and board, and the theme names.
    static int32_t RemainTime();  // whole seconds
    // Truncated toward zero. A time beyond the 32-bit range is stored as the nearest limit; NaN or
    // an infinity is refused (logged, the stored value kept), since no count of seconds means it.
    static void SetRemainTime(float seconds);
    static float MatchTime();  // seconds
    static void SetMatchTime(float seconds);
    static std::vector<int32_t> Matrix();  // row-major; empty when none or unreadable
    static void SetMatrix(std::span<const int32_t> cells);
    static std::string Theme();
    static void SetTheme(std::string_view resourceName);
    static std::optional<std::string> CurrentTheme();
    static void SetCurrentTheme(std::string_view resourceName);

    // Shared by all modes. The mode picks the key of every per-mode property, so it is read from
    // the store once and kept (PrefsStore::GetIntKept) until it is written.
    static int32_t SaveMode();  // -1 until a mode was chosen
    static void SetSaveMode(int32_t mode);
    static bool SavePin();
    // Also sets the device's shadows: none when true, hard shadows only when false.
    static void SetSavePin(bool value);

    // Add: count = value + count; Spend: count = count - value, with no floor at 0 (callers check
    // first). Both go through the setter, so the count's event fires, and both stop at the
    // 32-bit limits rather than wrap. AddCoin likewise.
    static void AddSearch(int32_t value);
    static void AddShuffe(int32_t value);
    static void AddTime(int32_t value);
    static void AddRevert(int32_t value);
    static void AddRemoveBoomStep(int32_t value);
    static void SpendSearch(int32_t value);
    static void SpendShuffe(int32_t value);
    static void SpendTime(int32_t value);
    static void SpendRevert(int32_t value);
    static void SpendRemoveBoomStep(int32_t value);
    static void AddCoin(int32_t value);
    // False, changing nothing, when fewer than `value` coins are owned; a negative amount would
    // pay the player, so it is refused the same way (and logged).
    static bool SpendCoin(int32_t value);

    // Opens the game's page in the app store (the build setting PAWPAIR_STORE_PAGE_PREFIX
    // followed by the application identifier) through the platform's URL opener.
    static void Rate();
    static std::string StorePageUrl();
};

}  // namespace pawpair
