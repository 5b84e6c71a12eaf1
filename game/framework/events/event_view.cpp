/*
 * Turns the value carried by an event into text and puts it in a label. OnEvent converts first and
 * looks up the label second, so either failure ends in a warning with the label unchanged.
 */
#include "game/framework/events/event_view.h"

#include <cstdint>
#include <optional>
#include <utility>

#include "game/common/report.h"
#include "game/framework/event_dispatcher.h"

namespace pawpair::framework {
namespace {

// The pointer form of any_cast yields null unless the stored type matches exactly, so an int64_t
// or a string literal gives nullopt.
std::optional<std::string> TextOf(const std::any& data) {
    if (const auto* number = std::any_cast<int32_t>(&data)) {
        return std::to_string(*number);
    }
    if (const auto* flag = std::any_cast<bool>(&data)) {
        return *flag ? "True" : "False";
    }
    if (const auto* words = std::any_cast<std::string>(&data)) {
        return *words;
    }
    return std::nullopt;
}

}  // namespace

void EventView::OnEnable() {
    EventDispatcher::Instance().AddListener(eventType, this, &EventView::OnEvent, 0);
}

void EventView::OnDisable() {
    // Removal uses the current eventType, so that field must keep its value while the component is
    // enabled.
    EventDispatcher::Instance().RemoveListener(eventType, this, &EventView::OnEvent);
}

void EventView::OnEvent(EventType type, const std::any& data) {
    std::optional<std::string> shown = TextOf(data);
    if (!shown) {
        Report::Warning("EventView::OnEvent", ToString(type) + " carries no value to show");
        return;
    }
    engine::Text* label = text.Get();
    if (label == nullptr) {
        Report::Warning("EventView::OnEvent", "no label to show " + ToString(type) + " in");
        return;
    }
    if (*shown == "0") {
        label->SetText(zeroConvert);
        label->SetBold(true);
        return;
    }
    label->SetText(std::move(*shown));
}

}  // namespace pawpair::framework
