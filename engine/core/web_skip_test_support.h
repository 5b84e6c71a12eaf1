#pragma once

#include <gtest/gtest.h>

// Skips the running test in the web build, whose host (a browser, or node for the tests) lacks
// what the test needs; `what` names it ("processes", "file locks", ...). Elsewhere it does nothing.
#ifdef __EMSCRIPTEN__
#define PAWPAIR_SKIP_ON_WEB(what) GTEST_SKIP() << "the web build has no " what
#else
#define PAWPAIR_SKIP_ON_WEB(what) static_cast<void>(0)
#endif
