#pragma once

#include <any>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "game/meta/pets/shop_notice.h"
#include "game/presentation/dialogs/view.h"

namespace pawpair {

// The shop's list: one PetItem for every pet of the catalogue, in its order, and the notice its
// cards speak through.
class PetsView final : public View {
  public:
    // Each entry is the pet's PetData*.
    std::optional<std::vector<std::any>> GetData() override;
    // How many pets are in use now.
    int32_t PetUsedCount() const;
    // Redraws every cell.
    void UpdateUI();
    // Shows `words` on the notice for a moment; nothing without one.
    void Say(const std::string& words);

    engine::WeakRef<ShopNotice> notice;
};

}  // namespace pawpair
