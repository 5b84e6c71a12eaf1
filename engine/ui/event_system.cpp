#include "engine/ui/event_system.h"

#include <vector>

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvases.h"
#include "engine/ui/graphic.h"

namespace pawpair::engine {
namespace {

template <class Handler>
bool Handles(const GameObject& object) {
    for (size_t i = 0; i < object.componentCount(); ++i) {
        const Component& component = object.GetComponentAt(i);
        if (component.isActiveAndEnabled() && dynamic_cast<const Handler*>(&component) != nullptr) {
            return true;
        }
    }
    return false;
}

// The target itself or its nearest ancestor with a live handler, or null.
template <class Handler>
GameObject* HandlerObject(GameObject* target) {
    for (GameObject* object = target; object != nullptr; object = object->parent()) {
        if (Handles<Handler>(*object)) {
            return object;
        }
    }
    return nullptr;
}

template <class Handler, class Call>
void Send(GameObject* target, const Call& call) {
    GameObject* receiver = HandlerObject<Handler>(target);
    if (receiver == nullptr) {
        return;
    }
    // Taken first: a handler may add, disable or destroy components of the receiver.
    std::vector<WeakRef<Component>> handlers;
    for (size_t i = 0; i < receiver->componentCount(); ++i) {
        Component& component = receiver->GetComponentAt(i);
        if (component.isActiveAndEnabled() && dynamic_cast<Handler*>(&component) != nullptr) {
            handlers.emplace_back(&component);
        }
    }
    for (const WeakRef<Component>& handler : handlers) {
        if (Component* live = handler.Get(); live != nullptr && live->isActiveAndEnabled()) {
            call(*dynamic_cast<Handler*>(live));
        }
    }
}

}  // namespace

EventSystem::EventSystem(World& world)
    : input_{world.Service<Input>()}, canvases_{world.Service<Canvases>()} {
    // Made after Input, so this system runs after the devices are read in the same phase.
    world.AddSystem(FramePhase::Input, [this] { ProcessPointer(); });
}

EventSystem& EventSystem::Current() {
    return World::Current().Service<EventSystem>();
}

GameObject* EventSystem::RaycastAt(Vector2 screenPoint) const {
    std::vector<Canvas*> canvases = canvases_.FitAndOrder();
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
        std::vector<Graphic*> graphics = (*canvas)->GraphicsInDrawOrder();
        for (auto graphic = graphics.rbegin(); graphic != graphics.rend(); ++graphic) {
            if ((*graphic)->raycastTarget() && (*graphic)->Contains(screenPoint, **canvas)) {
                return &(*graphic)->gameObject();
            }
        }
    }
    return nullptr;
}

void EventSystem::Tap(GameObject& target, Vector2 position) {
    const WeakRef<GameObject> pressed{target};
    const PointerEventData event{position, pressed};
    Send<PointerDownHandler>(&target, [&](PointerDownHandler& h) { h.OnPointerDown(event); });
    if (pressed) {
        Send<PointerUpHandler>(pressed.Get(), [&](PointerUpHandler& h) { h.OnPointerUp(event); });
    }
    // A handler may have destroyed or deactivated the target meanwhile.
    if (pressed) {
        Send<PointerClickHandler>(pressed.Get(),
                                  [&](PointerClickHandler& h) { h.OnPointerClick(event); });
    }
}

void EventSystem::ProcessPointer() {
    const Vector2 position = input_.pointerPosition();
    // A pointer resting with no button is not looked for: a screen waiting for a tap spends no
    // hit test a frame. What lies under it is found again as soon as it moves or presses.
    const bool resting = !input_.pointerWentDown() && !input_.pointerHeld() &&
                         !input_.pointerWentUp() && position == lastLooked_;
    if (!resting) {
        hovered_ = RaycastAt(position);
        lastLooked_ = position;
    }
    if (input_.pointerWentDown()) {
        pressed_ = hovered_;
        if (GameObject* target = pressed_.Get()) {
            const PointerEventData event{position, pressed_};
            Send<PointerDownHandler>(target,
                                     [&](PointerDownHandler& h) { h.OnPointerDown(event); });
        }
    }
    if (input_.pointerWentUp()) {
        const WeakRef<GameObject> pressed = pressed_;
        pressed_.Reset();
        if (!pressed) {
            return;
        }
        const PointerEventData event{position, pressed};
        Send<PointerUpHandler>(pressed.Get(), [&](PointerUpHandler& h) { h.OnPointerUp(event); });
        // Handlers may have destroyed or deactivated either object meanwhile.
        GameObject* clicked = HandlerObject<PointerClickHandler>(pressed.Get());
        if (clicked != nullptr && clicked == HandlerObject<PointerClickHandler>(hovered_.Get())) {
            Send<PointerClickHandler>(clicked,
                                      [&](PointerClickHandler& h) { h.OnPointerClick(event); });
        }
    }
}

}  // namespace pawpair::engine
