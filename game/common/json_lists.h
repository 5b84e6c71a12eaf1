#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace pawpair {

// The list of entries under `key` of a catalogue's document, refused whole (one error, reported by
// the loader) when it is not a list or holds more than `most` entries: a catalogue that long is a
// mistake, and the screens that show every entry would crawl through it.
inline const nlohmann::json& CatalogueList(const nlohmann::json& document, const char* key,
                                           size_t most, std::string_view catalogue) {
    const nlohmann::json& list = document.at(key);
    const std::string where = std::string{catalogue} + " : \"" + key + "\"";
    if (!list.is_array()) {
        throw nlohmann::json::other_error::create(501, where + " is not a list", &list);
    }
    if (list.size() > most) {
        throw nlohmann::json::other_error::create(501,
                                                  where + " lists " + std::to_string(list.size()) +
                                                      " entries, more than " + std::to_string(most),
                                                  &list);
    }
    return list;
}

}  // namespace pawpair
