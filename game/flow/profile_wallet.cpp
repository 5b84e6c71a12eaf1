/*
 * Routes booster counts by kind: hint, shuffle and undo go to the stored profile through Settings,
 * extra time to a field of this object.
 */
#include "game/flow/profile_wallet.h"

#include <any>

#include "game/common/event_type.h"
#include "game/flow/settings.h"
#include "game/framework/event_dispatcher.h"

namespace pawpair {

int32_t ProfileWallet::Count(Booster booster) const {
    switch (booster) {
        case Booster::Hint:
            return Settings::SearchNum();
        case Booster::Shuffle:
            return Settings::ShuffeNum();
        case Booster::Undo:
            return Settings::RevertNum();
        case Booster::ExtraTime:
            break;
    }
    // Only ExtraTime breaks out of the switch to here.
    return timeNum_;
}

void ProfileWallet::Take(Booster booster) {
    switch (booster) {
        case Booster::Hint:
            Settings::SpendSearch(1);
            return;
        case Booster::Shuffle:
            Settings::SpendShuffe(1);
            return;
        case Booster::Undo:
            Settings::SpendRevert(1);
            return;
        case Booster::ExtraTime:
            SetTimeNum(timeNum_ - 1);
            return;
    }
}

void ProfileWallet::SetTimeNum(int32_t value) {
    timeNum_ = value;
    // The field is written first, so a listener that calls TimeNum() sees the same value the event
    // carries.
    framework::EventDispatcher::Instance().Dispatch(EventType::TIME_CHANGE, std::any{value});
}

}  // namespace pawpair
