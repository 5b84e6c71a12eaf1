#pragma once

#include <any>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/ui/text.h"
#include "game/flow/game_scene_frames.h"
#include "game/framework/ui/mono_frame.h"
#include "game/framework/ui/ripple_button.h"

namespace pawpair {

// A question with up to two answers. Open it on the frame stack and fill it in at once:
//   if (auto* popup = StackUI::Instance()->Show<YesNoPopup>()) popup->SetContent("OK", ...);
// Pressing an answer runs its action, then closes the popup; the close button runs neither.
class YesNoPopup : public framework::MonoFrame {
  public:
    // Opens the popup on the scene's frame stack with the question; false, logged, when there is
    // no stack or no popup template.
    static bool Ask(YesNoQuestion question);

    // Each button is shown exactly when its text is given; the yes button's label shows it, the no
    // button keeps the label it was built with. Either action may be empty. The two buttons share
    // a row: a lone one moves to the row's middle, and back to its own place when both show.
    void SetContent(std::optional<std::string> yes, std::optional<std::string> no,
                    std::string heading, std::function<void()> onYes, std::function<void()> onNo);
    void Yes();
    void No();
    // Closes and forgets both actions.
    void OnCloseButtonClicked() override;
    void Show(const std::any& data) override;

    engine::WeakRef<framework::RippleButton> buttonYes;
    engine::WeakRef<framework::RippleButton> buttonNo;
    std::function<void()> actionYes;
    std::function<void()> actionNo;
    engine::WeakRef<engine::Text> title;
    engine::WeakRef<engine::Text> yesText;

  private:
    // Runs `action` and closes; the action is copied first, since closing forgets it.
    void Answer(std::function<void()> action);
    void PlaceAnswers();

    // The yes and no buttons' places as built, taken at the first SetContent.
    std::optional<std::pair<engine::Vector2, engine::Vector2>> places_;
};

}  // namespace pawpair
