#include "game/flow/prefs_store.h"

#include <map>
#include <optional>
#include <string>

#include "engine/core/world.h"
#include "engine/store/key_value_store.h"
#include "game/common/stored_int_array.h"
#include "game/flow/game_services.h"

namespace pawpair {
namespace {

engine::KeyValueStore& Store() {
    return GameServices::store();
}

// A stored integer, or what GetInt gave with a default for a key that is missing or holds another
// type (which read as the default).
struct KeptInt {
    std::optional<int32_t> defaultValue;  // none: `value` is stored and holds for every default
    int32_t value;
};

// The values GetIntKept has read, for the store they were read from. Held by the world, so that a
// store installed for a later world never meets values kept for an earlier one at the same address.
struct KeptInts {
    explicit KeptInts(engine::World& /*world*/) {}

    const engine::KeyValueStore* store = nullptr;
    std::map<std::string, KeptInt, std::less<>> values;
};

KeptInts* Kept() {
    engine::World* world = engine::World::TryCurrent();
    if (world == nullptr) {
        return nullptr;
    }
    KeptInts& kept = world->Service<KeptInts>();
    if (kept.store != &Store()) {
        kept.store = &Store();
        kept.values.clear();
    }
    return &kept;
}

void Forget(std::string_view key) {
    if (KeptInts* kept = Kept()) {
        if (auto found = kept->values.find(key); found != kept->values.end()) {
            kept->values.erase(found);
        }
    }
}

}  // namespace

void PrefsStore::SetInt(std::string_view key, int32_t value) {
    Store().SetInt(key, value);
    if (KeptInts* kept = Kept()) {
        if (auto found = kept->values.find(key); found != kept->values.end()) {
            found->second = KeptInt{std::nullopt, value};
        }
    }
}

int32_t PrefsStore::GetInt(std::string_view key, int32_t defaultValue) {
    return Store().GetInt(key, defaultValue);
}

int32_t PrefsStore::GetIntKept(std::string_view key, int32_t defaultValue) {
    KeptInts* kept = Kept();
    if (kept == nullptr) {
        return GetInt(key, defaultValue);
    }
    auto found = kept->values.find(key);
    if (found == kept->values.end() ||
        (found->second.defaultValue && *found->second.defaultValue != defaultValue)) {
        const KeptInt read{defaultValue, GetInt(key, defaultValue)};
        found = kept->values.insert_or_assign(std::string{key}, read).first;
    }
    return found->second.value;
}

void PrefsStore::SetFloat(std::string_view key, float value) {
    Store().SetFloat(key, value);
    Forget(key);
}

float PrefsStore::GetFloat(std::string_view key, float defaultValue) {
    return Store().GetFloat(key, defaultValue);
}

void PrefsStore::SetString(std::string_view key, std::string_view value) {
    Store().SetString(key, value);
    Forget(key);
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
    Forget(key);
}

void PrefsStore::DeleteAll() {
    Store().DeleteAll();
    if (KeptInts* kept = Kept()) {
        kept->values.clear();
    }
}

bool PrefsStore::Save() {
    return Store().Save();
}

}  // namespace pawpair
