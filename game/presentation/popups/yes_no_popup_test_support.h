/*
 * Registers a yes/no popup template built in code, with the places its two buttons start from, so
 * that tests can open the popup and compare positions. It has to run before the first Show.
 */
#pragma once

#include "engine/core/game_object.h"
#include "engine/resources/resources.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/framework/ui/ripple_button.h"
#include "game/presentation/popups/yes_no_popup.h"

namespace pawpair::testing {

// The answers' places in the test popup's row.
inline constexpr engine::Vector2 kTestYesPlace{-170, -160};
// Mirrors the yes place around x 0 at the same y, so a lone button is expected at 0, -160.
inline constexpr engine::Vector2 kTestNoPlace{170, -160};

// A yes/no popup with the parts the game's template has; the no button's label reads "No".
inline void RegisterTestYesNoPopup() {
    engine::Resources::RegisterTemplate("YesNoPopup/YesNoPopup", [] {
        auto root = engine::GameObject::Create("YesNoPopup");
        auto& popup = root->AddComponent<YesNoPopup>();
        popup.title = root->CreateChild("Title").AddComponent<engine::Text>();
        auto& yes = root->CreateChild("YesButton");
        // Both buttons need a RectTransform, or PlaceAnswers returns without moving either.
        yes.AddComponent<engine::RectTransform>().SetAnchoredPosition(kTestYesPlace);
        popup.buttonYes = yes.AddComponent<framework::RippleButton>();
        popup.yesText = yes.CreateChild("Label").AddComponent<engine::Text>();
        // The label a popup shows as long as no yes text is given.
        popup.yesText->SetText("Yes");
        auto& no = root->CreateChild("NoButton");
        no.AddComponent<engine::RectTransform>().SetAnchoredPosition(kTestNoPlace);
        popup.buttonNo = no.AddComponent<framework::RippleButton>();
        no.CreateChild("Label").AddComponent<engine::Text>().SetText("No");
        return root;
    });
}

}  // namespace pawpair::testing
