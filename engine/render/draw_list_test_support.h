#pragma once

#include <string>
#include <vector>

#include "engine/render/draw_list.h"

namespace pawpair::engine::testing {

// The names of what drew each item, in drawing order.
inline std::vector<std::string> Sources(const DrawList& list) {
    std::vector<std::string> names;
    for (const DrawItem& item : list.items) {
        names.push_back(item.source);
    }
    return names;
}

}  // namespace pawpair::engine::testing
