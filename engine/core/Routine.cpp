/*
 * Runs chains of coroutines as tasks kept in reusable slots. Start takes over a coroutine frame
 * and resumes it at once; each co_await then reaches an await_suspend, which finds its task
 * through g_current and records the leaf to resume and the wait. Step hands due tasks to Run,
 * which resumes the leaf and reads that record to decide whether to continue or leave the task
 * waiting. From Start on, the scheduler owns the frames of the chain and must destroy them.
 */
#include "engine/core/Routine.hpp"

#include <exception>
#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/FrameAllocator.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/World.hpp"

namespace engine {

namespace {

// Set only around a resume in Run, so Current() may be called only from code that a task is
// executing.
RoutineScheduler::Task* g_current = nullptr;

// A tolerance for clocks summed from many small frame steps.
constexpr double kClockSlack = 1e-9;

}  // namespace

void Routine::promise_type::unhandled_exception() { std::terminate(); }

void* Routine::promise_type::operator new(std::size_t size) { return FrameAllocator::Allocate(size); }

void Routine::promise_type::operator delete(void* p, std::size_t size) { FrameAllocator::Free(p, size); }

Routine& Routine::operator=(Routine&& other) noexcept {
  // Without this test, self-assignment would destroy the frame and then store its dangling handle
  // again.
  if (this != &other) {
    if (handle_) handle_.destroy();
    handle_ = other.Release();
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

RoutineScheduler::Task& RoutineScheduler::Current() { return *g_current; }

// Pushes the child onto the chain: its promise remembers the parent, and it becomes the leaf.
// Marking the wait as Resume makes Run's loop start the child at once after this suspension.
void Routine::ChildAwaiter::await_suspend(Handle parent) {
  RoutineScheduler::Task& task = RoutineScheduler::Current();
  child.promise().parent = parent;
  task.leaf = child;
  task.wait = WaitKind::Resume;
}

void NextFrame::await_suspend(Routine::Handle h) const {
  RoutineScheduler::Task& task = RoutineScheduler::Current();
  task.leaf = h;
  task.wait = WaitKind::NextFrame;
  // IsDue requires a larger frame count than this one, which rules out resuming in the same frame.
  task.waitFrame = task.scheduler->world_.time().frameCount;
}

void WaitForSeconds::await_suspend(Routine::Handle h) const {
  RoutineScheduler::Task& task = RoutineScheduler::Current();
  const TimeState& time = task.scheduler->world_.time();
  task.leaf = h;
  task.wait = WaitKind::ScaledSeconds;
  task.waitFrame = time.frameCount;
  // Stores an absolute end on the game clock: 0.5 s requested at 10.0 is due at 10.5.
  task.waitUntilClock = time.time + static_cast<double>(seconds);
}

void WaitForUnscaledSeconds::await_suspend(Routine::Handle h) const {
  RoutineScheduler::Task& task = RoutineScheduler::Current();
  const TimeState& time = task.scheduler->world_.time();
  task.leaf = h;
  task.wait = WaitKind::UnscaledSeconds;
  task.waitFrame = time.frameCount;
  task.waitUntilClock = time.unscaledTime + static_cast<double>(seconds);
}

void WaitUntil::await_suspend(Routine::Handle h) {
  RoutineScheduler::Task& task = RoutineScheduler::Current();
  task.leaf = h;
  task.wait = WaitKind::Until;
  task.waitFrame = task.scheduler->world_.time().frameCount;
  task.predicate = std::move(predicate);
}

RoutineScheduler::~RoutineScheduler() {
  for (std::uint32_t slot = 0; slot < tasks_.size(); ++slot) {
    if (tasks_[slot].inUse) {
      DestroyChain(tasks_[slot]);
      Free(slot);
    }
  }
}

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
  Routine::Handle root = routine.Release();
  if (!root) return {};
  if (!owner.gameObject().activeInHierarchy()) {
    Log::Warning("Routine not started: object '" + owner.gameObject().name() + "' is inactive");
    // Release() took the frame away from the Routine object, so it must be destroyed by hand here
    // or it would leak.
    root.destroy();
    return {};
  }
  std::uint32_t slot;
  if (!freeSlots_.empty()) {
    slot = freeSlots_.back();
    freeSlots_.pop_back();
  } else {
    slot = static_cast<std::uint32_t>(tasks_.size());
    tasks_.emplace_back();
  }
  Task& task = tasks_[slot];
  task.inUse = true;
  task.owner = &owner;
  task.leaf = root;
  task.wait = WaitKind::Resume;
  task.scheduler = this;
  ++running_;
  // Taken before Run because the routine may finish in its first step. Free then raises the
  // generation, and this handle correctly reports a routine that is no longer running.
  const RoutineHandle handle{slot, task.generation};
  Run(slot);
  return handle;
}

// A slot is reused, so the generation tells its occupants apart: a handle {3, 1} stops matching
// once slot 3 is freed and moves to generation 2. An empty handle fails the range check.
bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
  return handle.slot < tasks_.size() && tasks_[handle.slot].inUse &&
         tasks_[handle.slot].generation == handle.generation;
}

void RoutineScheduler::Stop(RoutineHandle handle) {
  if (!IsRunning(handle)) return;
  Task& task = tasks_[handle.slot];
  // A coroutine may not be destroyed while it is executing, so the request is left for Run to
  // carry out.
  if (task.resuming) {
    task.stopRequested = true;  // ends when its current step suspends
    return;
  }
  DestroyChain(task);
  Free(handle.slot);
}

void RoutineScheduler::StopAllOwnedBy(const Component& owner) {
  for (std::uint32_t slot = 0; slot < tasks_.size(); ++slot) {
    const Task& task = tasks_[slot];
    if (task.inUse && task.owner == &owner) Stop(RoutineHandle{slot, task.generation});
  }
}

bool RoutineScheduler::IsDue(const Task& task) const {
  const TimeState& time = world_.time();
  if (task.wait == WaitKind::Resume) return true;
  // Checked before the switch, so a WaitUntil predicate is not called in the frame that set it.
  if (time.frameCount <= task.waitFrame) return false;
  switch (task.wait) {
    case WaitKind::NextFrame: return true;
    // Summed steps can end just short of the target, such as 0.9999999999 for 1.0; the slack
    // avoids waiting a further frame.
    case WaitKind::ScaledSeconds: return time.time + kClockSlack >= task.waitUntilClock;
    case WaitKind::UnscaledSeconds: return time.unscaledTime + kClockSlack >= task.waitUntilClock;
    case WaitKind::Until: return task.predicate && task.predicate();
    default: return false;
  }
}

void RoutineScheduler::Step() {
  // Slots appended during the pass are not visited. A task started in a recycled slot further on
  // may be, but its wait carries the current frame number and IsDue refuses it.
  const std::size_t count = tasks_.size();
  for (std::uint32_t slot = 0; slot < count; ++slot) {
    Task& task = tasks_[slot];
    if (task.inUse && !task.resuming && IsDue(task)) Run(slot);
  }
}

// Resumes the task's innermost routine and keeps going while it finishes into its
// parent or starts a child: a loop, so chain depth never becomes stack depth.
void RoutineScheduler::Run(std::uint32_t slot) {
  Task& task = tasks_[slot];  // std::deque: stays valid while tasks are added
  // A routine can start another one, which nests Run; restoring this value gives the outer routine
  // its own task back.
  Task* outer = g_current;
  task.resuming = true;
  for (;;) {
    Routine::Handle leaf = task.leaf;
    // Cleared so that the value found after the resume was set by this step: Resume means a child
    // was awaited.
    task.wait = WaitKind::None;
    g_current = &task;
    leaf.resume();
    g_current = outer;
    // Tested before done(), so a stopped chain ends here even if its leaf has just finished, and
    // its parents do not run again.
    if (task.stopRequested) {
      DestroyChain(task);
      Free(slot);
      return;
    }
    if (leaf.done()) {
      // Read before destroy(), because the promise lives inside the frame being destroyed.
      Routine::Handle parent = leaf.promise().parent;
      leaf.destroy();
      if (!parent) {
        task.leaf = nullptr;
        Free(slot);
        return;
      }
      task.leaf = parent;
      continue;
    }
    if (task.wait == WaitKind::Resume) continue;
    break;
  }
  task.resuming = false;
}

// Destroys from the leaf outwards, so a child's locals go before those of the parent they may
// refer to.
void RoutineScheduler::DestroyChain(Task& task) {
  Routine::Handle h = task.leaf;
  task.leaf = nullptr;
  while (h) {
    Routine::Handle parent = h.promise().parent;
    h.destroy();
    h = parent;
  }
}

void RoutineScheduler::Free(std::uint32_t slot) {
  Task& task = tasks_[slot];
  task.inUse = false;
  task.resuming = false;
  task.stopRequested = false;
  task.owner = nullptr;
  task.wait = WaitKind::None;
  task.predicate.Reset();
  ++task.generation;
  freeSlots_.push_back(slot);
  --running_;
}

}  // namespace engine
