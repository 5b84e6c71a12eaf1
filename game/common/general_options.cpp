/*
 * Builds and reads a set of values of any type under text keys. Create walks a flat list of
 * alternating keys and values and passes each pair to Set, which turns borrowed text into an owned
 * std::string. A bad list is reported and yields no options at all, not a partly filled set.
 */
#include "game/common/general_options.h"

#include <utility>

#include "game/common/report.h"

namespace pawpair {
namespace {

// any_cast matches the exact stored type, so each kind of text is tried in turn. A null const
// char* counts as no text, since a string cannot be built from it.
std::optional<std::string> TextOf(const std::any& item) {
    if (const auto* text = std::any_cast<std::string>(&item)) {
        return *text;
    }
    if (const auto* view = std::any_cast<std::string_view>(&item)) {
        return std::string{*view};
    }
    if (const auto* chars = std::any_cast<const char*>(&item);
        chars != nullptr && *chars != nullptr) {
        return std::string{*chars};
    }
    return std::nullopt;
}

// Keeps a stored option from pointing at characters the caller may free. A null const char* passes
// through unchanged.
std::any Owned(std::any value) {
    if (value.type() == typeid(const char*) || value.type() == typeid(std::string_view)) {
        if (std::optional<std::string> text = TextOf(value)) {
            return std::move(*text);
        }
    }
    return value;
}

}  // namespace

std::optional<GeneralOptions> GeneralOptions::Create(const std::vector<std::any>& items) {
    if (items.size() % 2 != 0) {
        Report::Error("Number of items not even!");
        return std::nullopt;
    }
    GeneralOptions options;
    for (std::size_t index = 0; index < items.size(); index += 2) {
        std::optional<std::string> key = TextOf(items[index]);
        if (!key) {
            Report::Error("GeneralOptions::Create",
                          "item " + std::to_string(index) + " is not a text key");
            return std::nullopt;
        }
        // Must come before Set, which would silently replace the earlier value.
        if (options.Contains(*key)) {
            Report::Error("GeneralOptions::Create", "key \"" + *key + "\" given twice");
            return std::nullopt;
        }
        options.Set(std::move(*key), items[index + 1]);
    }
    return options;
}

void GeneralOptions::Set(std::string key, std::any value) {
    values_.insert_or_assign(std::move(key), Owned(std::move(value)));
}

bool GeneralOptions::Contains(std::string_view key) const {
    // An entry whose std::any is empty still counts as present.
    return Find(key) != nullptr;
}

const std::any* GeneralOptions::Find(std::string_view key) const {
    auto entry = values_.find(key);
    return entry == values_.end() ? nullptr : &entry->second;
}

void GeneralOptions::WarnWrongType(std::string_view key) {
    Report::Warning("GeneralOptions::Get",
                    "\"" + std::string{key} + "\" holds a value of another type");
}

}  // namespace pawpair
