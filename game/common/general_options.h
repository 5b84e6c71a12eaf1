#pragma once

#include <any>
#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pawpair {

// A bag of named values of any type: the launch options of a scene and the options of a state
// change. Values keep their exact type; a reader asks for the type it expects. Text given as a
// character pointer is kept as std::string, so a bag never points into a caller's buffer.
class GeneralOptions {
  public:
    GeneralOptions() = default;

    // Builds a bag from alternating keys and values: {"gameMode", GameMode::Time, "isSavedGame",
    // false}. Logs an error and gives none for an odd number of items, a key that is not text or a
    // key given twice.
    static std::optional<GeneralOptions> Create(const std::vector<std::any>& items);

    // Adds the value, replacing one already held under the key.
    void Set(std::string key, std::any value);

    bool Contains(std::string_view key) const;
    std::size_t Count() const { return values_.size(); }

    // The value under the key if it holds exactly a T. A value of another type is reported as a
    // warning, since it means the writer and the reader disagree.
    template <typename T>
    std::optional<T> Get(std::string_view key) const;

  private:
    const std::any* Find(std::string_view key) const;
    static void WarnWrongType(std::string_view key);

    std::map<std::string, std::any, std::less<>> values_;
};

template <typename T>
std::optional<T> GeneralOptions::Get(std::string_view key) const {
    const std::any* value = Find(key);
    if (value == nullptr) {
        return std::nullopt;
    }
    if (const T* typed = std::any_cast<T>(value)) {
        return *typed;
    }
    WarnWrongType(key);
    return std::nullopt;
}

}  // namespace pawpair
