#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/routine/routines.h"
#include "engine/ui/rect_transform.h"
#include "game/common/event_type.h"

namespace pawpair {

// Docks the booster panel to the right edge of the board for a second after each layout (while
// the camera zooms), and on the first Normal level points the player to the hint button. Its own
// object is the dock: it sits on the board's edge, and the panel, under the same parent with the
// same anchors, keeps its anchored x `xoffset` to the dock's right. The canvas they share draws
// only once the panel has been docked, which each layout does at once, so that the panel is never
// seen where its layout leaves it.
class FixPosition final : public engine::Component {
  public:
    static constexpr float kXOffset = -10;
    static constexpr float kFollowSeconds = 1;
    static constexpr const char* kHintText = "You can use hints here!";
    static constexpr float kHintSeconds = 7;

    // Shows a speech bubble with `content` pointing at `target` for `seconds`, wherever on screen
    // the canvas or camera that draws it puts it; empty while the scene has no tooltip.
    using ShowTooltip = std::function<void(const std::string& content,
                                           const engine::Transform& target, float seconds)>;

    // The object whose transform the hint tooltip points at.
    engine::WeakRef<engine::GameObject> hintPosition;
    engine::WeakRef<engine::RectTransform> buttons;
    engine::WeakRef<engine::RectTransform> r;
    float xoffset = kXOffset;
    ShowTooltip tooltip;

    // Puts the dock on the board's right edge and the panel beside it; false (nothing moved)
    // while the game has no board.
    bool Dock();

  protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    void OnCreateBoard(EventType type, const std::any& data);
    void Restart(bool pointToHint);
    engine::Routine Follow(bool pointToHint);

    bool started_ = false;
    engine::RoutineHandle follow_;
    bool followsToHint_ = false;
    // The panel follows the board on a new screen size too.
    std::shared_ptr<void> screenListener_;
};

}  // namespace pawpair
