/*
 * Checks the player profile's defaults, store keys, counter events and numeric limits. Each
 * fixture test gets a new in-memory store, a fake platform and an event log; it acts through
 * Settings and then looks at the raw store, the log or the fake device, so a mistake shared by a
 * getter and its setter can show. Writes made straight to the store bypass the mode that
 * PrefsStore keeps, so the mode is mostly chosen through Settings before a key suffix matters.
 */
#include "game/flow/settings.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/build_info.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/store/key_value_store.h"
#include "game/common/game_services_test_support.h"
#include "game/common/prefs_store.h"
#include "game/framework/event_dispatcher.h"

namespace pawpair {
namespace {

using engine::LogLevel;
using engine::ScopedLogCapture;
using framework::EventDispatcher;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Hears every counter event the profile raises.
struct EventLog {
    void OnEvent(EventType type, const std::any& data) {
        // The pointer form of any_cast gives null instead of throwing when the payload is not
        // exactly an int32_t. Such an event is recorded as -999, which no expectation here
        // matches, so a wrongly typed payload fails the comparison.
        const auto* value = std::any_cast<int32_t>(&data);
        heard.emplace_back(type, value != nullptr ? *value : -999);
    }
    std::vector<std::pair<EventType, int32_t>> heard;
};

// The members are built before the constructor body runs, so the services are already installed
// when the listeners are added.
class SettingsTest : public ::testing::Test {
  protected:
    SettingsTest() {
        // TIME_CHANGE is heard although the profile's own time count does not raise it: without a
        // listener, the silence expected of AddTime would prove nothing.
        for (EventType type :
             {EventType::SEARCH_CHANGE, EventType::SHUFFE_CHANGE, EventType::REVERT_CHANGED,
              EventType::REMOVE_BOOM_CHANGED, EventType::COIN_CHANED, EventType::TIME_CHANGE}) {
            EventDispatcher::Instance().AddListener(type, &events, &EventLog::OnEvent, 0);
        }
    }
    // Runs before the members are destroyed, so the dispatcher is not left with a pointer to this
    // fixture's log.
    ~SettingsTest() override { EventDispatcher::Instance().RemoveAllListeners(); }

    engine::KeyValueStore& store() { return *services.store; }

