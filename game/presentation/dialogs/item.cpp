/*
 * Binds a cell to its view, taking the count of cells already listed as its index, so it must run
 * before the view lists the cell.
 */
#include "game/presentation/dialogs/item.h"

#include "game/presentation/dialogs/view.h"

namespace pawpair {

void Item::UpdateUI(View& owner, const std::any& /*data*/) {
    view = owner;
    index = static_cast<int32_t>(owner.Items().size());
}

}  // namespace pawpair
