#pragma once
// Keeps SDL_ttf started while alive. SDL_ttf counts its starts, so sessions nest and
// the library shuts down with the last one; every font must be closed before that.

namespace engine {

class TtfSession {
 public:
  TtfSession();
  ~TtfSession();
  TtfSession(const TtfSession&) = delete;
  TtfSession& operator=(const TtfSession&) = delete;

  bool ok() const { return ok_; }

 private:
  bool ok_;
};

}  // namespace engine
