#pragma once
// Whether a frame must be drawn and presented, or the window may keep the picture it
// shows: a still screen then costs its game frame and nothing more. The picture is
// drawn again when the frame's digest (DrawListDigest.hpp) differs from that of the
// last picture presented, and after anything that may have spoiled the window's
// picture (an expose, a resize, a renderer that lost its targets, coming back from the
// background), which the window reports through Invalidate.

#include <cstdint>

namespace engine {

class RepaintCheck {
 public:
  // True when the frame with this digest must be drawn; it then counts as presented.
  bool ShouldDraw(std::uint64_t digest) {
    if (shown_ && digest == shownDigest_) return false;
    shown_ = true;
    shownDigest_ = digest;
    return true;
  }
  // The window no longer holds the last picture presented.
  void Invalidate() { shown_ = false; }

 private:
  bool shown_ = false;
  std::uint64_t shownDigest_ = 0;
};

}  // namespace engine
