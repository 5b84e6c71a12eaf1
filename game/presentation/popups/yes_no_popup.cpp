/*
 * Asks the player a question with one or two answers. Ask opens the popup on the current stack and
 * hands the question to SetContent, which sets visibility, places, actions and texts. Yes and No
 * both go through Answer, which runs the action and then closes; closing drops both actions, so a
 * popup must be filled again before it can act again.
 */
#include "game/presentation/popups/yes_no_popup.h"

#include <utility>

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"
#include "game/common/report.h"
#include "game/framework/ui/stack_ui.h"

namespace pawpair {
namespace {

void ShowButton(const engine::WeakRef<framework::RippleButton>& button, bool shown) {
    if (button) {
        button->gameObject().SetActive(shown);
    }
}

engine::RectTransform* RectOf(const engine::WeakRef<framework::RippleButton>& button) {
    return button ? button->GetComponent<engine::RectTransform>() : nullptr;
}

}  // namespace

bool YesNoPopup::Ask(YesNoQuestion question) {
    framework::StackUI* stack = framework::StackUI::Instance();
    if (stack == nullptr) {
        Report::Error("YesNoPopup::Ask", "no frame stack for \"" + question.title + "\"");
        return false;
    }
    YesNoPopup* popup = stack->Show<YesNoPopup>();
    if (popup == nullptr) {
        return false;
    }
    popup->SetContent(std::move(question.yesText), std::move(question.noText),
                      std::move(question.title), std::move(question.actionYes),
                      std::move(question.actionNo));
    return true;
}

void YesNoPopup::SetContent(std::optional<std::string> yes, std::optional<std::string> no,
                            std::string heading, std::function<void()> onYes,
                            std::function<void()> onNo) {
    // Visibility is set before PlaceAnswers, which reads it from the buttons to decide who stands
    // alone.
    ShowButton(buttonYes, yes.has_value());
    ShowButton(buttonNo, no.has_value());
    PlaceAnswers();
    actionYes = std::move(onYes);
    actionNo = std::move(onNo);
    if (title) {
        title->SetText(std::move(heading));
    }
    // Without a yes text the hidden button's label keeps what it had.
    if (yesText && yes) {
        yesText->SetText(std::move(*yes));
    }
}

void YesNoPopup::PlaceAnswers() {
    engine::RectTransform* yesRect = RectOf(buttonYes);
    engine::RectTransform* noRect = RectOf(buttonNo);
    if (!yesRect || !noRect) {
        return;
    }
    // Read only once, before any move. Read again later, a lone button standing in the middle
    // would pass for one in its own place.
    if (!places_) {
        places_ = {yesRect->anchoredPosition(), noRect->anchoredPosition()};
    }
    const auto [yesPlace, noPlace] = *places_;
    // With the places at x -170 and 170 the middle is 0. A lone button takes this x and keeps its
    // own y; a hidden one returns to its own place, as do both when neither or both show.
    const float middle = (yesPlace.x + noPlace.x) / 2;
    const bool yesShown = buttonYes->gameObject().activeSelf();
    const bool noShown = buttonNo->gameObject().activeSelf();
    yesRect->SetAnchoredPosition(yesShown && !noShown ? engine::Vector2{middle, yesPlace.y}
                                                      : yesPlace);
    noRect->SetAnchoredPosition(noShown && !yesShown ? engine::Vector2{middle, noPlace.y}
                                                     : noPlace);
}

void YesNoPopup::Yes() {
    Answer(actionYes);
}

void YesNoPopup::No() {
    Answer(actionNo);
}

void YesNoPopup::Answer(std::function<void()> action) {
    if (action) {
        // Runs while the popup is still on the stack, so a frame the action opens comes above it,
        // and the close that follows takes away only this popup.
        action();
    }
    OnCloseButtonClicked();
}

void YesNoPopup::OnCloseButtonClicked() {
    MonoFrame::OnCloseButtonClicked();
    actionYes = nullptr;
    actionNo = nullptr;
}

void YesNoPopup::Show(const std::any& data) {
    MonoFrame::Show(data);
}

}  // namespace pawpair
