#pragma once

#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/routine/routine.h"
#include "engine/routine/routines.h"
#include "engine/ui/text.h"

namespace pawpair {

// The game screen's one speech bubble, pointing at a spot for a few seconds of play: it lies
// under every frame, so it hides while the game is held and its seconds wait, and it goes with
// the level it was shown in (BoardMoment). Put it on a control anchored at the centre of its
// canvas, with the bubble and its pointer as children.
class Tooltip final : public engine::Component {
  public:
    using Complete = std::function<void()>;

    // The bubble, its text and its pointer.
    engine::WeakRef<engine::GameObject> tooltip;
    engine::WeakRef<engine::Text> content;
    engine::WeakRef<engine::GameObject> point;

    // The current world's tooltip: the kept one, or the first active one in its loaded scenes.
    static Tooltip* Instance();

    // Shows `text` pointing at `target` (a world position of this tooltip's canvas) for `time`
    // seconds of play, then calls `complete`, also when its level ended first; ignored while a
    // bubble is shown or waits to be.
    void Show(const std::string& text, engine::Vector3 target, float time, Complete complete);
    // The same, pointing at where `target` is on screen, whichever canvas or camera draws it.
    void Show(const std::string& text, const engine::Transform& target, float time,
              Complete complete);

    // The text while a bubble is shown, else empty.
    std::string shownText() const;

  private:
    engine::Routine ShowRoutine(std::string text, engine::Vector3 target, float time,
                                Complete complete);
    // Keeps the bubble inside its canvas horizontally and the pointer over `target`.
    void Clamp(engine::Vector3 target);
    void SetShown(bool shown);

    engine::RoutineHandle showing_;
};

}  // namespace pawpair
