#include "game/flow/settings.h"

#include <any>

#include "engine/core/build_info.h"
#include "engine/platform/platform.h"
#include "game/common/event_type.h"
#include "game/flow/game_services.h"
#include "game/flow/prefs_store.h"
#include "game/framework/event_dispatcher.h"

namespace pawpair {
namespace {

enum class Scope { PerMode, Shared };

struct IntKey {
    std::string_view base;
    Scope scope;
    int32_t fallback;
    EventType changed = EventType::NONE;  // NONE: writes raise nothing
};

struct BoolKey {
    std::string_view key;
    bool fallback;
};

constexpr std::string_view kSaveModeKey = "SAVE_MODE";
constexpr int32_t kNoModeChosen = -1;

constexpr IntKey kSearchNum{"SEARCH_NUM", Scope::PerMode, 5, EventType::SEARCH_CHANGE};
constexpr IntKey kShuffeNum{"SHUFFE_NUM", Scope::PerMode, 10, EventType::SHUFFE_CHANGE};
constexpr IntKey kRevertNum{"REVERT_NUM", Scope::PerMode, 5, EventType::REVERT_CHANGED};
constexpr IntKey kRemoveBoomNum{"REMOVE_BOOM_NUM", Scope::PerMode, 5,
                                EventType::REMOVE_BOOM_CHANGED};
constexpr IntKey kTimeNum{"TIME_NUM", Scope::PerMode, 0};
constexpr IntKey kHasSave{"HAS_SAVE", Scope::PerMode, 0};
constexpr IntKey kGameMode{"GAME_MODE", Scope::PerMode, 0};
constexpr IntKey kDifficultLevel{"DIFFICULT_LEVER", Scope::PerMode, 0};
constexpr IntKey kLevel{"LEVEL", Scope::PerMode, 0};
constexpr IntKey kLevelSave{"LEVEL_SAVE", Scope::PerMode, 1};
constexpr IntKey kScore{"SCORE", Scope::PerMode, 0};
constexpr IntKey kRemainTime{"REMAIN_TIME", Scope::PerMode, 0};
constexpr IntKey kCoin{"COIN", Scope::Shared, 100, EventType::COIN_CHANED};
constexpr IntKey kSaveMode{kSaveModeKey, Scope::Shared, kNoModeChosen};

constexpr std::string_view kMatchTime = "MATCHTIME";
constexpr std::string_view kMatrix = "MATRIX";
constexpr std::string_view kTheme = "THEME";
constexpr std::string_view kDefaultTheme = "CardSprites";
constexpr std::string_view kCurrentTheme = "CURRENT_THEME";

constexpr BoolKey kVibrate{"VIBRATE", true};
constexpr BoolKey kGdpr{"GDPR", false};
constexpr BoolKey kTracking{"TRACKING", true};
constexpr BoolKey kRated{"RATED_KEY", false};
constexpr BoolKey kHasDemo{"DEMO_KEY", false};
constexpr BoolKey kThemeChanged{"ThemeChanged", false};
constexpr BoolKey kSavePin{"SAVE_PIN", false};

std::string PerModeKey(std::string_view base) {
    return std::string{base} + std::to_string(PrefsStore::GetInt(kSaveModeKey, kNoModeChosen));
}

std::string KeyOf(const IntKey& key) {
    return key.scope == Scope::PerMode ? PerModeKey(key.base) : std::string{key.base};
}

int32_t Read(const IntKey& key) {
    return PrefsStore::GetInt(KeyOf(key), key.fallback);
}

void Write(const IntKey& key, int32_t value) {
    PrefsStore::SetInt(KeyOf(key), value);
    if (key.changed != EventType::NONE) {
        framework::EventDispatcher::Instance().Dispatch(key.changed, std::any{value});
    }
}

// Counts wrap around at the 32-bit limits, as the stored integers do.
void Change(const IntKey& key, int64_t delta) {
    Write(key, static_cast<int32_t>(Read(key) + delta));
}

bool Read(const BoolKey& key) {
    return PrefsStore::GetBool(key.key, key.fallback);
}

void Write(const BoolKey& key, bool value) {
    PrefsStore::SetBool(key.key, value);
}

}  // namespace

int32_t Settings::SearchNum() {
    return Read(kSearchNum);
}
void Settings::SetSearchNum(int32_t value) {
    Write(kSearchNum, value);
}
int32_t Settings::ShuffeNum() {
    return Read(kShuffeNum);
}
void Settings::SetShuffeNum(int32_t value) {
    Write(kShuffeNum, value);
}
int32_t Settings::RevertNum() {
    return Read(kRevertNum);
}
void Settings::SetRevertNum(int32_t value) {
    Write(kRevertNum, value);
}
int32_t Settings::RemoveBoomNum() {
    return Read(kRemoveBoomNum);
}
void Settings::SetRemoveBoomNum(int32_t value) {
    Write(kRemoveBoomNum, value);
}

int32_t Settings::TimeNum() {
    return Read(kTimeNum);
}
void Settings::SetTimeNum(int32_t value) {
    Write(kTimeNum, value);
}
int32_t Settings::HasSave() {
    return Read(kHasSave);
}
void Settings::SetHasSave(int32_t value) {
    Write(kHasSave, value);
}
int32_t Settings::GameMode() {
    return Read(kGameMode);
}
void Settings::SetGameMode(int32_t value) {
    Write(kGameMode, value);
}
int32_t Settings::DifficultLevel() {
    return Read(kDifficultLevel);
}
void Settings::SetDifficultLevel(int32_t value) {
    Write(kDifficultLevel, value);
}
int32_t Settings::Level() {
    return Read(kLevel);
}
void Settings::SetLevel(int32_t value) {
    Write(kLevel, value);
}
int32_t Settings::LevelSave() {
    return Read(kLevelSave);
}
void Settings::SetLevelSave(int32_t value) {
    Write(kLevelSave, value);
}
int32_t Settings::Score() {
    return Read(kScore);
}
void Settings::SetScore(int32_t value) {
    Write(kScore, value);
}
int32_t Settings::RemainTime() {
    return Read(kRemainTime);
}
void Settings::SetRemainTime(float seconds) {
    Write(kRemainTime, static_cast<int32_t>(seconds));
}

float Settings::MatchTime() {
    return PrefsStore::GetFloat(PerModeKey(kMatchTime), 0.0f);
}
void Settings::SetMatchTime(float seconds) {
    PrefsStore::SetFloat(PerModeKey(kMatchTime), seconds);
}
std::vector<int32_t> Settings::Matrix() {
    return PrefsStore::GetIntArray(PerModeKey(kMatrix));
}
void Settings::SetMatrix(std::span<const int32_t> cells) {
    PrefsStore::SetIntArray(PerModeKey(kMatrix), cells);
}
std::string Settings::Theme() {
    return PrefsStore::GetString(PerModeKey(kTheme), kDefaultTheme);
}
void Settings::SetTheme(std::string_view resourceName) {
    PrefsStore::SetString(PerModeKey(kTheme), resourceName);
}
std::optional<std::string> Settings::CurrentTheme() {
    const std::string key = PerModeKey(kCurrentTheme);
    if (!PrefsStore::HasKey(key)) {
        return std::nullopt;
    }
    return PrefsStore::GetString(key);
}
void Settings::SetCurrentTheme(std::string_view resourceName) {
    PrefsStore::SetString(PerModeKey(kCurrentTheme), resourceName);
}

int32_t Settings::Coin() {
    return Read(kCoin);
}
void Settings::SetCoin(int32_t value) {
    Write(kCoin, value);
}
int32_t Settings::SaveMode() {
    return Read(kSaveMode);
}
void Settings::SetSaveMode(int32_t mode) {
    Write(kSaveMode, mode);
}
bool Settings::Vibrate() {
    return Read(kVibrate);
}
void Settings::SetVibrate(bool value) {
    Write(kVibrate, value);
}
bool Settings::Gdpr() {
    return Read(kGdpr);
}
void Settings::SetGdpr(bool value) {
    Write(kGdpr, value);
}
bool Settings::Tracking() {
    return Read(kTracking);
}
void Settings::SetTracking(bool value) {
    Write(kTracking, value);
}
bool Settings::Rated() {
    return Read(kRated);
}
void Settings::SetRated(bool value) {
    Write(kRated, value);
}
bool Settings::HasDemo() {
    return Read(kHasDemo);
}
void Settings::SetHasDemo(bool value) {
    Write(kHasDemo, value);
}
bool Settings::ThemeChanged() {
    return Read(kThemeChanged);
}
void Settings::SetThemeChanged(bool value) {
    Write(kThemeChanged, value);
}
bool Settings::SavePin() {
    return Read(kSavePin);
}
void Settings::SetSavePin(bool value) {
    Write(kSavePin, value);
    GameServices::platform().SetShadowQuality(value ? engine::ShadowQuality::Disable
                                                    : engine::ShadowQuality::HardOnly);
}

void Settings::AddSearch(int32_t value) {
    Change(kSearchNum, value);
}
void Settings::AddShuffe(int32_t value) {
    Change(kShuffeNum, value);
}
void Settings::AddTime(int32_t value) {
    Change(kTimeNum, value);
}
void Settings::AddRevert(int32_t value) {
    Change(kRevertNum, value);
}
void Settings::AddRemoveBoomStep(int32_t value) {
    Change(kRemoveBoomNum, value);
}
void Settings::SpendSearch(int32_t value) {
    Change(kSearchNum, -int64_t{value});
}
void Settings::SpendShuffe(int32_t value) {
    Change(kShuffeNum, -int64_t{value});
}
void Settings::SpendTime(int32_t value) {
    Change(kTimeNum, -int64_t{value});
}
void Settings::SpendRevert(int32_t value) {
    Change(kRevertNum, -int64_t{value});
}
void Settings::SpendRemoveBoomStep(int32_t value) {
    Change(kRemoveBoomNum, -int64_t{value});
}
void Settings::AddCoin(int32_t value) {
    Change(kCoin, value);
}
bool Settings::SpendCoin(int32_t value) {
    if (Coin() < value) {
        return false;
    }
    Change(kCoin, -int64_t{value});
    return true;
}

std::string Settings::StorePageUrl() {
    return PAWPAIR_STORE_PAGE_PREFIX + std::string{engine::AppIdentifier()};
}

void Settings::Rate() {
    GameServices::platform().OpenUrl(StorePageUrl());
}

}  // namespace pawpair
