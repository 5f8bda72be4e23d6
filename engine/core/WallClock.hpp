#pragma once
// The device's local wall clock, in fractional seconds since the epoch. It can be
// replaced (tests step it by hand, never by sleeping); nullptr restores the system's.

namespace engine {

struct WallClock {
  using Source = double (*)(void* user);
  static double Now();
  static void Use(Source source, void* user);
};

// A clock a test sets and advances; it is the wall clock while it lives.
class ManualWallClock {
 public:
  explicit ManualWallClock(double start = 1.8e9);
  ~ManualWallClock();
  ManualWallClock(const ManualWallClock&) = delete;
  ManualWallClock& operator=(const ManualWallClock&) = delete;

  void Advance(double seconds) { now_ += seconds; }
  double now() const { return now_; }

 private:
  static double Read(void* self) { return static_cast<ManualWallClock*>(self)->now_; }
  double now_;
};

}  // namespace engine
