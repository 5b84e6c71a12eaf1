/*
 * Counts DO_PAIR events while the component is enabled and recolours the markers to match.
 */
#include "game/meta/tutorial/step_tutorial.h"

#include "game/framework/event_dispatcher.h"

namespace pawpair {

void StepTutorial::OnEnable() {
    framework::EventDispatcher::Instance().AddListener(EventType::DO_PAIR, this,
                                                       &StepTutorial::OnDoPair, 0);
}

void StepTutorial::OnDisable() {
    framework::EventDispatcher::Instance().RemoveListener(EventType::DO_PAIR, this,
                                                          &StepTutorial::OnDoPair);
}

void StepTutorial::OnDoPair(EventType, const std::any&) {
    count = count + 1;
    // Repaints the whole row: at a count of 2, markers 0 and 1 are done and the rest normal. A
    // missing marker is skipped but keeps its place.
    for (size_t i = 0; i < images.size(); ++i) {
        if (engine::Image* marker = images[i].Get()) {
            marker->SetColor(static_cast<int32_t>(i) < count ? doneColor : normalColor);
        }
    }
}

}  // namespace pawpair
