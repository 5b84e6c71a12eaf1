#pragma once

#include <any>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "game/common/event_type.h"

namespace pawpair {

// Tells the player why a dead board stands still: `notice` shows over the board, with the shuffle
// sound, from the moment the game manager finds no pair left until its tiles have been swapped.
// It lives on an object that stays active; `notice`, built inactive, is switched on and off.
class ShuffleNotice final : public engine::Component {
  public:
    static constexpr const char* kText = "No more moves — shuffling";

    engine::WeakRef<engine::GameObject> notice;

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void OnResetMapNotice(EventType type, const std::any& data);
    void Show(bool shown);
};

}  // namespace pawpair
