/*
 * Carries objects and their components from creation through waking, starting, updating and
 * drawing to destruction, and serves the static facades from whichever world is current. Creation,
 * cloning and activity changes all lead to RefreshHierarchy and SyncComponent, which compare the
 * wanted state with the recorded one and send callbacks only on a difference. RunFrame drives the
 * rest through shared lists: the start queue, the update list with its parallel flags, and the
 * destroy queues emptied at the end of the frame. Callbacks may change the hierarchy at almost any
 * step, so state is recorded before a callback runs and many loops go by index and reread the
 * size.
 */
#include "engine/core/World.hpp"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"

namespace engine {

namespace {

World* g_current = nullptr;

// Game time is a sum of many rounded steps and can land just short of a due time. With this slack,
// a destruction due at 2.0 still happens in a frame whose clock reads 1.9999999995.
constexpr double kClockSlack = 1e-9;

}  // namespace

// --- facades -------------------------------------------------------------------------

float Time::deltaTime() { return World::Current().time().deltaTime; }
float Time::unscaledDeltaTime() { return World::Current().time().unscaledDeltaTime; }
float Time::timeScale() { return World::Current().time().timeScale; }
// A negative scale becomes 0, so the game clock can stand still but a scale cannot turn it
// backwards.
void Time::SetTimeScale(float scale) { World::Current().time().timeScale = scale < 0 ? 0 : scale; }
double Time::time() { return World::Current().time().time; }
double Time::unscaledTime() { return World::Current().time().unscaledTime; }
std::uint64_t Time::frameCount() { return World::Current().time().frameCount; }

float Screen::dpi() { return World::Current().screen().dpi; }

void CloneMap::Remap(GameObject*& object) const {
  if (object == nullptr) return;
  const auto it = objects_.find(object);
  // A pointer to something outside the copied subtree is not in the map and stays as it is, so the
  // copy refers to the same outside object as its original.
  if (it != objects_.end()) object = it->second;
}

// --- world ---------------------------------------------------------------------------

World::World() : routines_(*this), scenes_(*this) {
  g_current = this;
  updateList_.reserve(1024);
  updateRuns_.reserve(1024);
  startQueue_.reserve(256);
  startBatch_.reserve(256);
  destroyQueue_.reserve(64);
  delayedDestroys_.reserve(64);
  drawn_.reserve(1024);
}

World::~World() {
  // OnDisable and OnDestroy may read the facades, so this world has to be current while its
  // objects go. The loop takes the front root afresh each time because DestroyNow detaches it, and
  // because a callback may add roots, which are then destroyed too.
  g_current = this;
  while (!roots_.empty()) DestroyNow(*roots_.front());
  g_current = nullptr;
}

World& World::Current() {
  if (g_current == nullptr) {
    std::fputs("engine: no world is current\n", stderr);
    std::abort();
  }
  return *g_current;
}

bool World::HasCurrent() { return g_current != nullptr; }

void World::MakeCurrent() { g_current = this; }

// --- objects -------------------------------------------------------------------------

GameObject& World::NewObject(std::string_view name, GameObject* parent) {
  std::uint32_t slot;
  if (!freeSlots_.empty()) {
    // A freed slot is reused with the generation FreeSubtree raised. If slot 5 is freed at
    // generation 1, its next object gets handle {5, 2}, and an old {5, 1} no longer resolves.
    slot = freeSlots_.back();
    freeSlots_.pop_back();
  } else {
    slot = static_cast<std::uint32_t>(slots_.size());
    slots_.emplace_back();
  }
  Slot& entry = slots_[slot];
  entry.object.reset(new GameObject(*this, name));
  GameObject& object = *entry.object;
  object.handle_ = ObjectHandle{slot, entry.generation};
  object.parent_ = parent;
  (parent != nullptr ? parent->children_ : roots_).push_back(&object);
  ++liveObjects_;
  return object;
}

GameObject& World::CreateObject(std::string_view name, GameObject* parent) {
  GameObject& object = NewObject(name, parent);
  // NewObject only links the object in. This call makes it active, unless its parent is outside
  // the active hierarchy or a suspension is in force.
  RefreshHierarchy(object);
  return object;
}

GameObject& World::CreateTemplate(std::string_view name) {
  GameObject& object = NewObject(name, nullptr);
  // RefreshHierarchy never finds a template eligible, and its children need an active parent, so
  // the whole subtree stays asleep.
  object.isTemplate_ = true;
  return object;
}

GameObject& World::CloneSubtree(const GameObject& original, GameObject* parent, CloneMap& map,
                                std::vector<Component*>& clones) {
  // Counted first: a copy made under its own original must not be copied again.
  const std::size_t childCount = original.children_.size();
  GameObject& copy = NewObject(original.name_, parent);
  // The template and survive-load marks are not copied, which is why a copy of a template can
  // become active.
  copy.activeSelf_ = original.activeSelf_;
  copy.localPosition_ = original.localPosition_;
  copy.localRotationZ_ = original.localRotationZ_;
  copy.localScale_ = original.localScale_;
  map.Add(original, copy);
  for (const auto& component : original.components_) {
    std::unique_ptr<Component> clone = component->Clone();
    Component& ref = *clone;
    ref.owner_ = &copy;
    map.Add(*component, ref);
    clones.push_back(&ref);
    copy.components_.push_back(std::move(clone));
    // Instantiate has suspended the lifecycle, so this only records the component's kinds and its
    // place in the update list; Awake comes later.
    OnComponentAttached(copy, ref);
  }
  for (std::size_t i = 0; i < childCount; ++i) CloneSubtree(*original.children_[i], &copy, map, clones);
  return copy;
}

GameObject& World::Instantiate(const GameObject& original, GameObject* parent) {
  CloneMap map;
  std::vector<Component*> clones;
  // No copy may wake before its references are remapped, or its Awake would act on the original's
  // objects. A counter, not a flag, lets this nest inside another suspension.
  ++lifecycleSuspended_;
  GameObject& copy = CloneSubtree(original, parent, map, clones);
  // The original may sit under a parent of its own, so its local values would mean something else
  // at the top level; its world values replace them.
  if (parent == nullptr) {
    copy.localPosition_ = original.position();
    copy.localRotationZ_ = original.rotationZ();
    copy.localScale_ = original.lossyScale();
  }
  // Remapping waits until the whole subtree is copied, because a component can refer to one that
  // is cloned after it.
  for (Component* clone : clones) clone->RemapReferences(map);
  --lifecycleSuspended_;
  RefreshHierarchy(copy);
  return copy;
}

void World::Destroy(GameObject& object) {
  // A second request in the same frame is ignored, so an object is queued once.
  if (object.pendingDestroy_) return;
  object.pendingDestroy_ = true;
  destroyQueue_.push_back(object.handle_);
}

void World::Destroy(GameObject& object, float seconds) {
  if (seconds <= 0) {
    Destroy(object);
    return;
  }
  // The due time is on the scaled clock: at time 10, a delay of 2.5 gives 12.5, and a time scale
  // of 0 holds it off. The object is not marked as pending until then.
  delayedDestroys_.push_back({object.handle_, time_.time + static_cast<double>(seconds)});
}

void World::DontDestroyOnLoad(GameObject& object) {
  if (object.parent_ != nullptr) {
    Log::Warning("Only top-level objects can survive a screen load: '" + object.name_ + "'");
    return;
  }
  object.survivesLoad_ = true;
}

GameObject* World::Resolve(ObjectHandle handle) const {
  if (handle.slot >= slots_.size()) return nullptr;
  const Slot& slot = slots_[handle.slot];
  // A freed slot's generation has already moved on, so an old handle gives nullptr even when a new
  // object occupies the slot.
  return slot.generation == handle.generation ? slot.object.get() : nullptr;
}

GameObject* World::FindObject(std::string_view name) const {
  for (GameObject* root : roots_) {
    if (root->isTemplate_) continue;
    if (GameObject* found = root->FindInSubtree(name)) return found;
  }
  return nullptr;
}

// --- lifecycle -----------------------------------------------------------------------

void World::OnComponentAttached(GameObject& object, Component& component) {
  // The object keeps the union of its components' kinds, so the drawing walks can pass over an
  // object without looking at each component.
  object.kinds_ |= component.kinds_;
  component.updateIndex_ = static_cast<std::int32_t>(updateList_.size());
  updateList_.push_back(&component);
  updateRuns_.push_back(0);
  if (lifecycleSuspended_ > 0 || !object.inHierarchy_) return;
  // Set before the call, so that an activation triggered from inside Awake does not wake the
  // component twice. SyncComponent follows because Awake may have changed what is enabled.
  component.awoken_ = true;
  component.Awake();
  SyncComponent(component);
}

void World::RefreshHierarchy(GameObject& object) {
  if (lifecycleSuspended_ > 0) return;
  const bool should = object.activeSelf_ && !object.isTemplate_ &&
                      (object.parent_ == nullptr || object.parent_->inHierarchy_);
  if (should == object.inHierarchy_) return;
  if (should) {
    Activate(object);
  } else {
    Deactivate(object);
  }
}

// Parent first: wake every component of the object, then enable them, then the children.
// Every step re-checks the object, because a callback may have deactivated it.
void World::Activate(GameObject& object) {
  // Set first, since SyncComponent and the children's checks read it. A component added by an
  // Awake below is therefore woken at once by OnComponentAttached, and the loop skips it.
  object.inHierarchy_ = true;
  for (std::size_t i = 0; i < object.components_.size(); ++i) {
    Component& component = *object.components_[i];
    if (component.awoken_) continue;
    component.awoken_ = true;
    component.Awake();
    if (!object.inHierarchy_) return;
  }
  for (std::size_t i = 0; i < object.components_.size(); ++i) {
    SyncComponent(*object.components_[i]);
    if (!object.inHierarchy_) return;
  }
  for (std::size_t i = 0; i < object.children_.size(); ++i) RefreshHierarchy(*object.children_[i]);
}

// Children first; the object's own routines end with it.
void World::Deactivate(GameObject& object) {
  // Cleared first so that each child finds its parent inactive and goes down as well. The awoken
  // marks stay, so a later activation sends OnEnable without another Awake.
  object.inHierarchy_ = false;
  for (std::size_t i = 0; i < object.children_.size(); ++i) RefreshHierarchy(*object.children_[i]);
  for (std::size_t i = 0; i < object.components_.size(); ++i) {
    Component& component = *object.components_[i];
    SyncComponent(component);
    // Stopped after OnDisable, so that a routine begun in that callback ends too.
    routines_.StopAllOwnedBy(component);
  }
}

void World::SyncComponent(Component& component) {
  const bool should = component.owner_->inHierarchy_ && component.enabled_ && component.awoken_;
  if (should == component.live_) return;
  // Recorded before the callbacks, so a nested call sees the new state and does not send the same
  // callback again.
  component.live_ = should;
  RefreshUpdateRun(component);
  if ((component.kinds_ & component_kind::kDrawn) != 0) {
    // A component that becomes live belongs somewhere in the middle of the order, which only a new
    // walk can find; one that leaves just empties its place.
    if (should) {
      ForgetDrawnOrder();
    } else {
      DropDrawn(component);
    }
  }
  if (should) {
    // Disabling and enabling again before the first Start leaves one queue entry, and a component
    // that has started is not queued again.
    if (!component.started_ && !component.startQueued_) {
      component.startQueued_ = true;
      startQueue_.push_back(&component);
    }
    component.OnEnable();
  } else {
    component.OnDisable();
  }
}

void World::SyncAll() {
  for (std::size_t i = 0; i < roots_.size(); ++i) SyncSubtree(*roots_[i]);
}

void World::SyncSubtree(GameObject& object) {
  const bool should = object.activeSelf_ && !object.isTemplate_ &&
                      (object.parent_ == nullptr || object.parent_->inHierarchy_);
  // A mismatch is settled for the whole subtree by RefreshHierarchy. When the state already agrees
  // and is active, the walk goes on down to find children added under an active parent while the
  // lifecycle was suspended.
  if (should != object.inHierarchy_) {
    RefreshHierarchy(object);
    return;
  }
  if (!object.inHierarchy_) return;
  for (std::size_t i = 0; i < object.children_.size(); ++i) SyncSubtree(*object.children_[i]);
}

// --- frame ---------------------------------------------------------------------------

void World::RunFrame(float unscaledStep) {
  MakeCurrent();
  time_.Advance(unscaledStep);
  input_.BeginFrame();
  RunPendingStarts();
  RunUpdates();
  routines_.Step();
  for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i]->Step(*this);
  EndOfFrame();
}

