#pragma once

#include <any>
#include <optional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/resources/resources.h"
#include "game/presentation/dialogs/item.h"

namespace pawpair {

// A list of cells, one per data object that GetData gives, made from `itemTemplate` under
// `parent` each time the view is enabled.
class View : public engine::Component {
  public:
    // The cells made by the last Generate, in data order; an entry reads empty once its cell is
    // gone.
    const std::vector<engine::WeakRef<Item>>& Items() const { return items; }

    // The data objects to show, or none for an empty view.
    virtual std::optional<std::vector<std::any>> GetData() = 0;
    // Reset, then one cell per data object: its Item is given the view and the object, then the
    // cell is switched on.
    virtual void Generate();
    // Destroys every cell and starts a new empty list.
    virtual void Reset();

    const engine::Template* itemTemplate = nullptr;
    engine::WeakRef<engine::GameObject> parent;

  protected:
    void OnEnable() override;

    std::vector<engine::WeakRef<Item>> items;
};

}  // namespace pawpair
