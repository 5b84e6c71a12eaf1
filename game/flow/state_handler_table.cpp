/*
 * Looks handlers up by name; the returned pointers refer into the table.
 */
#include "game/flow/state_handler_table.h"

namespace pawpair {

const std::any* StateHandlerTable::Find(std::string_view name) const {
    auto found = handlers_.find(name);
    return found != handlers_.end() ? &found->second : nullptr;
}

}  // namespace pawpair
