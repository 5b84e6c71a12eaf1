/*
 * Turns injected pointer and key events into a state that stays fixed for a whole frame. Injection
 * only queues; the system registered with the world's Input phase clears the last frame's edges
 * and then applies the queue in order. Held flags and the pointer position carry over between
 * frames.
 */
#include "engine/input/input.h"

#include "engine/core/world.h"

namespace pawpair::engine {

Input::Input(World& world) {
    // The system keeps `this`, so the object must stay at its address for as long as the world
    // steps.
    world.AddSystem(FramePhase::Input, [this] { BeginFrame(); });
}

Input& Input::Current() {
    return World::Current().Service<Input>();
}

void Input::InjectPointer(PointerPhase phase, Vector2 position, int64_t pointerId) {
    pending_.emplace_back(PointerEvent{phase, position, pointerId});
}

void Input::InjectKey(Key key, bool down) {
    pending_.emplace_back(KeyEvent{key, down});
}

void Input::BeginFrame() {
    pointerWentDown_ = false;
    pointerWentUp_ = false;
    pointerMoved_ = false;
    for (KeyState& key : keys_) {
        key.wentDown = false;
        key.wentUp = false;
    }
    std::vector<std::variant<PointerEvent, KeyEvent>> events;
    // Empties the queue before applying it, so each event takes effect once.
    events.swap(pending_);
    for (const auto& event : events) {
        std::visit([this](const auto& e) { Apply(e); }, event);
    }
}

void Input::Apply(const PointerEvent& event) {
    switch (event.phase) {
        case PointerPhase::Down:
            if (primaryPointer_) {
                return;
            }
            primaryPointer_ = event.pointerId;
            pointerHeld_ = true;
            pointerWentDown_ = true;
            break;
        case PointerPhase::Moved:
            // With nothing pressed the mouse still moves the pointer, so hover follows it; a
            // finger only moves while it is down.
            if (primaryPointer_ ? *primaryPointer_ != event.pointerId
                                : event.pointerId != kMousePointer) {
                return;
            }
            break;
        case PointerPhase::Up:
            // An empty optional differs from every id, so a release with no press is dropped here
            // too.
            if (primaryPointer_ != event.pointerId) {
                return;
            }
            primaryPointer_.reset();
            pointerHeld_ = false;
            pointerWentUp_ = true;
            break;
    }
    // Keeps an earlier move of this frame even if a later event repeats the position.
    pointerMoved_ = pointerMoved_ || event.position != pointerPosition_;
    pointerPosition_ = event.position;
}

void Input::Apply(const KeyEvent& event) {
    KeyState& key = keys_[Index(event.key)];
    if (event.down && !key.held) {
        key.held = true;
        key.wentDown = true;
    } else if (!event.down && key.held) {
        key.held = false;
        key.wentUp = true;
    }
}

}  // namespace pawpair::engine
