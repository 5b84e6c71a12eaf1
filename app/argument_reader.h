#pragma once

#include <functional>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "app/parse_number.h"

namespace pawpair {

// One option of a command line: a switch ("--name") or a valued option ("--name value" or
// "--name=value", the value possibly empty).
struct Argument {
    std::string_view name;
    std::optional<std::string_view> value;  // none for a switch
};

// The names a program knows: switches stand alone, valued options take a value.
struct ArgumentNames {
    std::span<const std::string_view> switches;
    std::span<const std::string_view> valued;
};

// Either a program's options or, for a bad command line, a message that says what is wrong.
template <typename Options>
struct ParsedArguments {
    std::optional<Options> options;
    std::string error;
};

// Reads the arguments after the program name in order, handing each option to `take`, which
// returns what is wrong with it or nothing. Stops at the first message, `take`'s or the reader's
// ("unknown argument '...'" for a name it does not know or a switch given a value, "--name needs
// a value"), and returns it; empty when every argument was taken.
std::string ReadArguments(std::span<const std::string_view> args, const ArgumentNames& names,
                          const std::function<std::string(const Argument&)>& take);

// Sets `into` to the choice named `value` of option `name`; else the message that lists the
// names ("--play is normal or hard, not 'easy'").
template <typename T>
std::string ReadChoice(
    std::string_view name, std::string_view value,
    std::initializer_list<std::pair<std::string_view, std::type_identity_t<T>>> choices, T& into) {
    std::string names;
    size_t i = 0;
    for (const auto& [choice, meaning] : choices) {
        if (value == choice) {
            into = meaning;
            return {};
        }
        names += (i == 0 ? "" : i + 1 == choices.size() ? " or " : ", ") + std::string{choice};
        ++i;
    }
    return std::string{name} + " is " + names + ", not '" + std::string{value} + "'";
}

// Sets `into` to `value` as a whole number from `least`; else the message that says so.
template <typename Number, typename Into>
std::string ReadWholeNumber(std::string_view name, std::string_view value, Number least,
                            Into& into) {
    const std::optional<Number> number = ParseNumber<Number>(value);
    if (!number || *number < least) {
        return std::string{name} + " wants a whole number from " + std::to_string(least) +
               ", not '" + std::string{value} + "'";
    }
    into = *number;
    return {};
}

}  // namespace pawpair
