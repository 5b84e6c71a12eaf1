#pragma once

#include <any>
#include <cstdint>
#include <optional>
#include <vector>

#include "game/presentation/dialogs/view.h"

namespace pawpair {

// The shop's list: one PetItem for every pet of the catalogue, in its order.
class PetsView final : public View {
  public:
    // Each entry is the pet's PetData*.
    std::optional<std::vector<std::any>> GetData() override;
    // How many pets are in use now.
    int32_t PetUsedCount() const;
    // Redraws every cell.
    void UpdateUI();
};

}  // namespace pawpair
