/*
 * Passes the player's values to the key-value store and keeps a small in-memory copy of the
 * integers read through GetIntKept. Writes and deletions made here go to the store first and then
 * bring that copy into line: an integer write updates it, a float or text write drops it. Save and
 * WriteTogether pass their result through Told, which reports a failure to the player and returns
 * the result unchanged.
 */
#include "game/common/prefs_store.h"

#include <map>
#include <string>

#include "engine/core/world.h"
#include "engine/store/key_value_store.h"
#include "game/common/game_services.h"
#include "game/common/save_failure_notice.h"
#include "game/common/stored_int_array.h"

namespace pawpair {
namespace {

engine::KeyValueStore& Store() {
    return GameServices::store();
}

// The values GetIntKept has read. Held by the world beside its one store, so that a later world
// with a store of its own never meets them.
struct KeptInts {
    explicit KeptInts(engine::World& /*world*/) {}

    // The transparent std::less<> lets find take a string_view without building a std::string for
    // each lookup.
    std::map<std::string, int32_t, std::less<>> values;
};

KeptInts& Kept() {
    return engine::World::Current().Service<KeptInts>();
}

void Forget(std::string_view key) {
    auto& values = Kept().values;
    if (auto found = values.find(key); found != values.end()) {
        values.erase(found);
    }
}

// Tells the player when progress could not be written.
bool Told(bool written) {
    if (!written) {
        engine::World::Current().Service<SaveFailureNotice>().Report();
    }
    return written;
}

}  // namespace

void PrefsStore::SetInt(std::string_view key, int32_t value) {
    Store().SetInt(key, value);
    // Only a key already kept is updated; others stay out of the map until GetIntKept first asks
    // for them.
    auto& values = Kept().values;
    if (auto found = values.find(key); found != values.end()) {
        found->second = value;
    }
}

int32_t PrefsStore::GetInt(std::string_view key, int32_t defaultValue) {
    return Store().GetInt(key, defaultValue);
}

int32_t PrefsStore::GetIntKept(std::string_view key, int32_t defaultValue) {
    auto& values = Kept().values;
    auto found = values.find(key);
    if (found == values.end()) {
        // The default is kept too: if the key is missing and the first call passes 5, a later call
        // passing 0 still gets 5 until the key is written or deleted.
        found = values.emplace(std::string{key}, GetInt(key, defaultValue)).first;
    }
    return found->second;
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
    // A stored 2 reads as false even when the default is true.
    return GetInt(key, defaultValue ? 1 : 0) == 1;
}

void PrefsStore::SetIntArray(std::string_view key, std::span<const int32_t> values) {
    SetString(key, StoredIntArray::Encode(values));
}

std::vector<int32_t> PrefsStore::GetIntArray(std::string_view key) {
    // A missing key is an ordinary case, so it returns before Decode, which logs an error for text
    // it cannot read.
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
    Kept().values.clear();
}

bool PrefsStore::Save() {
    return Told(Store().Save());
}

bool PrefsStore::WriteTogether(const std::function<void()>& writes) {
    return Told(Store().WriteTogether(writes));
}

}  // namespace pawpair
