/*
 * The lifecycle hooks write entries such as "Awake board", step then object name, to a journal
 * outside the component, so the record can be read after the object is destroyed.
 */
#pragma once
// A component that records every lifecycle step it receives, for order tests.

#include <string>
#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/core/World.hpp"

namespace testing_support {

struct Journal {
  std::vector<std::string> lines;
  void Add(const std::string& line) { lines.push_back(line); }
  // Entries that start with `step` ("Awake", "Start", ...), in order.
  std::vector<std::string> Only(const std::string& step) const {
    std::vector<std::string> picked;
    for (const std::string& line : lines) {
      // The added space makes the whole step name match, and searching from position 0 looks at
      // the start alone. "Awake board" yields "board".
      if (line.rfind(step + " ", 0) == 0) picked.push_back(line.substr(step.size() + 1));
    }
    return picked;
  }
};

class Spy : public engine::Cloneable<Spy> {
 public:
  // The journal is not owned and must outlive the spy, which notes its own destruction. With null,
  // updates are still counted but nothing is recorded.
  explicit Spy(Journal* journal = nullptr) : journal_(journal) {}
  Journal* journal_;
  int updates = 0;

 protected:
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update() override {
    ++updates;
    Note("Update");
  }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }
  void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }
  void OnApplicationQuit() override { Note("Quit"); }

 private:
  void Note(const char* step) {
    if (journal_ != nullptr) journal_->Add(std::string(step) + " " + gameObject().name());
  }
};

}  // namespace testing_support
