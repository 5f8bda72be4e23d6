/*
 * Builds the callable inside a byte buffer in the holder and keeps a pointer to a static table of
 * functions that know its real type. Calls, copies, moves and destruction go through that table. A
 * null table pointer means the holder is empty.
 */
#pragma once
// A callable holder with fixed inline storage: it never allocates, so callbacks
// of tweens, routines and buttons can be made during play without touching the heap.
// A callable that does not fit is a compile error, not a silent allocation.

#include <cstddef>
#include <new>
#include <type_traits>
#include <utility>

namespace engine {

template <class Signature, std::size_t Capacity = 64>
class InplaceFunction;

template <class R, class... Args, std::size_t Capacity>
class InplaceFunction<R(Args...), Capacity> {
 public:
  InplaceFunction() = default;
  InplaceFunction(std::nullptr_t) {}

  // Without this condition a non-const InplaceFunction would match here better than the copy
  // constructor and be treated as a callable to store.
  template <class F, class = std::enable_if_t<!std::is_same_v<std::decay_t<F>, InplaceFunction>>>
  InplaceFunction(F&& f) {  // NOLINT(google-explicit-constructor): used like std::function
    using Stored = std::decay_t<F>;
    static_assert(sizeof(Stored) <= Capacity, "callable too large for InplaceFunction");
    static_assert(alignof(Stored) <= alignof(std::max_align_t), "callable over-aligned");
    new (storage_) Stored(std::forward<F>(f));
    ops_ = &OpsFor<Stored>::table;
  }

  InplaceFunction(const InplaceFunction& other) { CopyFrom(other); }
  InplaceFunction(InplaceFunction&& other) noexcept { MoveFrom(other); }
  InplaceFunction& operator=(const InplaceFunction& other) {
    // Assigning to itself must do nothing, because Reset would destroy the source before it is
    // copied.
    if (this != &other) {
      Reset();
      CopyFrom(other);
    }
    return *this;
  }
  InplaceFunction& operator=(InplaceFunction&& other) noexcept {
    if (this != &other) {
      Reset();
      MoveFrom(other);
    }
    return *this;
  }
  InplaceFunction& operator=(std::nullptr_t) {
    Reset();
    return *this;
  }
  ~InplaceFunction() { Reset(); }

  explicit operator bool() const { return ops_ != nullptr; }
  // The holder must not be empty: the table pointer is used without a check, so test with operator
  // bool first.
  R operator()(Args... args) const { return ops_->invoke(storage_, std::forward<Args>(args)...); }

  void Reset() {
    if (ops_ != nullptr) ops_->destroy(storage_);
    ops_ = nullptr;
  }

 private:
  struct Ops {
    R (*invoke)(const void*, Args&&...);
    void (*copy)(void* to, const void* from);
    void (*move)(void* to, void* from);
    void (*destroy)(void*);
  };

  template <class F>
  struct OpsFor {
    static R Invoke(const void* p, Args&&... args) {
      // Dropping const lets a mutable lambda change its captured state when called through a const
      // holder; storage_ is mutable for the same reason.
      return (*const_cast<F*>(static_cast<const F*>(p)))(std::forward<Args>(args)...);
    }
    static void Copy(void* to, const void* from) { new (to) F(*static_cast<const F*>(from)); }
    static void Move(void* to, void* from) { new (to) F(std::move(*static_cast<F*>(from))); }
    static void Destroy(void* p) { static_cast<F*>(p)->~F(); }
    static constexpr Ops table{&Invoke, &Copy, &Move, &Destroy};
  };

  // ops_ is set after the copy, so if the copy throws during an assignment the holder stays empty
  // and its destructor does not touch an object that was never built.
  void CopyFrom(const InplaceFunction& other) {
    if (other.ops_ != nullptr) other.ops_->copy(storage_, other.storage_);
    ops_ = other.ops_;
  }
  // Leaves the source empty, with its moved-from callable destroyed. The callers are noexcept, so
  // a callable whose move throws ends the program.
  void MoveFrom(InplaceFunction& other) {
    if (other.ops_ == nullptr) return;
    other.ops_->move(storage_, other.storage_);
    ops_ = other.ops_;
    other.Reset();
  }

  alignas(std::max_align_t) mutable unsigned char storage_[Capacity];
  const Ops* ops_ = nullptr;
};

}  // namespace engine