void World::RunPendingStarts() {
  while (!startQueue_.empty()) {
    // Swapping lets a Start queue more components without disturbing this walk; the outer loop
    // repeats until none are left, so those start in the same frame.
    startBatch_.swap(startQueue_);
    for (std::size_t i = 0; i < startBatch_.size(); ++i) {
      Component* component = startBatch_[i];
      // ForgetComponent leaves nullptr in place of a component that was freed while queued.
      if (component == nullptr) continue;
      component->startQueued_ = false;
      // A component that went to sleep before its turn is dropped here with its queue mark
      // cleared, so becoming live again queues it anew.
      if (component->live_ && !component->started_) {
        component->started_ = true;
        // Now that it counts as started, its flag can rise, and it gets its first Update in this
        // same frame.
        RefreshUpdateRun(*component);
        component->Start();
      }
    }
    startBatch_.clear();
  }
}

// Most components of a screen are asleep in pools or have no Update: the flags say which
// to call without touching the components themselves, eight at a time where none runs.
void World::RunUpdates() {
  // The count is fixed before the walk: components attached by an Update are appended beyond it
  // and wait for their Start.
  const std::size_t count = updateList_.size();
  for (std::size_t i = 0; i < count; ++i) {
    // Only full groups of eight are tested at once. With 20 entries, those at 0 and 8 can be
    // skipped whole, while 16 to 19 are checked one by one. The skip adds 7 because the loop adds
    // the eighth.
    if (i % 8 == 0 && count - i >= 8) {
      std::uint64_t eight = 0;
      std::memcpy(&eight, updateRuns_.data() + i, sizeof eight);
      if (eight == 0) {
        i += 7;
        continue;
      }
    }
    // Read just before the call, so a component disabled by an earlier Update in this walk is
    // passed over.
    if (updateRuns_[i] == 0) continue;
    Component* component = updateList_[i];
    component->Update();
    // Destruction waits for the end of the frame, so the component still exists after its Update.
    // Once marked as updating nothing, it is not called again.
    if (component->updatesNothing_) updateRuns_[i] = 0;
  }
}

