/*
 * Say sets the words, shows the notice and starts HideLater, which hides it again unless a newer
 * Say or OnDisable comes first.
 */
#include "game/meta/pets/shop_notice.h"

namespace pawpair {

void ShopNotice::Say(const std::string& words) {
    if (engine::Text* label = text.Get()) {
        label->SetText(words);
    }
    if (engine::GameObject* shown = notice.Get()) {
        shown->SetActive(true);
    }
    // Without this the older wait would hide the newer words: Say at 0 s and 1 s hides at 2.5 s,
    // not 1.5 s.
    hiding_.Stop();
    hiding_ = engine::Routines::Start(*this, HideLater());
}

std::string ShopNotice::shown() const {
    const engine::GameObject* shown = notice.Get();
    const engine::Text* label = text.Get();
    if (shown == nullptr || !shown->activeInHierarchy() || label == nullptr) {
        return {};
    }
    return label->text();
}

void ShopNotice::OnDisable() {
    Hide();
}

// Real time: the shop is a frame, and a frame may hold the game's time.
engine::Routine ShopNotice::HideLater() {
    co_await engine::WaitSecondsRealtime(kSeconds);
    Hide();
}

void ShopNotice::Hide() {
    if (engine::GameObject* shown = notice.Get()) {
        shown->SetActive(false);
    }
}

}  // namespace pawpair
