#pragma once
// One font file opened at the pixel sizes asked for, each size opened once and kept:
// the game uses a handful of sizes, and opening a face is far dearer than a lookup.

#include <string>
#include <utility>
#include <vector>

#include "engine/sdl/TtfSession.hpp"

typedef struct _TTF_Font TTF_Font;

namespace engine {

class FontSizes {
 public:
  // An empty path gives a set that has no font at any size.
  explicit FontSizes(std::string path);
  ~FontSizes();
  FontSizes(const FontSizes&) = delete;
  FontSizes& operator=(const FontSizes&) = delete;

  bool HasFont() const { return !path_.empty() && ttf_.ok() && !failed_; }
  // Null when the file cannot be opened (logged once).
  TTF_Font* At(int pixelSize);

 private:
  TtfSession ttf_;  // first member: started before any font opens, stopped after all close
  std::string path_;
  bool failed_ = false;
  std::vector<std::pair<int, TTF_Font*>> open_;
};

}  // namespace engine