void World::RefreshUpdateRun(const Component& component) {
  if (component.updateIndex_ < 0) return;
  updateRuns_[static_cast<std::size_t>(component.updateIndex_)] =
      component.started_ && component.live_ && !component.updatesNothing_ ? 1 : 0;
}

void World::AddFrameSystem(FrameSystem& system) {
  // Adding a system twice has no effect, so it steps once per frame and keeps its first place.
  if (std::find(systems_.begin(), systems_.end(), &system) == systems_.end()) systems_.push_back(&system);
}

void World::RemoveFrameSystem(FrameSystem& system) {
  systems_.erase(std::remove(systems_.begin(), systems_.end(), &system), systems_.end());
}

void World::EndOfFrame() {
  for (std::size_t i = 0; i < delayedDestroys_.size();) {
    if (time_.time + kClockSlack >= delayedDestroys_[i].dueTime) {
      if (GameObject* object = Resolve(delayedDestroys_[i].object)) Destroy(*object);
      // Removal moves the last entry into this place, so the index stays put and that entry is
      // tested next. With entries A, B, C and A due, C is examined after A, then B.
      delayedDestroys_[i] = delayedDestroys_.back();
      delayedDestroys_.pop_back();
    } else {
      ++i;
    }
  }
  ProcessDestroyQueue();
  scenes_.ProcessEndOfFrame();
  // Callbacks during a screen change can request destructions of their own; this second pass
  // carries them out in the same frame.
  ProcessDestroyQueue();
  // Closing up changes update indices, so it waits until no walk of the list is under way.
  CompactUpdateList();
}

