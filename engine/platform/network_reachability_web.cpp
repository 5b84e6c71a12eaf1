#include <emscripten.h>

#include "engine/platform/network_reachability.h"

namespace pawpair::engine {
namespace {

// The browser's own answer; a host without one (node, for the tests) counts as online.
EM_JS(int, BrowserIsOnline, (), {
    return typeof navigator == "object" && "onLine" in navigator ? (navigator.onLine ? 1 : 0) : 1;
});

}  // namespace

// In a page: whether the browser says it is online (it has no view of the interfaces).
bool IsAnyNetworkInterfaceUp() {
    return BrowserIsOnline() != 0;
}

}  // namespace pawpair::engine
