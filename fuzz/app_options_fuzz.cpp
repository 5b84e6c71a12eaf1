// The program's command line, one argument a line of the input: the arguments are refused with
// one message, or they give options the program can start with.
#include <string>
#include <vector>

#include "app/pawpair_options.h"
#include "fuzz/fuzz_contract.h"

using namespace pawpair;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text = fuzz::AsText(data, size);
    std::vector<std::string_view> args;
    for (size_t start = 0; start <= text.size();) {
        const size_t end = std::min(text.find('\n', start), text.size());
        args.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    const app::ParsedAppOptions parsed = app::ParseAppOptions(args);
    fuzz::Require(parsed.options.has_value() != !parsed.error.empty(),
                  "arguments give options or one message, never both or neither");
    if (const auto& options = parsed.options) {
        fuzz::Require(options->width >= 1 && options->height >= 1, "a screen has a size");
        // --version and --help print and end; any other headless run plays its script.
        fuzz::Require(!options->headless || options->script.has_value() || options->version ||
                          options->help,
                      "a headless run that plays has a script to play");
    }
    return 0;
}