void World::ProcessDestroyQueue() {
  // The size is reread because OnDisable and OnDestroy may queue more objects, which go in this
  // same pass. An object already freed along with its parent no longer resolves and is skipped.
  for (std::size_t i = 0; i < destroyQueue_.size(); ++i) {
    if (GameObject* object = Resolve(destroyQueue_[i])) DestroyNow(*object);
  }
  destroyQueue_.clear();
}

void World::DestroyNow(GameObject& object) {
  // Marked here too, because objects also arrive without passing through the queue; a Destroy call
  // from their callbacks then does nothing. Every callback runs before anything in the subtree is
  // freed, and the object is detached while it still exists.
  object.pendingDestroy_ = true;
  if (object.inHierarchy_) Deactivate(object);
  SendOnDestroy(object);
  object.DetachFromParent();
  FreeSubtree(object);
}

void World::SendOnDestroy(GameObject& object) {
  for (std::size_t i = 0; i < object.children_.size(); ++i) SendOnDestroy(*object.children_[i]);
  for (std::size_t i = 0; i < object.components_.size(); ++i) {
    Component& component = *object.components_[i];
    routines_.StopAllOwnedBy(component);
    // A component that was never woken, such as one in a template, gets no OnDestroy.
    if (component.awoken_) component.OnDestroy();
  }
}

