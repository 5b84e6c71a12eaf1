#pragma once

#include <string>

namespace pawpair::engine {

// A font a backend finds among the system's fonts by family and style (empty for the family's
// default style); `package` is the Debian package that installs it, named when it is missing.
struct FontRequest {
    std::string family;
    std::string style;
    std::string package;
};

// The faces text is drawn with: interface text in two weights, and the emoji face that also draws
// emoji inside text and the emoji art.
struct FontChoice {
    FontRequest regular;
    FontRequest bold;
    FontRequest emoji;
};

}  // namespace pawpair::engine
