#include "game/flow/prefs_store.h"

#include "engine/store/key_value_store.h"
#include "game/common/stored_int_array.h"
#include "game/flow/game_services.h"

namespace pawpair {
namespace {

engine::KeyValueStore& Store() {
    return GameServices::store();
}

}  // namespace

void PrefsStore::SetInt(std::string_view key, int32_t value) {
    Store().SetInt(key, value);
}

int32_t PrefsStore::GetInt(std::string_view key, int32_t defaultValue) {
    return Store().GetInt(key, defaultValue);
}

void PrefsStore::SetFloat(std::string_view key, float value) {
    Store().SetFloat(key, value);
}

float PrefsStore::GetFloat(std::string_view key, float defaultValue) {
    return Store().GetFloat(key, defaultValue);
}

void PrefsStore::SetString(std::string_view key, std::string_view value) {
    Store().SetString(key, value);
}

std::string PrefsStore::GetString(std::string_view key, std::string_view defaultValue) {
    return Store().GetString(key, defaultValue);
}

void PrefsStore::SetBool(std::string_view key, bool value) {
    SetInt(key, value ? 1 : 0);
}

bool PrefsStore::GetBool(std::string_view key, bool defaultValue) {
    return GetInt(key, defaultValue ? 1 : 0) == 1;
}

void PrefsStore::SetIntArray(std::string_view key, std::span<const int32_t> values) {
    SetString(key, StoredIntArray::Encode(values));
}

std::vector<int32_t> PrefsStore::GetIntArray(std::string_view key) {
    if (!HasKey(key)) {
        return {};
    }
    return StoredIntArray::Decode(GetString(key), key);
}

bool PrefsStore::HasKey(std::string_view key) {
    return Store().HasKey(key);
}

void PrefsStore::DeleteKey(std::string_view key) {
    Store().DeleteKey(key);
}

void PrefsStore::DeleteAll() {
    Store().DeleteAll();
}

bool PrefsStore::Save() {
    return Store().Save();
}

}  // namespace pawpair
