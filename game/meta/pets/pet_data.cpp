/*
 * Keeps a pet's two stored flags, ownership under the id and use under USED_KEY. Use and UnUse
 * check ownership before SetUsed stores and announces the change; ownership alone is stored
 * silently.
 */
#include "game/meta/pets/pet_data.h"

#include <any>

#include "game/common/event_type.h"
#include "game/common/prefs_store.h"
#include "game/framework/event_dispatcher.h"

namespace pawpair {

bool PetData::Unlocked() const {
    return PrefsStore::GetBool(id);
}

bool PetData::Used() const {
    return Unlocked() && PrefsStore::GetBool(USED_KEY());
}

void PetData::Unlock(bool use) const {
    SetUnlocked(true);
    if (use) {
        Use();
    }
}

void PetData::Use() const {
    if (Unlocked()) {
        SetUsed(true);
    }
}

void PetData::UnUse() const {
    if (Unlocked()) {
        SetUsed(false);
    }
}

void PetData::SetUnlocked(bool value) const {
    PrefsStore::SetBool(id, value);
}

void PetData::SetUsed(bool value) const {
    PrefsStore::SetBool(USED_KEY(), value);
    // Comes after the store, because listeners read Used() again during the dispatch.
    framework::EventDispatcher::Instance().Dispatch(EventType::PET_CHANGED, std::any{});
}

}  // namespace pawpair
