#include "game/framework/ui/stack_ui.h"

#include <vector>

#include "engine/core/world.h"
#include "engine/resources/resources.h"
#include "game/common/report.h"
#include "game/framework/singletons/world_instance.h"
#include "game/framework/type_name.h"

namespace pawpair::framework {
namespace {

// Content ships each frame template at its type name twice ("Type/Type"), so a frame type's name
// is never changed without moving its template.
std::string FramePath(const std::type_info& frameType) {
    std::string name = TypeName(frameType);
    return name + "/" + name;
}

}  // namespace

StackUI* StackUI::Instance() {
    return FoundInstance<StackUI>();
}

MonoFrame* StackUI::Current() const {
    return frames_.empty() ? nullptr : frames_.back().Get();
}

bool StackUI::PassBackKey() {
    const StackUI* stack = Instance();
    MonoFrame* top = stack != nullptr ? stack->Current() : nullptr;
    if (top == nullptr) {
        return false;
    }
    top->OnBackKey();
    return true;
}

void StackUI::Pop() {
    if (MonoFrame* current = Current()) {
        current->Dismiss();
    }
}

void StackUI::DismissAllFrames() {
    while (!frames_.empty()) {
        engine::WeakRef<MonoFrame> top = frames_.back();
        frames_.pop_back();
        if (top) {
            top->SetListener(nullptr);
            top->Dismiss();
        }
    }
}

void StackUI::OnDismissed(MonoFrame& frame) {
    frame.SetListener(nullptr);
    // A frame may close while a frame it opened covers it (an answer that opens an offer), or be
    // destroyed without a dismissal: it leaves the stack wherever it stands, so that no count of
    // open frames keeps the game paused for a frame that is gone.
    std::erase_if(frames_, [&frame](const engine::WeakRef<MonoFrame>& entry) {
        return !entry || entry.Get() == &frame;
    });
    MonoFrame* top = Current();
    // When the scene goes, its frames go with it and none is brought back.
    if (top != nullptr && !top->gameObject().isDestroying()) {
        top->Resume();
    }
}

engine::GameObject* StackUI::InstantiateFrame(const std::type_info& frameType) {
    std::string path = FramePath(frameType);
    const engine::Template* frameTemplate = engine::Resources::LoadTemplate(path);
    if (frameTemplate == nullptr) {
        Report::Error(path + " not found!");
        return nullptr;
    }
    engine::GameObject* instance = engine::Instantiate(*frameTemplate, &gameObject());
    if (instance == nullptr) {
        Report::Error("StackUI::Show", path + " built nothing");
    }
    return instance;
}

void StackUI::RejectFrame(engine::GameObject& instance, const std::type_info& frameType) {
    Report::Error("StackUI::Show", FramePath(frameType) + " has no " + TypeName(frameType));
    engine::Destroy(instance);
}

void StackUI::Open(MonoFrame& frame, const std::any& data, bool dismissCurrent, bool pauseCurrent) {
    MonoFrame* current = Current();
    if (dismissCurrent && current != nullptr) {
        frames_.pop_back();
        // Cleared first so that its dismissal resumes nothing below it.
        current->SetListener(nullptr);
        current->Dismiss();
    } else if (current != nullptr && pauseCurrent) {
        current->Pause();
    }
    frames_.emplace_back(frame);
    frame.SetListener(this);
    frame.Show(data);
}

}  // namespace pawpair::framework
