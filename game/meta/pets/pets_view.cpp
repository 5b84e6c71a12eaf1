/*
 * Feeds the shop's list from the pet catalogue and passes redraws to its cells and words to its
 * notice.
 */
#include "game/meta/pets/pets_view.h"

#include "game/meta/pets/pet_resource.h"

namespace pawpair {

std::optional<std::vector<std::any>> PetsView::GetData() {
    std::vector<std::any> data;
    // By reference, so that the address stored is the catalogue's own entry, which must outlive
    // the list.
    for (PetData& pet : PetResource::Instance().petDatas) {
        data.emplace_back(&pet);
    }
    return data;
}

int32_t PetsView::PetUsedCount() const {
    return static_cast<int32_t>(PetResource::Instance().GetPetUsedDatas().size());
}

void PetsView::Say(const std::string& words) {
    if (ShopNotice* shown = notice.Get()) {
        shown->Say(words);
    }
}

void PetsView::UpdateUI() {
    for (const engine::WeakRef<Item>& item : items) {
        if (item) {
            item->UpdateUI();
        }
    }
}

}  // namespace pawpair
