/*
 * Ties a booster label to its stored count for as long as it is enabled. The base class handles
 * drawing and subscribing, and each subclass supplies the event to follow and the Settings value
 * to read.
 */
#include "game/presentation/boosters/count_views.h"

#include <string>

#include "game/flow/settings.h"
#include "game/framework/event_dispatcher.h"

namespace pawpair {

void CountView::Refresh() {
    engine::Text* label = text.Get();
    if (label == nullptr) {
        return;
    }
    const int32_t count = Count();
    // Relies on Settings not returning a negative count, which would be printed as a number.
    if (count == 0) {
        label->SetText(kEmptyText);
        label->SetBold(true);
        return;
    }
    label->SetText(std::to_string(count));
}

void CountView::OnEnable() {
    // Drawn on each enable because changes made while disabled were not heard.
    Refresh();
    framework::EventDispatcher::Instance().AddListener(ChangeEvent(), this, &CountView::OnChange,
                                                       0);
}

void CountView::OnDisable() {
    framework::EventDispatcher::Instance().RemoveListener(ChangeEvent(), this,
                                                          &CountView::OnChange);
}

void CountView::OnChange(EventType, const std::any&) {
    Refresh();
}

int32_t SearchView::Count() const {
    return Settings::SearchNum();
}

int32_t ShuffleView::Count() const {
    return Settings::ShuffeNum();
}

int32_t RevertView::Count() const {
    return Settings::RevertNum();
}

int32_t RemoveBoomStepView::Count() const {
    return Settings::RemoveBoomNum();
}

}  // namespace pawpair
