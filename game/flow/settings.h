#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace pawpair {

// The player's profile: booster counts, coins, the level reached, the interrupted game and a few
// flags, each read from and written to the store at once (PrefsStore). Most game-progress keys
// exist once per play mode: the key is the base name followed by the current SaveMode's decimal
// text, read at each access ("LEVEL" is LEVEL0 in mode 0, LEVEL-1 before any mode was chosen).
// Setters of the counters on screen dispatch their event with the new value, so labels update.
// The key names and defaults are the format of data already stored on players' devices.
class Settings {
  public:
    // A second theme's resource name, beside the default "CardSprites" of Theme.
    static constexpr std::string_view THEME_PATH2 = "CardSprites2";

    // Per mode, dispatching SEARCH_CHANGE, SHUFFE_CHANGE, REVERT_CHANGED, REMOVE_BOOM_CHANGED.
    static int32_t SearchNum();
    static void SetSearchNum(int32_t value);
    static int32_t ShuffeNum();
    static void SetShuffeNum(int32_t value);
    static int32_t RevertNum();
    static void SetRevertNum(int32_t value);
    static int32_t RemoveBoomNum();
    static void SetRemoveBoomNum(int32_t value);

    // Per mode: the interrupted game of the mode.
    static int32_t TimeNum();
    static void SetTimeNum(int32_t value);
    static int32_t HasSave();  // 1 while the game can be resumed
    static void SetHasSave(int32_t value);
    static int32_t GameMode();
    static void SetGameMode(int32_t value);
    static int32_t DifficultLevel();
    static void SetDifficultLevel(int32_t value);
    static int32_t Level();
    static void SetLevel(int32_t value);
    static int32_t LevelSave();  // where the next new game starts
    static void SetLevelSave(int32_t value);
    static int32_t Score();
    static void SetScore(int32_t value);
    static int32_t RemainTime();               // whole seconds
    static void SetRemainTime(float seconds);  // truncated toward zero
    static float MatchTime();                  // seconds
    static void SetMatchTime(float seconds);
    static std::vector<int32_t> Matrix();  // row-major; empty when none or unreadable
    static void SetMatrix(std::span<const int32_t> cells);
    static std::string Theme();
    static void SetTheme(std::string_view resourceName);
    static std::optional<std::string> CurrentTheme();
    static void SetCurrentTheme(std::string_view resourceName);

    // Shared by all modes.
    static int32_t Coin();
    static void SetCoin(int32_t value);  // dispatches COIN_CHANED
    static int32_t SaveMode();           // -1 until a mode was chosen
    static void SetSaveMode(int32_t mode);
    static bool Vibrate();
    static void SetVibrate(bool value);
    static bool Gdpr();
    static void SetGdpr(bool value);
    static bool Tracking();
    static void SetTracking(bool value);
    static bool Rated();
    static void SetRated(bool value);
    static bool HasDemo();
    static void SetHasDemo(bool value);
    static bool ThemeChanged();
    static void SetThemeChanged(bool value);
    static bool SavePin();
    // Also sets the device's shadows: none when true, hard shadows only when false.
    static void SetSavePin(bool value);

    // Add: count = value + count; Spend: count = count - value, with no floor (callers check
    // first). Both go through the setter, so the count's event fires.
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
    // False, changing nothing, when fewer than `value` coins are owned.
    static bool SpendCoin(int32_t value);

    // Opens the game's page in the app store (the build setting PAWPAIR_STORE_PAGE_PREFIX
    // followed by the application identifier) through the platform's URL opener.
    static void Rate();
    static std::string StorePageUrl();
};

}  // namespace pawpair
