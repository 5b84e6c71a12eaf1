/*
 * Switches the notice on or off as the bool carried by RESET_MAP_NOTICE says, with the wheel sound
 * on each true. It listens only while enabled.
 */
#include "game/presentation/board/shuffle_notice.h"

#include "game/audio/sound_manager.h"
#include "game/framework/event_dispatcher.h"

namespace pawpair {

void ShuffleNotice::OnEnable() {
    framework::EventDispatcher::Instance().AddListener(EventType::RESET_MAP_NOTICE, this,
                                                       &ShuffleNotice::OnResetMapNotice, 0);
}

void ShuffleNotice::OnDisable() {
    framework::EventDispatcher::Instance().RemoveListener(EventType::RESET_MAP_NOTICE, this,
                                                          &ShuffleNotice::OnResetMapNotice);
    // No later event can reach a disabled component, so a notice still showing would otherwise
    // stay up.
    Show(false);
}

void ShuffleNotice::OnResetMapNotice(EventType, const std::any& data) {
    const auto* shown = std::any_cast<bool>(&data);
    if (shown == nullptr) {
        return;
    }
    if (*shown) {
        // The wheel's rattle slows to a stop over the two seconds the board waits.
        SoundManager::PlayPrizeWheel();
    }
    Show(*shown);
}

// Does nothing when the node is gone or already in the wanted state.
void ShuffleNotice::Show(bool shown) {
    if (engine::GameObject* node = notice.Get(); node != nullptr && node->activeSelf() != shown) {
        node->SetActive(shown);
    }
}

}  // namespace pawpair
