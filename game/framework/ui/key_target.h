#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/rect_transform.h"
#include "game/framework/ui/focus_order.h"

namespace pawpair::engine {
class World;
}

namespace pawpair::framework {

// Something besides a button that the keyboard's focus reaches: a walking pet, the board. While
// enabled it is known to the world's KeyTargets.
class KeyTarget : public engine::Component {
  public:
    // What the focus is called while it is here; empty for a part that is not a control.
    virtual std::string focusName() const = 0;
    // Where it is on the screen now (pixels, origin bottom left); none while it takes no keys
    // (covered by a frame, off the screen, not laid out).
    virtual std::optional<engine::Rect> FocusRect() const = 0;
    // It takes the focus when the keyboard comes to a screen where nothing has it.
    virtual bool isDefaultFocus() const { return false; }
    // It shows the focus itself; the focus ring is drawn round every other target.
    virtual bool showsOwnFocus() const { return false; }
    // The keyboard's focus came here (true) or went.
    virtual void OnFocus(bool /*focused*/) {}
    // Return or Space while it has the focus.
    virtual void OnSubmit() = 0;
    // An arrow while it has the focus: true when it used it, false to let the focus move on.
    virtual bool OnArrow(FocusMove /*move*/) { return false; }

  protected:
    void OnEnable() override;
    void OnDisable() override;
};

// The live KeyTargets of a world: world.Service<KeyTargets>().
class KeyTargets {
  public:
    explicit KeyTargets(engine::World& /*world*/) {}

    void Add(KeyTarget& target);
    void Remove(const KeyTarget& target);
    // In the order they were enabled.
    std::vector<KeyTarget*> Live() const;

  private:
    std::vector<engine::WeakRef<KeyTarget>> targets_;
};

}  // namespace pawpair::framework
