/*
 * Walks a command line once from left to right, splits each option into name and value, checks the
 * name against the known lists and hands the option to the caller's function.
 */
#include "app/argument_reader.h"

#include <algorithm>

namespace pawpair {

std::string ReadArguments(std::span<const std::string_view> args, const ArgumentNames& names,
                          const std::function<std::string(const Argument&)>& take) {
    const auto known = [](std::span<const std::string_view> list, std::string_view name) {
        return std::find(list.begin(), list.end(), name) != list.end();
    };
    for (size_t i = 0; i < args.size(); ++i) {
        Argument argument{args[i], std::nullopt};
        // Splits at the first '=': "--a=b=c" gives the name "--a" and the value "b=c".
        if (const size_t equals = argument.name.find('=');
            argument.name.starts_with("--") && equals != std::string_view::npos) {
            argument.value = argument.name.substr(equals + 1);
            argument.name = argument.name.substr(0, equals);
        }
        const bool isSwitch = !argument.value && known(names.switches, argument.name);
        if (!isSwitch && !known(names.valued, argument.name)) {
            return "unknown argument '" + std::string{args[i]} + "'";
        }
        if (!isSwitch && !argument.value) {
            if (i + 1 == args.size()) {
                return std::string{argument.name} + " needs a value";
            }
            // Taken as it stands, even if it begins with "--"; moving i on keeps the loop from
            // reading the value as an option.
            argument.value = args[++i];
        }
        if (std::string error = take(argument); !error.empty()) {
            return error;
        }
    }
    return {};
}

}  // namespace pawpair
