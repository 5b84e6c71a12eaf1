/*
 * Shows a prize on a segment and switches between its two looks: `main` before the win, `done`
 * after it. Each linked widget is optional and is passed over when its reference is empty.
 */
#include "game/meta/wheel/spiner_item.h"

#include <string>
#include <utility>

namespace pawpair {

void SpinerItem::Initialize(std::shared_ptr<const SpinerBonus> bonus) {
    spinerBonus = std::move(bonus);
    // A null prize is stored, but the widgets keep what they showed before.
    if (!spinerBonus) {
        return;
    }
    if (engine::Text* amount = value.Get()) {
        amount->SetColor(spinerBonus->color);
        amount->SetText(std::to_string(spinerBonus->Value()));
    }
    if (engine::Image* icon = image.Get()) {
        icon->SetSprite(spinerBonus->icon);
        icon->SetNativeSize();
    }
    if (engine::GameObject* mark = done.Get()) {
        mark->SetActive(false);
    }
    if (engine::GameObject* content = main.Get()) {
        content->SetActive(true);
    }
}

void SpinerItem::Collect() {
    if (engine::GameObject* mark = done.Get()) {
        mark->SetActive(true);
    }
    if (engine::GameObject* content = main.Get()) {
        content->SetActive(false);
    }
}

}  // namespace pawpair