void World::ForgetComponent(Component& component) {
  // Freed while still live (a callback woke it again while it was being destroyed).
  if (component.live_ && (component.kinds_ & component_kind::kDrawn) != 0) DropDrawn(component);
  if (component.updateIndex_ >= 0) {
    // The place is emptied rather than erased, so the other components' indices stay right even if
    // a walk is under way.
    updateList_[static_cast<std::size_t>(component.updateIndex_)] = nullptr;
    updateRuns_[static_cast<std::size_t>(component.updateIndex_)] = 0;
    ++updateListHoles_;
  }
  if (component.startQueued_) {
    // The mark does not tell which list holds the component, so it is cleared from both; a pointer
    // left behind would be used by RunPendingStarts after the component is gone.
    std::replace(startQueue_.begin(), startQueue_.end(), &component, static_cast<Component*>(nullptr));
    std::replace(startBatch_.begin(), startBatch_.end(), &component, static_cast<Component*>(nullptr));
  }
}

void World::FreeSubtree(GameObject& object) {
  for (GameObject* child : object.children_) FreeSubtree(*child);
  for (const auto& component : object.components_) ForgetComponent(*component);
  Slot& slot = slots_[object.handle_.slot];
  // Raising the generation makes every handle to this object stale. The reset comes last because
  // it frees the object whose handle is read above.
  ++slot.generation;
  freeSlots_.push_back(object.handle_.slot);
  --liveObjects_;
  slot.object.reset();
}

// A hole costs the frame a byte, so the list is closed up only once they are many.
void World::CompactUpdateList() {
  // A list of 1024 entries is closed up only from 256 holes on. The entries keep their order, and
  // with it the order of updates.
  if (updateListHoles_ == 0 || updateListHoles_ < updateList_.size() / 4) return;
  std::size_t kept = 0;
  for (std::size_t i = 0; i < updateList_.size(); ++i) {
    Component* component = updateList_[i];
    if (component == nullptr) continue;
    component->updateIndex_ = static_cast<std::int32_t>(kept);
    updateRuns_[kept] = updateRuns_[i];
    updateList_[kept++] = component;
  }
  updateList_.resize(kept);
  updateRuns_.resize(kept);
  updateListHoles_ = 0;
}

void World::UnloadScreenObjects() {
  for (FrameSystem* system : systems_) system->OnScreenUnloading(*this);
  // The roots are copied first because DestroyNow changes the list. A callback's own Destroy only
  // queues, so the remaining pointers stay good until their turn.
  std::vector<GameObject*> leaving;
  for (GameObject* root : roots_) {
    if (!root->survivesLoad_) leaving.push_back(root);
  }
  for (GameObject* root : leaving) DestroyNow(*root);
}

// --- what is drawn --------------------------------------------------------------------

