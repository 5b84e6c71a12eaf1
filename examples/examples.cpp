/*
 * Keeps the examples in one constant list, built on first use, and finds them by exact name;
 * pointers into it stay valid because the list is static and its elements do not move.
 */
#include "examples/example.h"

#include <algorithm>

namespace pawpair::examples {

const std::vector<Example>& AllExamples() {
    static const std::vector<Example> examples{BoardExample(),  DialogExample(), ParticlesExample(),
                                               TweensExample(), TextExample(),   WheelsExample()};
    return examples;
}

const Example* FindExample(const std::string& name) {
    const std::vector<Example>& examples = AllExamples();
    auto found = std::find_if(examples.begin(), examples.end(),
                              [&](const Example& example) { return example.name == name; });
    return found == examples.end() ? nullptr : &*found;
}

}  // namespace pawpair::examples
