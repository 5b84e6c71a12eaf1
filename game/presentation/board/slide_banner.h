#pragma once

#include <any>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/routine/routines.h"
#include "engine/ui/text.h"
#include "game/board/game_strategy.h"
#include "game/common/event_type.h"

namespace pawpair {

// Says, as a level opens, which way its tiles slide after each pair: `banner` shows over the
// board for kSeconds of play with its strategy's words in `text`, taking no taps (a moment of
// BoardMoment: under every frame, gone with its level). A level whose tiles stay where they are
// says nothing, and a level laid out again (an undo, a fresh board) says it no second time.
class SlideBanner final : public engine::Component {
  public:
    static constexpr float kSeconds = 1.5f;

    // "Tiles slide left", ...; null for a strategy that moves no tile.
    static const char* TextFor(GameStrategy strategy);

    // Built inactive; switched on while the banner shows.
    engine::WeakRef<engine::GameObject> banner;
    engine::WeakRef<engine::Text> text;

    // The words while the banner shows, else empty.
    std::string shownText() const;

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void OnCreateBoard(EventType type, const std::any& data);
    void SetShown(bool shown);

    // The level the banner was last shown for.
    std::optional<int32_t> announced_;
    engine::RoutineHandle showing_;
};

}  // namespace pawpair
