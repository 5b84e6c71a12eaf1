/*
 * Turns each property access into an immediate PrefsStore call and holds no values of its own. The
 * property lists of settings_keys.h are expanded twice here: first into constant key descriptions,
 * then into accessor pairs that pass those descriptions to the Read and Write helpers. Per-mode
 * access asks SaveMode for the key's suffix, so the mode has to be set before the values it
 * selects. Adding and spending run Read, a saturating addition and Write in that order, and Write
 * raises an event where the key names one.
 */
#include "game/flow/settings.h"

#include <algorithm>
#include <any>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "engine/core/build_info.h"
#include "engine/platform/platform.h"
#include "game/common/event_type.h"
#include "game/common/float_text.h"
#include "game/common/game_services.h"
#include "game/common/prefs_store.h"
#include "game/common/report.h"
#include "game/common/saturating.h"
#include "game/framework/event_dispatcher.h"

namespace pawpair {
namespace {

enum class Scope { PerMode, Shared };
enum class Range { Any, Count };

struct IntKey {
    std::string_view base;
    Scope scope;
    int32_t fallback;
    EventType changed = EventType::NONE;  // NONE: writes raise nothing
    // Applied on reading only. Write stores a negative count as given and its event carries that
    // raw value, so a listener may hear -1 where the getter returns 0.
    Range range = Range::Any;
};

struct BoolKey {
    std::string_view key;
    bool fallback;
};

constexpr std::string_view kSaveModeKey = "SAVE_MODE";
constexpr int32_t kNoModeChosen = -1;

// The scope, event and range columns are bare words that get their enum qualifier here, so a new
// value in a column must be an enumerator of Scope, EventType or Range.
#define PAWPAIR_INT_KEY(name, key, scope, fallback, event, range) \
    constexpr IntKey k##name{key, Scope::scope, fallback, EventType::event, Range::range};
PAWPAIR_SETTINGS_INT_PROPERTIES(PAWPAIR_INT_KEY)
#undef PAWPAIR_INT_KEY
// Stored on players' devices like the table in settings_keys.h: a key here is never renamed.
constexpr IntKey kRemainTime{"REMAIN_TIME", Scope::PerMode, 0};

constexpr std::string_view kMatchTime = "MATCHTIME";
constexpr std::string_view kMatrix = "MATRIX";
constexpr std::string_view kTheme = "THEME";
constexpr std::string_view kDefaultTheme = "CardSprites";
constexpr std::string_view kCurrentTheme = "CURRENT_THEME";

#define PAWPAIR_BOOL_KEY(name, key, fallback) constexpr BoolKey k##name{key, fallback};
PAWPAIR_SETTINGS_BOOL_PROPERTIES(PAWPAIR_BOOL_KEY)
#undef PAWPAIR_BOOL_KEY
// Stored on players' devices too: never renamed.
constexpr BoolKey kSavePin{"SAVE_PIN", false};

// Builds the key afresh on each call, so a change of SaveMode redirects the next access and leaves
// the values stored under the earlier mode where they are.
std::string PerModeKey(std::string_view base) {
    return std::string{base} + std::to_string(Settings::SaveMode());
}

std::string KeyOf(const IntKey& key) {
    return key.scope == Scope::PerMode ? PerModeKey(key.base) : std::string{key.base};
}

// Raises a negative count in the returned value alone: a stored -3 reads as 0 and stays -3 in the
// store until the next write.
int32_t Read(const IntKey& key) {
    const int32_t stored = PrefsStore::GetInt(KeyOf(key), key.fallback);
    return key.range == Range::Count ? std::max(stored, 0) : stored;
}

void Write(const IntKey& key, int32_t value) {
    // Stored before the dispatch, so a listener that calls the getter reads the value just
    // written.
    PrefsStore::SetInt(KeyOf(key), value);
    if (key.changed != EventType::NONE) {
        // std::any_cast matches the exact type, so the payload has to stay an int32_t for
        // listeners that unpack one.
        framework::EventDispatcher::Instance().Dispatch(key.changed, std::any{value});
    }
}

// The delta is 64 bits wide so that callers can negate any int32_t: the negation of -2147483648
// does not fit in 32 bits. The sum starts from the value as read, so adding 2 to a stored count of
// -3 gives 2, not -1.
void Change(const IntKey& key, int64_t delta) {
    Write(key, SaturatingAdd(Read(key), delta));
}

bool Read(const BoolKey& key) {
    return PrefsStore::GetBool(key.key, key.fallback);
}

void Write(const BoolKey& key, bool value) {
    PrefsStore::SetBool(key.key, value);
}

}  // namespace

// Reuses the k constants made from the same list, so one line there yields key, getter and setter.
// The constant's type selects the integer or the boolean overload of Read and Write.
#define PAWPAIR_DEFINE_INT_PROPERTY(name, key, scope, fallback, event, range) \
    int32_t Settings::name() {                                                \
        return Read(k##name);                                                 \
    }                                                                         \
    void Settings::Set##name(int32_t value) {                                 \
        Write(k##name, value);                                                \
    }
PAWPAIR_SETTINGS_INT_PROPERTIES(PAWPAIR_DEFINE_INT_PROPERTY)
#undef PAWPAIR_DEFINE_INT_PROPERTY

#define PAWPAIR_DEFINE_BOOL_PROPERTY(name, key, fallback) \
    bool Settings::name() {                               \
        return Read(k##name);                             \
    }                                                     \
    void Settings::Set##name(bool value) {                \
        Write(k##name, value);                            \
    }
PAWPAIR_SETTINGS_BOOL_PROPERTIES(PAWPAIR_DEFINE_BOOL_PROPERTY)
#undef PAWPAIR_DEFINE_BOOL_PROPERTY

int32_t Settings::RemainTime() {
    return Read(kRemainTime);
}
void Settings::SetRemainTime(float seconds) {
    // Has to precede the range test: NaN compares false with both bounds and would reach the cast,
    // where converting it to an integer is undefined.
    if (!std::isfinite(seconds)) {
        Report::Error("Settings::SetRemainTime",
                      FloatToText(seconds) + " is not a time; the stored time is kept");
        return;
    }
    constexpr float kPastMax = 2147483648.0f;  // 2^31, the first float beyond int32_t
    constexpr float kMin = -2147483648.0f;     // -2^31, itself in range
    // The comparisons differ because a float cannot hold 2^31 - 1, which rounds up to 2^31; -2^31
    // is exact and may be stored.
    if (seconds >= kPastMax || seconds < kMin) {
        const int32_t limit =
            seconds > 0 ? std::numeric_limits<int32_t>::max() : std::numeric_limits<int32_t>::min();
        Report::Warning("Settings::SetRemainTime", FloatToText(seconds) +
                                                       " s is beyond the stored range; storing " +
                                                       std::to_string(limit));
        Write(kRemainTime, limit);
        return;
    }
    // In range here, so the cast is defined: 12.9 becomes 12 and -0.5 becomes 0.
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
// Distinguishes a name that was never stored from a stored one, where Theme would answer with its
// default. One key string serves both the check and the read.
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

// Goes to PrefsStore directly, under a key without suffix: a per-mode key would call back into
// this method through PerModeKey without end.
int32_t Settings::SaveMode() {
    return PrefsStore::GetIntKept(kSaveModeKey, kNoModeChosen);
}
void Settings::SetSaveMode(int32_t mode) {
    // Through PrefsStore, which replaces the kept mode with the new one.
    PrefsStore::SetInt(kSaveModeKey, mode);
}
bool Settings::SavePin() {
    return Read(kSavePin);
}
void Settings::SetSavePin(bool value) {
    Write(kSavePin, value);
    // The flag and the shadows change together here; the getter reads the flag and leaves the
    // shadows alone.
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
    // No balance check: spending 6 of the default 5 stores -1, which the getter then shows as 0.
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
// Both refusals come before the write, so false also means that no event was raised. Spending the
// exact balance is allowed: 100 of 100 leaves 0.
bool Settings::SpendCoin(int32_t value) {
    // The balance test alone would let a negative amount through: 100 < -50 is false, and the
    // change would then add 50 coins.
    if (value < 0) {
        Report::Warning("Settings::SpendCoin", "cannot spend " + std::to_string(value) + " coins");
        return false;
    }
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
