#pragma once

#include <any>
#include <cstddef>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "game/framework/ui/i_frame_listener.h"
#include "game/framework/ui/mono_frame.h"

namespace pawpair::framework {

// The frame stack of a scene. Frames are built from the template registered at "<Type>/<Type>",
// as children of the stack's object; opening one pauses (or dismisses) the frame on top, and
// dismissing the top frame resumes the one below.
//   stack.Show<YesNoPopup>();
//   if (auto* popup = StackUI::Instance()->Show<YesNoPopup>()) popup->SetTitle(...);
class StackUI : public engine::Component, public IFrameListener {
  public:
    // The stack of the current world's loaded scenes, found again once the cached one is gone; null
    // when the scenes have none.
    static StackUI* Instance();

    // Bottom first; an entry reads empty if its frame was destroyed behind the stack's back.
    const std::vector<engine::WeakRef<MonoFrame>>& GetFrames() const { return frames_; }
    size_t FrameCount() const { return frames_.size(); }
    // The top frame, or null.
    MonoFrame* Current() const;
    // The back key for the current world's stack: the top frame's OnBackKey. False when no frame
    // is open, and the scene's own back action applies.
    static bool PassBackKey();

    // Opens a new frame of type T and hands it back so that the caller can fill it in; null, with
    // the error "<Type>/<Type> not found!", when no template is registered there.
    template <class T>
    T* Show(const std::any& data = {}, bool dismissCurrent = false, bool pauseCurrent = true);
    // Dismisses the top frame, if any.
    void Pop();
    // Dismisses every frame, top first, without resuming any.
    void DismissAllFrames();

    void OnShown(MonoFrame& /*frame*/) override {}
    // Takes the frame out wherever it stands (a frame may close under one it opened) and resumes
    // the top frame.
    void OnDismissed(MonoFrame& frame) override;
    void OnPaused(MonoFrame& /*frame*/) override {}
    void OnResumed(MonoFrame& /*frame*/) override {}

  private:
    // The new instance of the frame template of that type, under this object; null when it could
    // not be made, which has been logged.
    engine::GameObject* InstantiateFrame(const std::type_info& frameType);
    // Destroys an instance that lacks its frame component, and says so.
    static void RejectFrame(engine::GameObject& instance, const std::type_info& frameType);
    void Open(MonoFrame& frame, const std::any& data, bool dismissCurrent, bool pauseCurrent);

    std::vector<engine::WeakRef<MonoFrame>> frames_;
};

template <class T>
T* StackUI::Show(const std::any& data, bool dismissCurrent, bool pauseCurrent) {
    static_assert(std::is_base_of_v<MonoFrame, T>, "frames derive from MonoFrame");
    engine::GameObject* instance = InstantiateFrame(typeid(T));
    if (instance == nullptr) {
        return nullptr;
    }
    T* frame = instance->GetComponent<T>();
    if (frame == nullptr) {
        RejectFrame(*instance, typeid(T));
        return nullptr;
    }
    Open(*frame, data, dismissCurrent, pauseCurrent);
    return frame;
}

}  // namespace pawpair::framework
