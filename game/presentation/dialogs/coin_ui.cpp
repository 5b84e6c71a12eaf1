/*
 * Writes the stored coin balance into a label at Start and after each coin event.
 */
#include "game/presentation/dialogs/coin_ui.h"

#include <string>

#include "game/flow/settings.h"
#include "game/framework/event_dispatcher.h"

namespace pawpair {

void CoinUI::Refresh() {
    if (engine::Text* label = coinText.Get()) {
        label->SetText(std::to_string(Settings::Coin()));
    }
}

void CoinUI::Start() {
    Refresh();
    framework::EventDispatcher::Instance().AddListener(EventType::COIN_CHANED, this,
                                                       &CoinUI::OnCoinChanged, 0);
    listening_ = true;
}

void CoinUI::OnDestroy() {
    // OnDestroy can run on a component whose Start did not; the flag then skips removing a
    // listener that was not added.
    if (listening_) {
        framework::EventDispatcher::Instance().RemoveListener(EventType::COIN_CHANED, this,
                                                              &CoinUI::OnCoinChanged);
    }
}

void CoinUI::OnCoinChanged(EventType, const std::any&) {
    Refresh();
}

}  // namespace pawpair
