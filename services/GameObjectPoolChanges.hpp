#pragma once
// What a pool changed lately, for checks that look again only at what changed since
// they last looked (app/AutoplayPoolWatch). Every change of any pool in the program
// takes the next number of one count, its mark: no two states of any pools, on this
// screen or on one gone before it, carry the same mark, and a pool is known by the
// mark of its making even where a new pool takes the place of one destroyed.

#include <array>
#include <cstddef>
#include <cstdint>

#include "engine/core/GameObject.hpp"

class GameObjectPoolChanges {
 public:
  struct Change {
    std::uint64_t mark = 0;
    const engine::GameObject* object = nullptr;  // the object that moved; compared only
  };
  // More than the busiest frame of a game makes in one pool (a merge chain gives back
  // and hands out blocks, their digits and floating points); a check that finds some
  // of its changes forgotten looks at the whole pool instead.
  static constexpr std::size_t kKept = 32;

  // The pool's making is its first change.
  GameObjectPoolChanges();

  // After the lists changed: `moved` went into, out of, or from one list to the other.
  void Note(const engine::GameObject& moved);

  std::uint64_t FirstMark() const { return firstMark_; }
  std::uint64_t LastMark() const { return lastMark_; }
  // The newest mark no longer kept: when it is not after `mark`, every change after
  // `mark` is among Kept().
  std::uint64_t ForgottenMark() const { return forgottenMark_; }
  // The kept changes, in no particular order; the slots never used have mark 0.
  const std::array<Change, kKept>& Kept() const { return kept_; }

 private:
  static std::uint64_t NextMark();

  std::uint64_t firstMark_;
  std::uint64_t lastMark_;
  std::uint64_t forgottenMark_ = 0;
  std::array<Change, kKept> kept_{};
  std::size_t next_ = 0;  // the slot the next change takes, that of the oldest kept
};
