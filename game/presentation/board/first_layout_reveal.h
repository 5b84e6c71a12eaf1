#pragma once

#include <any>

#include "engine/core/component.h"
#include "game/common/event_type.h"

namespace pawpair {

// Keeps the canvas above it from drawing until the game's first board is laid out, so that the
// labels it holds (the level, the score, the coins, the countdown) are never seen before they
// show that game: a scene entered again would otherwise show its layout's "LEVEL 1" and empty
// labels for a frame.
class FirstLayoutReveal final : public engine::Component {
  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    void OnCreateBoard(EventType type, const std::any& data);
};

}  // namespace pawpair
