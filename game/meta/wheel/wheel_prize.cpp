/*
 * Stores a drawn prize as a short text, pays it out and recovers it after a spin that did not
 * finish. Keep writes the text under the pending key; Grant pays the prize and removes that key,
 * whether the spin ended normally or GrantKept rebuilt the prize from the text. StoredForm and
 * FromStoredForm have to agree on the format, since the text can be read by a later run of the
 * game.
 */
#include "game/meta/wheel/wheel_prize.h"

#include <algorithm>
#include <charconv>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/common/prefs_store.h"
#include "game/common/report.h"
#include "game/common/timers/time_count_down.h"
#include "game/meta/pets/pet_resource.h"
#include "game/meta/wheel/wheel_button.h"

namespace pawpair {
namespace {

// The space at the end belongs to the prefix and is removed with it, since from_chars does not
// skip blanks.
constexpr std::string_view kCoins = "CoinBonus ";
// Which pet is chosen only when the prize is granted.
constexpr std::string_view kPet = "PetBonus";

// "CoinBonus 50": what the prize is, without its place on the wheel.
std::string StoredForm(const SpinerBonus& prize) {
    if (const auto* coins = dynamic_cast<const CoinBonus*>(&prize)) {
        return std::string{kCoins} + std::to_string(coins->value);
    }
    if (dynamic_cast<const PetBonus*>(&prize) != nullptr) {
        return std::string{kPet};
    }
    // Empty stands for a kind with no stored form, which Keep reports without touching the store.
    return {};
}

std::unique_ptr<SpinerBonus> FromStoredForm(std::string_view text) {
    if (text.starts_with(kCoins)) {
        text.remove_prefix(kCoins.size());
        int32_t value = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        // The number must fill the rest of the text: "50" passes, while "50x" stops early, "lots"
        // has no digits, a value above the 32-bit limit sets the error and "0" is too small.
        if (error != std::errc{} || end != text.data() + text.size() || value < 1) {
            return nullptr;
        }
        auto coins = std::make_unique<CoinBonus>();
        coins->value = value;
        return coins;
    }
    if (text == kPet) {
        return std::make_unique<PetBonus>();
    }
    return nullptr;
}

}  // namespace

void WheelPrize::Keep(const SpinerBonus& prize) {
    const std::string stored = StoredForm(prize);
    if (stored.empty()) {
        Report::Error("WheelPrize::Keep", "a prize of an unknown kind cannot be kept");
        return;
    }
    PrefsStore::SetString(kPendingKey, stored);
}

std::string WheelPrize::Grant(const SpinerBonus& prize) {
    // The pet a pet prize owns is drawn inside Get: the one locked before and owned after.
    const std::vector<PetData*> locked = PetResource::Instance().GetPetLockDatas();
    PrefsStore::WriteTogether([&prize] {
        prize.Get();
        PrefsStore::DeleteKey(kPendingKey);
        // The length is the button's; a start instant is all a new cooldown writes.
        TimeCountDown{WheelButton::WHEEL_COUNT_DOWN, 0, true}.Reset();
    });
    if (const auto* coins = dynamic_cast<const CoinBonus*>(&prize)) {
        return "+" + std::to_string(coins->value) + " coins";
    }
    // The first pet from the earlier list that is unlocked now is the one won. If none was locked
    // before, the search ends at once and the text says that every pet is owned.
    const auto won = std::find_if(locked.begin(), locked.end(),
                                  [](const PetData* pet) { return pet->Unlocked(); });
    return won != locked.end() ? "New pet: " + (*won)->Name : std::string{kEveryPetOwned};
}

bool WheelPrize::GrantKept() {
    if (!PrefsStore::HasKey(kPendingKey)) {
        return false;
    }
    const std::string stored = PrefsStore::GetString(kPendingKey);
    const std::unique_ptr<SpinerBonus> prize = FromStoredForm(stored);
    if (!prize) {
        Report::Error("WheelPrize::GrantKept",
                      "the kept prize \"" + stored + "\" cannot be read, so it is dropped");
        // Without this the same error would come back at each start of the button.
        PrefsStore::DeleteKey(kPendingKey);
        return false;
    }
    Report::Info("WheelPrize::GrantKept", "a spin cut short pays " + stored + " now");
    // Grant deletes the pending key, so a second call finds nothing to pay.
    Grant(*prize);
    return true;
}

}  // namespace pawpair
