#pragma once
// The lifetime rule of the ad network: every callback the network will run later is
// held for a Receiver (a Scope the caller owns, or the ad object whose event it is).
// Destroying the receiver drops everything still queued for it, so no callback can
// run after what it captured is gone: a component that loads advertisements owns a
// Scope (or the ads) as a member, and its callbacks may capture the component.

#include <cstdint>

namespace adnet {

class Network;

// Only ever a part of what receives (a Scope, an ad object): it is never deleted
// through a pointer to it, which its protected destructor enforces.
class Receiver {
 public:
  Receiver(const Receiver&) = delete;
  Receiver& operator=(const Receiver&) = delete;

  // 0 for a receiver made while no network was current: it receives nothing.
  std::uint64_t receiverId() const { return id_; }

 protected:
  Receiver();
  ~Receiver();

 private:
  friend class Network;
  std::uint64_t id_ = 0;
  Network* network_ = nullptr;
};

// What a caller owns to receive the answers of loads, initialisation and the app-state
// notifier. A copy is a new scope, with nothing queued for it and no subscription, so
// a component that owns one can still be copied (as copies of templates are).
class Scope : public Receiver {
 public:
  Scope() = default;
  Scope(const Scope& /*other*/) : Receiver() {}
  Scope& operator=(const Scope& /*other*/) { return *this; }
};

}  // namespace adnet
