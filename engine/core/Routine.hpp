#pragma once
// Timed routines: C++20 coroutines owned by a component.
//
//   Routine Blink(SpriteRenderer& s) {
//     for (;;) { s.SetEnabled(!s.enabled()); co_await WaitForSeconds(0.5f); }
//   }
//   handle = StartCoroutine(Blink(sprite));
//
// Contract:
// - The first step runs inside StartCoroutine; the call returns at the first co_await.
// - Awaitables: NextFrame(), WaitForSeconds(s) (scaled game time), WaitForUnscaledSeconds(s),
//   WaitUntil(predicate) (tested once per frame), and another Routine (runs as a child:
//   its first step runs at once, the parent goes on when the child ends).
// - Every wait resumes in the routine phase of a later frame, never in the frame that
//   started it: a wait of 0 s lasts exactly one frame. Seconds are measured on the
//   game clock (scaled) or the unscaled clock, so scaled waits stand still while the
//   time scale is 0.
// - All routines of a component end silently (no further step, locals destroyed) when its
//   object is deactivated or destroyed. StopCoroutine(handle) and StopAllCoroutines() do
//   the same on request; a routine that stops itself ends at its next co_await.
// - Child routines are resumed by the scheduler in a loop, never by nested resumes,
//   so arbitrarily deep chains of awaited routines use constant stack.
// - Coroutine frames come from a recycling allocator: a steady stream of routines
//   does not touch the heap once warmed up.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Coroutine.hpp"
#include "engine/core/InplaceFunction.hpp"

namespace engine {

class Component;
class World;

struct RoutineHandle {
  std::uint32_t slot = UINT32_MAX;
  std::uint32_t generation = 0;
  explicit operator bool() const { return slot != UINT32_MAX; }
};

class Routine {
 public:
  struct promise_type {
    coro::coroutine_handle<promise_type> parent;
    Routine get_return_object() { return Routine(coro::coroutine_handle<promise_type>::from_promise(*this)); }
    coro::suspend_always initial_suspend() noexcept { return {}; }
    coro::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
    static void* operator new(std::size_t size);
    static void operator delete(void* p, std::size_t size);
  };
  using Handle = coro::coroutine_handle<promise_type>;

  Routine() = default;
  Routine(Routine&& other) noexcept : handle_(other.Release()) {}
  Routine& operator=(Routine&& other) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  explicit operator bool() const { return static_cast<bool>(handle_); }
  Handle Release() {
    Handle h = handle_;
    handle_ = nullptr;
    return h;
  }

  // Awaiting a routine runs it as a child of the awaiting one.
  struct ChildAwaiter {
    Handle child;
    bool await_ready() const noexcept { return !child; }
    void await_suspend(Handle parent);
    void await_resume() const noexcept {}
  };
  ChildAwaiter operator co_await() && { return ChildAwaiter{Release()}; }

 private:
  explicit Routine(Handle h) : handle_(h) {}
  Handle handle_;
};

enum class WaitKind : std::uint8_t { None, Resume, NextFrame, ScaledSeconds, UnscaledSeconds, Until };

struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

struct WaitForSeconds {
  float seconds;
  explicit WaitForSeconds(float s) : seconds(s) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

struct WaitForUnscaledSeconds {
  float seconds;
  explicit WaitForUnscaledSeconds(float s) : seconds(s) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

using RoutinePredicate = InplaceFunction<bool(), 48>;

// g++ 12 may destroy the temporaries of a co_await expression twice, so the predicate
// written inside `co_await WaitUntil(...)` must capture only values that are trivially
// destructible (pointers, references, numbers); this is checked at compile time.
struct WaitUntil {
  RoutinePredicate predicate;
  template <class F>
  explicit WaitUntil(F&& f) : predicate(std::forward<F>(f)) {
    static_assert(std::is_trivially_destructible_v<std::decay_t<F>>,
                  "capture pointers or references in a WaitUntil predicate, not owning values");
  }
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h);
  void await_resume() const noexcept {}
};

// Runs the routines of one world. Owned by the world; components go through
// StartCoroutine/StopCoroutine.
class RoutineScheduler {
 public:
  explicit RoutineScheduler(World& world) : world_(world) {}
  ~RoutineScheduler();
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  RoutineHandle Start(Component& owner, Routine routine);
  void Stop(RoutineHandle handle);
  void StopAllOwnedBy(const Component& owner);
  bool IsRunning(RoutineHandle handle) const;
  std::size_t RunningCount() const { return running_; }

  // The routine phase of a frame: resumes every routine whose wait is over.
  void Step();

  // One running routine chain: its owner, its innermost routine and what it waits for.
  struct Task {
    std::uint32_t generation = 1;
    bool inUse = false;
    bool resuming = false;
    bool stopRequested = false;
    Component* owner = nullptr;
    Routine::Handle leaf;
    WaitKind wait = WaitKind::None;
    double waitUntilClock = 0;
    std::uint64_t waitFrame = 0;
    RoutinePredicate predicate;
    RoutineScheduler* scheduler = nullptr;
  };

  // For the awaitables: the routine being resumed right now.
  static Task& Current();

 private:
  friend struct NextFrame;
  friend struct WaitForSeconds;
  friend struct WaitForUnscaledSeconds;
  friend struct WaitUntil;
  friend struct Routine::ChildAwaiter;

  bool IsDue(const Task& task) const;
  void Run(std::uint32_t slot);
  void DestroyChain(Task& task);
  void Free(std::uint32_t slot);

  World& world_;
  std::deque<Task> tasks_;
  std::vector<std::uint32_t> freeSlots_;
  std::size_t running_ = 0;
};

}  // namespace engine