    testing::TestGameServices services;
    EventLog events;
};

TEST_F(SettingsTest, AFreshInstallReadsTheDefaultsAndWritesNothing) {
    EXPECT_EQ(Settings::Coin(), 100);
    EXPECT_EQ(Settings::ShuffeNum(), 10);
    EXPECT_EQ(Settings::SearchNum(), 5);
    EXPECT_EQ(Settings::RevertNum(), 5);
    EXPECT_EQ(Settings::RemoveBoomNum(), 5);
    EXPECT_EQ(Settings::TimeNum(), 0);
    EXPECT_EQ(Settings::LevelSave(), 1);
    EXPECT_EQ(Settings::Level(), 0);
    EXPECT_EQ(Settings::HasSave(), 0);
    EXPECT_EQ(Settings::SaveMode(), -1);
    EXPECT_EQ(Settings::MatchTime(), 0.0f);
    EXPECT_THAT(Settings::Matrix(), IsEmpty());
    EXPECT_EQ(Settings::Theme(), "CardSprites");
    EXPECT_EQ(Settings::CurrentTheme(), std::nullopt);
    EXPECT_TRUE(Settings::Vibrate());
    EXPECT_TRUE(Settings::Tracking());
    EXPECT_FALSE(Settings::Gdpr());
    EXPECT_FALSE(Settings::Rated());
    EXPECT_FALSE(Settings::HasDemo());
    EXPECT_FALSE(Settings::ThemeChanged());
    EXPECT_FALSE(Settings::SavePin());
    // Reading a default must not store it. The second key ends in -1 because no mode has been
    // chosen, so that is the key SearchNum() looked up above.
    EXPECT_FALSE(store().HasKey("COIN"));
    EXPECT_FALSE(store().HasKey("SEARCH_NUM-1"));
}

// Stored data on players' devices uses exactly these keys.
TEST_F(SettingsTest, EachPropertyWritesItsOwnKeyWithTheModeSuffixWherePerMode) {
    // Pairs each setter with the full key it must create. The trailing 0 is the mode set before
    // the write; keys without it are shared by all modes.
    const std::pair<std::function<void()>, const char*> writes[] = {
        {[] { Settings::SetSearchNum(1); }, "SEARCH_NUM0"},
        {[] { Settings::SetShuffeNum(1); }, "SHUFFE_NUM0"},
        {[] { Settings::SetRevertNum(1); }, "REVERT_NUM0"},
        {[] { Settings::SetRemoveBoomNum(1); }, "REMOVE_BOOM_NUM0"},
        {[] { Settings::SetTimeNum(1); }, "TIME_NUM0"},
        {[] { Settings::SetHasSave(1); }, "HAS_SAVE0"},
        {[] { Settings::SetGameMode(1); }, "GAME_MODE0"},
        {[] { Settings::SetDifficultLevel(1); }, "DIFFICULT_LEVER0"},
        {[] { Settings::SetLevel(1); }, "LEVEL0"},
        {[] { Settings::SetLevelSave(1); }, "LEVEL_SAVE0"},
        {[] { Settings::SetScore(1); }, "SCORE0"},
        {[] { Settings::SetRemainTime(1); }, "REMAIN_TIME0"},
        {[] { Settings::SetMatchTime(1); }, "MATCHTIME0"},
        {[] { Settings::SetMatrix({}); }, "MATRIX0"},
        {[] { Settings::SetTheme("Farm"); }, "THEME0"},
        {[] { Settings::SetCurrentTheme("Farm"); }, "CURRENT_THEME0"},
        {[] { Settings::SetCoin(1); }, "COIN"},
        {[] { Settings::SetVibrate(false); }, "VIBRATE"},
        {[] { Settings::SetGdpr(true); }, "GDPR"},
        {[] { Settings::SetTracking(false); }, "TRACKING"},
        {[] { Settings::SetRated(true); }, "RATED_KEY"},
        {[] { Settings::SetHasDemo(true); }, "DEMO_KEY"},
        {[] { Settings::SetThemeChanged(true); }, "ThemeChanged"},
        {[] { Settings::SetSavePin(true); }, "SAVE_PIN"},
    };
    for (const auto& [write, key] : writes) {
        SCOPED_TRACE(key);
        // With the store emptied, the key found below can only come from this write. The wipe
        // removes the stored mode as well, so the mode is set again before writing.
        store().DeleteAll();
        Settings::SetSaveMode(0);
        write();
        EXPECT_TRUE(store().HasKey(key));
    }
}

TEST_F(SettingsTest, PerModeValuesAreKeptApartForEachMode) {
    Settings::SetLevel(3);  // no mode chosen yet
    Settings::SetSaveMode(0);
    Settings::SetLevel(7);
    Settings::SetCurrentTheme("Sea");
    EXPECT_EQ(store().GetInt("LEVEL0"), 7);
    EXPECT_EQ(store().GetInt("LEVEL-1"), 3);
    EXPECT_FALSE(store().HasKey("LEVEL1"));

    Settings::SetSaveMode(1);
    // Nothing was written in mode 1, so it reads the default 0 and no theme, not the 7 and "Sea"
    // of mode 0.
    EXPECT_EQ(Settings::Level(), 0);
    EXPECT_EQ(Settings::CurrentTheme(), std::nullopt);
    Settings::SetSaveMode(0);
    EXPECT_EQ(Settings::Level(), 7);
    EXPECT_EQ(Settings::CurrentTheme(), "Sea");
}

TEST_F(SettingsTest, CounterWritesRaiseTheirEventWithTheNewValue) {
    using Heard = std::vector<std::pair<EventType, int32_t>>;
    // Relative changes start from the defaults, since the store is emptied before each case: hints
    // 5 + 2 = 7, shuffles 10 - 4 = 6, coins 100 + 50 = 150. Spending 6 of 5 hints announces -1,
    // although the getter reads a negative count as 0.
    const std::pair<std::function<void()>, Heard> cases[] = {
        {[] { Settings::SetSearchNum(8); }, {{EventType::SEARCH_CHANGE, 8}}},
        {[] { Settings::AddSearch(2); }, {{EventType::SEARCH_CHANGE, 7}}},
        {[] { Settings::SpendSearch(6); }, {{EventType::SEARCH_CHANGE, -1}}},  // no floor
        {[] { Settings::AddShuffe(1); }, {{EventType::SHUFFE_CHANGE, 11}}},
        {[] { Settings::SpendShuffe(4); }, {{EventType::SHUFFE_CHANGE, 6}}},
        {[] { Settings::AddRevert(3); }, {{EventType::REVERT_CHANGED, 8}}},
        {[] { Settings::SpendRevert(1); }, {{EventType::REVERT_CHANGED, 4}}},
        {[] { Settings::AddRemoveBoomStep(5); }, {{EventType::REMOVE_BOOM_CHANGED, 10}}},
        {[] { Settings::SpendRemoveBoomStep(2); }, {{EventType::REMOVE_BOOM_CHANGED, 3}}},
        {[] { Settings::AddCoin(50); }, {{EventType::COIN_CHANED, 150}}},
        {[] { Settings::AddTime(2); }, {}},  // the profile's time count raises nothing
        {[] { Settings::SetLevel(4); }, {}},
    };
    for (const auto& [write, expected] : cases) {
        store().DeleteAll();
        events.heard.clear();
        write();
        EXPECT_EQ(events.heard, expected);
    }
}

TEST_F(SettingsTest, SpendingCoinsNeedsEnoughOfThem) {
    // One over-large request against the default 100 coins: refusal must leave both the balance
    // and the labels alone, hence no event.
    EXPECT_FALSE(Settings::SpendCoin(150));
    EXPECT_THAT(events.heard, IsEmpty());
    EXPECT_EQ(Settings::Coin(), 100);

    {
        ScopedLogCapture log;
        // Subtracting -50 from 100 would leave 150, so the sign is checked apart from the balance.
        EXPECT_FALSE(Settings::SpendCoin(-50));  // would pay the player
        EXPECT_THAT(log.Lines(),
                    ElementsAre(engine::LogLine{LogLevel::Warning,
                                                "Settings::SpendCoin : cannot spend -50 coins"}));
    }
    EXPECT_THAT(events.heard, IsEmpty());
    EXPECT_EQ(Settings::Coin(), 100);

    // Spending the exact balance is allowed. The 0 read back is a stored value; a missing key
    // would read as 100 again.
    EXPECT_TRUE(Settings::SpendCoin(100));
    EXPECT_THAT(events.heard, ElementsAre(std::pair{EventType::COIN_CHANED, 0}));
    EXPECT_EQ(Settings::Coin(), 0);
}

TEST_F(SettingsTest, BooleansAreTheIntegersOneAndZeroAndOnlyOneReadsTrue) {
    Settings::SetGdpr(true);
    Settings::SetVibrate(false);
    // The default of -5 is neither 0 nor 1, so a missing key cannot pass for a stored boolean.
    EXPECT_EQ(store().GetInt("GDPR", -5), 1);
    EXPECT_EQ(store().GetInt("VIBRATE", -5), 0);

    // VIBRATE defaults to true, so reading false for 2 shows that the stored value was used and
    // compared with 1, not merely tested for non-zero.
    store().SetInt("VIBRATE", 2);
    EXPECT_FALSE(Settings::Vibrate());
    store().SetInt("VIBRATE", 1);
    EXPECT_TRUE(Settings::Vibrate());
    store().SetString("TRACKING", "1");  // another type reads as the default
    // Both defaults are tried because the text "1" read as true would satisfy the first check
    // alone.
    EXPECT_TRUE(PrefsStore::GetBool("TRACKING", true));
    EXPECT_FALSE(PrefsStore::GetBool("TRACKING", false));
}

TEST_F(SettingsTest, RemainingTimeIsStoredInWholeSecondsTowardZero) {
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
    constexpr float kInf = std::numeric_limits<float>::infinity();
    constexpr int32_t kBefore = 77;  // what a refused time leaves stored
    struct Case {
        float seconds;
        int32_t stored;
        std::optional<LogLevel> logged;
    };
    // Truncation takes -0.5 to 0, where rounding down would give -1. The limits are uneven: -2^31
    // is a valid int32_t and is stored silently, while 2^31 is one past the maximum. The maximum
    // itself has no exact float and rounds up to 2^31, so a time equal to that float must already
    // count as too large.
    const Case cases[] = {
        {12.9f, 12, std::nullopt},
        {-0.5f, 0, std::nullopt},
        {-12.9f, -12, std::nullopt},
        {2147483520.0f, 2147483520, std::nullopt},  // the largest float below 2^31
        {-2147483648.0f, kMin, std::nullopt},
        {2147483648.0f, kMax, LogLevel::Warning},  // 2^31: saturated
        {1e30f, kMax, LogLevel::Warning},
        {-2147483904.0f, kMin, LogLevel::Warning},
        {kInf, kBefore, LogLevel::Error},
        {-kInf, kBefore, LogLevel::Error},
        {std::numeric_limits<float>::quiet_NaN(), kBefore, LogLevel::Error},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        // Stored before the capture starts, so that a refused time has a known value to leave
        // behind and the log holds lines of the second write only.
        Settings::SetRemainTime(kBefore);
        ScopedLogCapture log;
        Settings::SetRemainTime(c.seconds);
        EXPECT_EQ(Settings::RemainTime(), c.stored);
        if (c.logged) {
            // Asserted rather than expected, because indexing an empty list on the next line would
            // be undefined. The level tells the outcomes apart: Warning for a saturated time,
            // Error for a refused one.
            ASSERT_EQ(log.Lines().size(), 1u);
            EXPECT_EQ(log.Lines()[0].level, *c.logged);
        } else {
            EXPECT_THAT(log.Lines(), IsEmpty());
        }
    }
}

TEST_F(SettingsTest, TheBoardIsStoredAsBase64AndReadBack) {
    Settings::SetSaveMode(1);
    // Holds a zero and a negative value, so the round trip also covers the sign.
    const std::vector<int32_t> board{0, 3, -2, 7};
    Settings::SetMatrix(board);
    EXPECT_EQ(Settings::Matrix(), board);

    PrefsStore::SetIntArray("PAIR", std::vector<int32_t>{1, 2});
    // The exact text is compared because boards already stored must stay readable: an encoder and
    // decoder changed together would still pass the round trip above. PrefsStore adds no mode
    // suffix, so the key is plain PAIR.
    EXPECT_EQ(store().GetString("PAIR"), "AQEAAAACAAAA");
    PrefsStore::SetIntArray("NONE", {});
    // An empty array still writes a non-empty text, so its key exists, unlike that of an array
    // never stored.
    EXPECT_EQ(store().GetString("NONE"), "AQ==");
}

TEST_F(SettingsTest, ACorruptOrMistypedBoardIsReportedReadsEmptyAndStaysStored) {
    Settings::SetSaveMode(0);
    const std::pair<const char*, const char*> cases[] = {
        {"AQEAAAAC", "Corrupt preference file for MATRIX0"},  // six bytes
        {"not base64!", "Corrupt preference file for MATRIX0"},
        {"AgEAAAA=", "MATRIX0 is not a Int32 array"},
    };
    for (const auto& [text, error] : cases) {
        SCOPED_TRACE(text);
        store().SetString("MATRIX0", text);
        ScopedLogCapture log;
        EXPECT_THAT(Settings::Matrix(), IsEmpty());
        // A missing key also gives an empty board, so the logged line is what tells corrupt data
        // apart. It names the full key, mode suffix included.
        EXPECT_THAT(log.Lines(), ElementsAre(engine::LogLine{LogLevel::Error, error}));
        // Reading must not erase or replace what it could not decode.
        EXPECT_EQ(store().GetString("MATRIX0"), text);
    }
}

TEST_F(SettingsTest, SavePinSetsTheShadowsAndRateOpensTheStorePage) {
    Settings::SetSavePin(true);
    // The fake starts at ShadowQuality::All, so neither this value nor the HardOnly below can be a
    // leftover of its initial state.
    EXPECT_EQ(services.platform.shadowQuality, engine::ShadowQuality::Disable);
    Settings::SetSavePin(false);
    EXPECT_EQ(services.platform.shadowQuality, engine::ShadowQuality::HardOnly);

    Settings::Rate();
    ASSERT_THAT(services.platform.openedUrls, ElementsAre(Settings::StorePageUrl()));
    const std::string url = Settings::StorePageUrl();
    // The page prefix is a build setting, so only the scheme and the trailing application
    // identifier are pinned down.
    EXPECT_TRUE(url.starts_with("https://"));
    EXPECT_TRUE(url.ends_with(engine::AppIdentifier()));
}

// The mode names the key of every per-mode access, so it is read once per world and then kept;
// writes and deletions through PrefsStore keep the kept mode true to the store.
TEST_F(SettingsTest, TheModeIsReadOnceAndFollowsEveryWriteThroughTheProfile) {
    // This first read keeps -1 for the missing key; the write that follows must replace the kept
    // value, not just the stored one.
    EXPECT_EQ(Settings::SaveMode(), -1);
    Settings::SetSaveMode(1);
    store().SetInt("SAVE_MODE", 0);  // behind the profile's back: not read again
    Settings::SetLevel(5);
    EXPECT_EQ(store().GetInt("LEVEL1"), 5);
    EXPECT_FALSE(store().HasKey("LEVEL0"));

    // Integer writes update the kept mode in place, while deletions and the string write drop it,
    // so that the next read goes to the store. There a missing key or a string gives the default
    // -1, hence LEVEL-1.
    const std::pair<std::function<void()>, const char*> changes[] = {
        {[] { Settings::SetSaveMode(0); }, "LEVEL0"},
        {[] { PrefsStore::SetInt("SAVE_MODE", 1); }, "LEVEL1"},
        {[] { PrefsStore::DeleteKey("SAVE_MODE"); }, "LEVEL-1"},
        {[] { PrefsStore::DeleteAll(); }, "LEVEL-1"},
        {[] { PrefsStore::SetString("SAVE_MODE", "1"); }, "LEVEL-1"},  // not an integer
    };
    for (const auto& [change, key] : changes) {
        SCOPED_TRACE(key);
        Settings::SetSaveMode(1);
        // This read also puts the mode back among the kept values. PrefsStore::SetInt updates only
        // an entry that is already there, so after a case that dropped it the next change would
        // have no stale value to correct.
        EXPECT_EQ(Settings::SaveMode(), 1);
        change();
        // LEVEL-1 is the target of three cases, so a 9 left by an earlier one could hide a write
        // that went to another key.
        store().DeleteKey(key);
        Settings::SetLevel(9);
        EXPECT_EQ(store().GetInt(key), 9);
    }
}

TEST_F(SettingsTest, ALaterWorldReadsTheModeOfItsOwnStore) {
    Settings::SetSaveMode(1);
    {
        testing::TestGameServices later;
        // Written straight to the new store, so only a fresh read can give 0. PrefsStore compares
        // the installed store's address with the one its kept values came from and clears them
        // when they differ.
        later.store->SetInt("SAVE_MODE", 0);
        EXPECT_EQ(Settings::SaveMode(), 0);
    }
    // The store changes once more when the inner services are gone, so the kept 0 must be dropped
    // in turn.
    EXPECT_EQ(Settings::SaveMode(), 1);
}

// Uses no fixture, since SettingsTest would install the services whose absence is checked here.
TEST(SettingsWithoutServices, StopTheGameRatherThanLoseTheProfile) {
#if GTEST_HAS_DEATH_TEST
    // The threadsafe style runs the statement in a freshly started child process, so the abort
    // ends that child and not the test run.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(Settings::Coin(), "GameServices::store : no key-value store installed");
#else
    GTEST_SKIP() << "no death tests here: they need a child process";
#endif
}

// Numbers another build, a hand edit or a long play left near the edges of their stored range.
TEST_F(SettingsTest, CountsBelowZeroReadAsZeroAndAddingOrSpendingStopsAtTheLimits) {
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
    Settings::SetSaveMode(0);
    struct Case {
        const char* what;
        const char* key;
        int32_t stored;
        std::function<void()> change;  // none: read only
        std::function<int32_t()> read;
        int32_t expected;
    };
    // Counts are clamped when read, before the arithmetic: a reward of 2 on a stored -3 gives 0 +
    // 2 = 2, not -1. Sums stop at the limits, so kMax - 1 plus 5 stays at kMax instead of wrapping
    // to a negative number. Coins have no floor at 0, so -3 reads as -3 and a negative AddCoin can
    // go down to kMin.
    const Case cases[] = {
        {"a negative hint count", "SEARCH_NUM0", -3, nullptr, Settings::SearchNum, 0},
        {"a negative shuffle count", "SHUFFE_NUM0", -3, nullptr, Settings::ShuffeNum, 0},
        {"a negative undo count", "REVERT_NUM0", kMin, nullptr, Settings::RevertNum, 0},
        {"a negative bomb count", "REMOVE_BOOM_NUM0", -1, nullptr, Settings::RemoveBoomNum, 0},
        {"a negative saved extra time", "TIME_NUM0", -3, nullptr, Settings::TimeNum, 0},
        {"a reward on a negative count", "REVERT_NUM0", -3, [] { Settings::AddRevert(2); },
         Settings::RevertNum, 2},
        {"a reward past the limit", "SEARCH_NUM0", kMax - 1, [] { Settings::AddSearch(5); },
         Settings::SearchNum, kMax},
        {"coins past the limit", "COIN", kMax - 10, [] { Settings::AddCoin(350); }, Settings::Coin,
         kMax},
        {"coins below the limit", "COIN", kMin + 1, [] { Settings::AddCoin(-5); }, Settings::Coin,
         kMin},
        {"a negative coin balance is a balance", "COIN", -3, nullptr, Settings::Coin, -3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Goes around the setters to plant values as found in stored data. The keys end in 0 to
        // match the mode set above.
        store().SetInt(c.key, c.stored);
        // A std::function made from nullptr is empty and tests false; calling it would throw.
        if (c.change) {
            c.change();
        }
        EXPECT_EQ(c.read(), c.expected);
    }
}

}  // namespace
}  // namespace pawpair
