#pragma once

// The coroutine library as `coro::`: the standard's <coroutine>, or, with a C++ library that
// predates it (libc++ 13, the web build's), its experimental forerunner of the same shape, which
// the compiler also accepts.
#if __has_include(<coroutine>)
#include <coroutine>
namespace pawpair::engine::coro {
using std::coroutine_handle;
using std::noop_coroutine;
using std::suspend_always;
}  // namespace pawpair::engine::coro
#else
#include <experimental/coroutine>
namespace pawpair::engine::coro {
using std::experimental::coroutine_handle;
using std::experimental::noop_coroutine;
using std::experimental::suspend_always;
}  // namespace pawpair::engine::coro
#endif
