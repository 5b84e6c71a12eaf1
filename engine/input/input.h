#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <variant>
#include <vector>

#include "engine/core/math.h"

namespace pawpair::engine {

class World;

// The keys the game reads. Control stands for either Ctrl key; the letters are the keys that type
// them in the keyboard's layout.
enum class Key : uint8_t {
    Escape,
    Left,
    Right,
    Up,
    Down,
    Space,
    Return,
    Tab,
    H,
    S,
    U,
    Z,
    T,
    P,
    Control
};
inline constexpr size_t kKeyCount = 15;

enum class PointerPhase : uint8_t { Down, Moved, Up };

// Mouse button 0 is fed with this id; touches carry the platform's finger ids.
inline constexpr int64_t kMousePointer = -1;

// The world's input devices as game code sees them during a frame. Positions are screen pixels with
// the origin at the bottom-left corner and y up. Events are injected (by a backend, a bot or a
// test) on the main thread and take effect in the Input phase of the next frame, so every component
// sees the same state for a whole frame.
class Input {
  public:
    explicit Input(World& world);

    static Input& Current();

    // The primary pointer is the first finger (or the mouse) to go down while none is down; others
    // are ignored until it goes up. A press and a release within one frame report both edges.
    bool pointerWentDown() const { return pointerWentDown_; }
    bool pointerHeld() const { return pointerHeld_; }
    bool pointerWentUp() const { return pointerWentUp_; }
    // Where the primary pointer is, or was last seen; the mouse moves it also with no button held.
    Vector2 pointerPosition() const { return pointerPosition_; }
    // The primary pointer's position changed this frame: the mouse moved, a finger dragged, or a
    // press came down somewhere else.
    bool pointerMoved() const { return pointerMoved_; }

    bool KeyWentDown(Key key) const { return keys_[Index(key)].wentDown; }
    bool KeyHeld(Key key) const { return keys_[Index(key)].held; }
    bool KeyWentUp(Key key) const { return keys_[Index(key)].wentUp; }

    void InjectPointer(PointerPhase phase, Vector2 position, int64_t pointerId = kMousePointer);
    void InjectKey(Key key, bool down);

  private:
    struct PointerEvent {
        PointerPhase phase;
        Vector2 position;
        int64_t pointerId;
    };
    struct KeyEvent {
        Key key;
        bool down;
    };
    struct KeyState {
        bool wentDown = false;
        bool held = false;
        bool wentUp = false;
    };

    static size_t Index(Key key) { return static_cast<size_t>(key); }
    void BeginFrame();
    void Apply(const PointerEvent& event);
    void Apply(const KeyEvent& event);

    std::vector<std::variant<PointerEvent, KeyEvent>> pending_;
    std::optional<int64_t> primaryPointer_;
    bool pointerWentDown_ = false;
    bool pointerHeld_ = false;
    bool pointerWentUp_ = false;
    bool pointerMoved_ = false;
    Vector2 pointerPosition_;
    std::array<KeyState, kKeyCount> keys_{};
};

}  // namespace pawpair::engine
