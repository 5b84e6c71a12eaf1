/*
 * Once a frame, presses its own object when the key goes down, which a held key doesn't repeat.
 */
#include "game/framework/ui/key_shortcut.h"

#include "game/framework/ui/pressable_controls.h"

namespace pawpair::framework {

void KeyShortcut::Update() {
    const engine::Input& input = engine::Input::Current();
    if (input.KeyWentDown(key) && (!control || input.KeyHeld(engine::Key::Control))) {
        PressNow(gameObject());
    }
}

}  // namespace pawpair::framework
