/*
 * Puts a question on the frame stack and runs the callback of the button tapped. Ask gets the
 * popup from the stack and fills it through SetContent, which shows a button for each answer given
 * and then places them. Yes and No both end in Answer, which runs the action and then closes the
 * popup; closing drops both actions.
 */
#include "game/meta/popups/yes_no_popup.h"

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

void MoveTo(engine::RectTransform* rect, std::optional<engine::Vector2> place) {
    if (rect && place) {
        rect->SetAnchoredPosition(*place);
    }
}

}  // namespace

// False means that nobody was asked and neither action will run: there was no stack, or it gave no
// popup.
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
    ShowButton(buttonYes, yes.has_value());
    ShowButton(buttonNo, no.has_value());
    // After the buttons are switched, since the placement reads which of them are active.
    PlaceAnswers();
    actionYes = std::move(onYes);
    actionNo = std::move(onNo);
    if (title) {
        title->SetText(std::move(heading));
    }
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
    // The built places are read once, before the first move; read later, they could be the middle.
    // With yes at x -100 and no at 100, a lone button goes to 0, and a pair goes back to -100 and
    // 100.
    if (!yesPlace_ || !noPlace_) {
        yesPlace_ = yesRect->anchoredPosition();
        noPlace_ = noRect->anchoredPosition();
    }
    const engine::Vector2 middle{(yesPlace_->x + noPlace_->x) / 2, yesPlace_->y};
    const bool yesShown = buttonYes->gameObject().activeSelf();
    const bool noShown = buttonNo->gameObject().activeSelf();
    MoveTo(yesRect, yesShown && !noShown ? middle : *yesPlace_);
    MoveTo(noRect, noShown && !yesShown ? engine::Vector2{middle.x, noPlace_->y} : *noPlace_);
}

void YesNoPopup::Yes() {
    Answer(actionYes);
}

void YesNoPopup::No() {
    Answer(actionNo);
}

// Taken by value, so the function stays alive while it runs even if the popup is closed or
// refilled meanwhile.
void YesNoPopup::Answer(std::function<void()> action) {
    if (action) {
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
