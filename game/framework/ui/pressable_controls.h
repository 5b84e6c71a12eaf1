#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/ui/rect_transform.h"

namespace pawpair::engine {
class GameObject;
class World;
}  // namespace pawpair::engine

namespace pawpair::framework {

// A button a player could press now.
struct PressableControl {
    engine::WeakRef<engine::GameObject> object;  // the button's
    std::string name;                            // of its object
    // The centre of its rectangle, in screen pixels from the bottom-left corner.
    engine::Vector2 centre;
    // Its rectangle, in the same pixels.
    engine::Rect rect;
};

// The buttons a player could press now: a live, interactable RippleButton, or the close button of
// a shown rewarded video, on a live graphic of a live canvas that a press at its centre reaches
// (nothing such as an open frame covers it), back to front as they are drawn (the last of a name
// is the one on top).
std::vector<PressableControl> PressableControls(engine::World& world);
// `button` (the object of one) as PressableControls would list it now, or none.
std::optional<PressableControl> PressableNow(engine::GameObject& button);
// A tap at the centre of `button` through the interface, as a press and a release there would
// give it, when a press there reaches it now; false, with nothing sent, when it does not.
bool PressNow(engine::GameObject& button);

}  // namespace pawpair::framework