const std::vector<Component*>& World::DrawnInTreeOrder() const {
  // A forgotten order needs a full walk; holes only need closing up, with the indices renumbered
  // so that DropDrawn still finds each component; otherwise the kept list is returned as it is.
  if (!drawnValid_) {
    drawn_.clear();
    for (const GameObject* root : roots_) CollectDrawn(*root);
    drawnValid_ = true;
    drawnHasHoles_ = false;
    ++drawnWalks_;
  } else if (drawnHasHoles_) {
    std::size_t kept = 0;
    for (Component* component : drawn_) {
      if (component == nullptr) continue;
      component->drawnIndex_ = static_cast<std::int32_t>(kept);
      drawn_[kept++] = component;
    }
    drawn_.resize(kept);
    drawnHasHoles_ = false;
  }
  return drawn_;
}

namespace {

bool LiveAndDrawn(const Component& component) {
  return component.isActiveAndEnabled() && (component.kinds() & component_kind::kDrawn) != 0;
}

}  // namespace

void World::CollectDrawn(const GameObject& object) const {
  if (!object.inHierarchy_) return;
  // The combined kinds can only rule an object out; each component is still checked for being live
  // and drawn.
  if ((object.kinds_ & component_kind::kDrawn) != 0) {
    for (const auto& component : object.components_) {
      if (LiveAndDrawn(*component)) {
        component->drawnIndex_ = static_cast<std::int32_t>(drawn_.size());
        drawn_.push_back(component.get());
      }
    }
  }
  for (const GameObject* child : object.children_) CollectDrawn(*child);
}

// An index from an older walk can point at a place another component holds now.
void World::DropDrawn(const Component& component) {
  if (!drawnValid_ || component.drawnIndex_ < 0) return;
  const auto index = static_cast<std::size_t>(component.drawnIndex_);
  if (index >= drawn_.size() || drawn_[index] != &component) return;
  drawn_[index] = nullptr;
  drawnHasHoles_ = true;
}

namespace {

bool HoldsLiveDrawn(const GameObject& object) {
  if (!object.activeInHierarchy()) return false;
  if ((object.componentKinds() & component_kind::kDrawn) != 0) {
    for (std::size_t i = 0; i < object.componentCount(); ++i) {
      if (LiveAndDrawn(object.GetComponentAt(i))) return true;
    }
  }
  for (std::size_t i = 0; i < object.childCount(); ++i) {
    if (HoldsLiveDrawn(*object.GetChild(i))) return true;
  }
  return false;
}

}  // namespace

// Moving a subtree that draws nothing (most of the UI: only canvases are listed, not
// their images) leaves the order as it is.
void World::ForgetDrawnOrderIfMoving(const GameObject& object) {
  // With the order already forgotten there is nothing to lose, so the subtree is not searched.
  if (drawnValid_ && HoldsLiveDrawn(object)) ForgetDrawnOrder();
}

// --- app lifecycle -------------------------------------------------------------------

template <class Fn>
void World::ForEachLiveComponent(GameObject& object, Fn& fn) {
  if (!object.inHierarchy_) return;
  for (std::size_t i = 0; i < object.components_.size(); ++i) {
    Component& component = *object.components_[i];
    // Checked at each call, because an earlier callback may have disabled this component or
    // deactivated its object.
    if (component.live_) fn(component);
  }
  for (std::size_t i = 0; i < object.children_.size(); ++i) ForEachLiveComponent(*object.children_[i], fn);
}

void World::SendApplicationPause(bool paused) {
  // The host calls this outside RunFrame, when another world may be current, and the callbacks may
  // read the facades.
  MakeCurrent();
  auto send = [paused](Component& component) { component.OnApplicationPause(paused); };
  for (std::size_t i = 0; i < roots_.size(); ++i) ForEachLiveComponent(*roots_[i], send);
  for (FrameSystem* system : systems_) system->OnApplicationPause(paused);
}

void World::SendApplicationFocus(bool focused) {
  MakeCurrent();
  auto send = [focused](Component& component) { component.OnApplicationFocus(focused); };
  for (std::size_t i = 0; i < roots_.size(); ++i) ForEachLiveComponent(*roots_[i], send);
}

void World::SendApplicationQuit() {
  MakeCurrent();
  auto send = [](Component& component) { component.OnApplicationQuit(); };
  for (std::size_t i = 0; i < roots_.size(); ++i) ForEachLiveComponent(*roots_[i], send);
  for (FrameSystem* system : systems_) system->OnApplicationQuit();
}

}  // namespace engine
