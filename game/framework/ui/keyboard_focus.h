#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/input/input.h"
#include "engine/ui/rect_transform.h"
#include "game/framework/ui/focus_order.h"
#include "game/framework/ui/key_target.h"

namespace pawpair::framework {

// The keyboard's way round the screen: its focus is on one of the buttons a press reaches now or
// on a KeyTarget. Tab walks them in reading order (close buttons last) and wraps, an arrow moves
// to the nearest one that way (a target may take the arrows itself), Return or Space presses the
// focused button through the interface as a tap at its middle would, or hands the target its
// submit. The first of these keys, or any other key the game reads, shows the focus where it
// lands by itself: on the default target, else the first in order other than a close button. While
// shown, a ring lies round the focused control, and a focus that can no longer be pressed (a frame
// opened over it, its button went) lands by itself again; a move or a press of the pointer hides it
// and lets it go. One, on an object that survives scene loads.
class KeyboardFocus final : public engine::Component {
  public:
    // Seconds an arrow is held before it repeats, and between repeats.
    static constexpr double kRepeatDelay = 0.4;
    static constexpr double kRepeatInterval = 0.08;

    // Set by the builder: the ring's rectangle, a child of an overlay canvas stretched over the
    // screen, which the focus puts round the control with `ringMargin` canvas units to spare.
    engine::WeakRef<engine::RectTransform> ring;
    float ringMargin = 0;
    // The names of close buttons: last in order, and never where the focus lands by itself
    // (Escape closes a frame; a stray Return must not close a video): only Tab reaches them.
    std::vector<std::string> closeNames;

    // The keyboard is in use: the focus shows.
    bool shown() const { return shown_; }
    // The name of the focused control while the focus shows (a button's object name, a target's
    // focusName()); none while hidden, on nothing, or on a target without a name.
    std::optional<std::string> focusName() const;

  protected:
    void Start() override;
    void Update() override;

  private:
    // A button's object or a target, where it is on screen now.
    struct Entry {
        engine::WeakRef<engine::GameObject> button;
        engine::WeakRef<KeyTarget> target;
        std::string name;
        engine::Rect rect;
        bool close = false;
    };
    enum class Command : uint8_t { Next, Move, Submit };
    struct Press {
        Command command;
        FocusMove move = FocusMove::Up;
    };

    // The key of this frame, an arrow held long enough counting again.
    std::optional<Press> TakeKey(const engine::Input& input);
    // Everything the focus may reach now, in Tab's order.
    std::vector<Entry> Entries() const;
    std::optional<size_t> IndexOfFocus(const std::vector<Entry>& entries) const;
    std::optional<size_t> LandingOf(const std::vector<Entry>& entries) const;
    void Handle(const Press& press);
    // Where the focus is now, landing it again when it can no longer be pressed.
    std::optional<engine::Rect> Keep();
    // The focus' rectangle now, or none when it cannot be pressed.
    std::optional<engine::Rect> RectOfFocus() const;
    void SetFocus(const Entry* entry);
    void Hide();
    void PlaceRing(const std::optional<engine::Rect>& around);

    bool shown_ = false;
    engine::WeakRef<engine::GameObject> button_;
    engine::WeakRef<KeyTarget> target_;
    std::string name_;
    std::optional<engine::Key> repeating_;
    double nextRepeat_ = 0;
    std::optional<engine::Rect> ringAround_;
};

}  // namespace pawpair::framework
