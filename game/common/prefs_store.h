#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace pawpair {

// The installed key-value store (GameServices) with the encodings of the player's stored data on
// top: booleans as the integers 1 and 0, integer arrays as Base64 text. Every call goes straight
// to the store, except GetIntKept.
class PrefsStore {
  public:
    static void SetInt(std::string_view key, int32_t value);
    static int32_t GetInt(std::string_view key, int32_t defaultValue = 0);
    // GetInt, read from the world's store once and then kept; every write or deletion of the key
    // through PrefsStore replaces or forgets the kept value. For a key read on every access of
    // others, always with the same default (SAVE_MODE).
    static int32_t GetIntKept(std::string_view key, int32_t defaultValue = 0);
    static void SetFloat(std::string_view key, float value);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static void SetString(std::string_view key, std::string_view value);
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");

    static void SetBool(std::string_view key, bool value);
    // True only when the stored integer is exactly 1; a missing key reads as `defaultValue`.
    static bool GetBool(std::string_view key, bool defaultValue = false);

    static void SetIntArray(std::string_view key, std::span<const int32_t> values);
    // Empty for a missing key; a corrupt or mistyped value is logged and reads as empty, and is
    // left in the store as it is.
    static std::vector<int32_t> GetIntArray(std::string_view key);

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    // Flushes every write so far to the disk; false (logged by the store) when it could not or a
    // write since the last Save was lost, and then the world's SaveFailureNotice is told.
    static bool Save();
    // The writes `writes` makes go to the store in one transaction: a kill keeps all or none.
    // False (logged by the store) when they could not be committed, and then the world's
    // SaveFailureNotice is told, as by Save.
    static bool WriteTogether(const std::function<void()>& writes);
};

}  // namespace pawpair
