#pragma once
// Screens, registered by name and build index (0 "Boot", 1 "Battle").
//
// LoadScene takes effect at the end of the current frame: every object not marked to
// survive loads (World::DontDestroyOnLoad) is destroyed (OnDisable, OnDestroy), the new
// screen's builder makes its objects, and then every new object that is active runs
// Awake and OnEnable (pre-order) before any of them runs Start, which happens in the
// pending-Start phase of the next frame.
//
// LoadSceneAsync begins a background load. At the end of the frame that asked for it
// the load is ready and reports progress 0.9; it activates at the end of the first
// frame in which allowSceneActivation is true (possibly that same frame), and then
// reports progress 1 and isDone. Builders run at activation.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class World;

class AsyncLoad {
 public:
  float progress() const { return progress_; }
  bool isDone() const { return done_; }
  bool allowSceneActivation = true;

 private:
  friend class SceneManager;
  int buildIndex_ = -1;
  float progress_ = 0;
  bool done_ = false;
};

class SceneManager {
 public:
  using Builder = std::function<void(World&)>;

  explicit SceneManager(World& world) : world_(world) {}

  void Register(std::string name, int buildIndex, Builder build);
  // Unknown names and indices are refused with a log line and return false.
  bool LoadScene(std::string_view name);
  bool LoadScene(int buildIndex);
  std::shared_ptr<AsyncLoad> LoadSceneAsync(int buildIndex);

  const std::string& activeSceneName() const { return activeName_; }
  int activeSceneIndex() const { return activeIndex_; }

  // Called by the world at the end of each frame.
  void ProcessEndOfFrame();

 private:
  struct Entry {
    std::string name;
    int buildIndex;
    Builder build;
  };
  const Entry* FindByName(std::string_view name) const;
  const Entry* FindByIndex(int buildIndex) const;
  void Activate(const Entry& entry);

  World& world_;
  std::vector<Entry> entries_;
  int pendingIndex_ = -1;
  std::vector<std::shared_ptr<AsyncLoad>> asyncLoads_;
  std::string activeName_;
  int activeIndex_ = -1;
};

}  // namespace engine
