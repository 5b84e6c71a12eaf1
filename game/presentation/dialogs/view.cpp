/*
 * Rebuilds the list from scratch whenever the view is enabled: the old cells are destroyed, the
 * data is fetched once, and each entry becomes an instantiated cell held by weak reference.
 */
#include "game/presentation/dialogs/view.h"

#include "engine/core/world.h"
#include "game/common/report.h"

namespace pawpair {

void View::OnEnable() {
    Generate();
}

void View::Reset() {
    for (const engine::WeakRef<Item>& item : items) {
        if (item) {
            engine::Destroy(item->gameObject());
        }
    }
    items.clear();
}

void View::Generate() {
    Reset();
    // Asked once: a list that changed between the count and its elements cannot be misread.
    std::optional<std::vector<std::any>> data = GetData();
    if (!data) {
        return;
    }
    // Checked after the data, so a view whose GetData gives none reports no missing template.
    if (itemTemplate == nullptr) {
        Report::Error("View::Generate", "no item template for " + gameObject().name());
        return;
    }
    for (const std::any& entry : *data) {
        engine::GameObject* cell = engine::Instantiate(*itemTemplate, parent.Get());
        Item* item = cell != nullptr ? cell->GetComponent<Item>() : nullptr;
        if (item == nullptr) {
            Report::Error("View::Generate", itemTemplate->path() + " makes no Item");
            if (cell != nullptr) {
                engine::Destroy(*cell);
            }
            // The cells made before this one stay shown and listed, so Items can be shorter than
            // the data.
            return;
        }
        item->UpdateUI(*this, entry);
        cell->SetActive(true);
        items.emplace_back(*item);
    }
}

}  // namespace pawpair
