/*
 * Carries a modal frame through its life: each step switches or destroys the frame's object first
 * and then tells the listener. The listener is looked up through a weak reference each time, so
 * one that has been destroyed is skipped.
 */
#include "game/framework/ui/mono_frame.h"

#include <cassert>

#include "engine/core/world.h"

namespace pawpair::framework {

IFrameListener* MonoFrame::Listener() const {
    return listenerLife_ ? listener_ : nullptr;
}

void MonoFrame::SetListener(IFrameListener* listener) {
    listener_ = listener;
    // A cast across to the engine base. A listener that is no engine object leaves this empty, and
    // Listener() then gives null even where asserts are compiled out.
    listenerLife_ = dynamic_cast<engine::Object*>(listener);
    assert((listener == nullptr || listenerLife_) && "a frame listener must be an engine object");
}

void MonoFrame::Show(const std::any& /*data*/) {
    gameObject().SetActive(true);
    if (IFrameListener* listener = Listener()) {
        listener->OnShown(*this);
    }
}

void MonoFrame::Dismiss() {
    // Set before the object is destroyed, so that OnDestroy does not report the same dismissal
    // again.
    dismissed_ = true;
    engine::Destroy(gameObject());
    if (IFrameListener* listener = Listener()) {
        listener->OnDismissed(*this);
    }
}

void MonoFrame::Pause() {
    gameObject().SetActive(false);
    if (IFrameListener* listener = Listener()) {
        listener->OnPaused(*this);
    }
}

void MonoFrame::Resume() {
    if (gameObject().activeSelf()) {
        return;
    }
    gameObject().SetActive(true);
    if (IFrameListener* listener = Listener()) {
        listener->OnResumed(*this);
    }
}

void MonoFrame::OnCloseButtonClicked() {
    Dismiss();
}

void MonoFrame::OnBackKey() {
    OnCloseButtonClicked();
}

void MonoFrame::OnDestroy() {
    // Destroyed without a dismissal (directly, or with an object above it): the listener still
    // holds it open.
    if (dismissed_) {
        return;
    }
    if (IFrameListener* listener = Listener()) {
        listener->OnDismissed(*this);
    }
}

}  // namespace pawpair::framework
