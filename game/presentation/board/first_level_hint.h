#pragma once

#include <any>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/routine/routine.h"
#include "engine/routine/routines.h"
#include "game/common/event_type.h"

namespace pawpair {

// Points a newcomer to the hint booster: a second after each layout of a Normal level 1 board,
// the scene's Tooltip shows kText over `hintPosition` for kSeconds.
class FirstLevelHint final : public engine::Component {
  public:
    static constexpr const char* kText = "You can use hints here!";
    static constexpr float kDelay = 1;
    static constexpr float kSeconds = 7;

    // Where the tooltip points: the hint button, read where it stands when the tooltip opens.
    engine::WeakRef<engine::GameObject> hintPosition;

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void OnCreateBoard(EventType type, const std::any& data);
    engine::Routine ShowLater();

    engine::RoutineHandle pending_;
};

}  // namespace pawpair
