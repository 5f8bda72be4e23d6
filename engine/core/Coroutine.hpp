#pragma once
// The one place that includes the coroutine header: libc++ 13 (the web build's
// standard library) still ships it as <experimental/coroutine>.

#if __has_include(<coroutine>) && !defined(TWOFOLD_EXPERIMENTAL_COROUTINES)
#include <coroutine>
namespace engine::coro {
using std::coroutine_handle;
using std::noop_coroutine;
using std::suspend_always;
using std::suspend_never;
}  // namespace engine::coro
#else
#include <experimental/coroutine>
namespace engine::coro {
using std::experimental::coroutine_handle;
using std::experimental::noop_coroutine;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace engine::coro
#endif
