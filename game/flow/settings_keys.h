#pragma once

// The profile's integer and boolean properties, one line each, from which Settings declares and
// defines its accessor pairs. The stored key of a per-mode property is its base key followed by the
// current SaveMode; the key names and defaults are the format of data already stored on players'
// devices, so a line here is never renamed.
//
// Integer columns: property, base key, scope (PerMode or Shared), default, event raised after a
// write with the new value (NONE: none), and the range read back: Count (below zero reads as 0, a
// stored value another build or a hand edit may have left) or Any.
#define PAWPAIR_SETTINGS_INT_PROPERTIES(X)                                                  \
    X(SearchNum, "SEARCH_NUM", PerMode, 5, SEARCH_CHANGE, Count)  /* hint boosters owned */ \
    X(ShuffeNum, "SHUFFE_NUM", PerMode, 10, SHUFFE_CHANGE, Count) /* shuffle boosters */    \
    X(RevertNum, "REVERT_NUM", PerMode, 5, REVERT_CHANGED, Count) /* undo boosters owned */ \
    X(RemoveBoomNum, "REMOVE_BOOM_NUM", PerMode, 5, REMOVE_BOOM_CHANGED, Count)             \
    X(TimeNum, "TIME_NUM", PerMode, 0, NONE, Count) /* extra-time boosters, saved game */   \
    X(HasSave, "HAS_SAVE", PerMode, 0, NONE, Any)   /* 1 while the game can be resumed */   \
    X(GameMode, "GAME_MODE", PerMode, 0, NONE, Any)                                         \
    X(DifficultLevel, "DIFFICULT_LEVER", PerMode, 0, NONE, Any)                             \
    X(Level, "LEVEL", PerMode, 0, NONE, Any)                                                \
    X(LevelSave, "LEVEL_SAVE", PerMode, 1, NONE, Any) /* where the next new game starts */  \
    X(Score, "SCORE", PerMode, 0, NONE, Any)                                                \
    X(Coin, "COIN", Shared, 100, COIN_CHANED, Any)                                          \
    X(GiftKept, "REWARD_PENDING_GIFT", PerMode, 0, NONE, Any) /* 1: a gift waits */

// Boolean columns: property, key, default. Booleans are shared by all modes.
#define PAWPAIR_SETTINGS_BOOL_PROPERTIES(X) \
    X(Vibrate, "VIBRATE", true)             \
    X(Gdpr, "GDPR", false)                  \
    X(Tracking, "TRACKING", true)           \
    X(Rated, "RATED_KEY", false)            \
    X(HasDemo, "DEMO_KEY", false)           \
    X(ThemeChanged, "ThemeChanged", false)  \
    X(RatePromptKept, "RATE_PENDING_PROMPT", false) /* the rating prompt left open */
