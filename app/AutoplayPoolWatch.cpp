#include "app/AutoplayPoolWatch.hpp"

#include <algorithm>
#include <array>
#include <utility>

#include "services/PoolCtrl.hpp"
#include "services/PoolEntityCtrl.hpp"

namespace app {

namespace {

// Where one object is listed: the first few places and how many there are.
struct Listings {
  struct Place {
    EntityType type;
    bool ready;
  };
  std::array<Place, 4> first{};
  std::size_t count = 0;

  void Add(EntityType type, bool ready) {
    if (count < first.size()) first[count] = {type, ready};
    ++count;
  }
};

void AddPlaces(Listings& listings, const std::vector<engine::GameObject*>& list, EntityType type, bool ready,
               const engine::GameObject* object) {
  // Through plain pointers: in the soak's build, which does not optimise, every step
  // of a vector's iterator is a call, and this runs for each object a pool moved.
  const engine::GameObject* const* end = list.data() + list.size();
  for (const engine::GameObject* const* listed = list.data(); listed != end; ++listed) {
    if (*listed == object) listings.Add(type, ready);
  }
}

Listings ListingsOf(const std::map<EntityType, GameObjectPool>& pools, const engine::GameObject* object) {
  Listings listings;
  for (const auto& [type, pool] : pools) {
    AddPlaces(listings, pool.Avaiables(), type, true, object);
    AddPlaces(listings, pool.Useds(), type, false, object);
  }
  return listings;
}

std::string Role(const Listings::Place& place) {
  return place.ready ? std::string("ready in the ") + EntityTypeName(place.type) + " pool"
                     : std::string("handed out by the ") + EntityTypeName(place.type) + " pool";
}

// An object listed more than once: twice by one pool, else by two.
std::string ListedTwice(const engine::GameObject& object, const Listings& listings) {
  const std::size_t known = std::min(listings.count, listings.first.size());
  for (std::size_t i = 0; i < known; ++i) {
    const EntityType type = listings.first[i].type;
    bool ready = false;
    bool used = false;
    std::size_t inThisPool = 0;
    for (std::size_t j = 0; j < known; ++j) {
      if (listings.first[j].type != type) continue;
      ++inThisPool;
      (listings.first[j].ready ? ready : used) = true;
    }
    if (inThisPool < 2) continue;
    return std::string("the ") + EntityTypeName(type) + " " + object.name() + " is listed twice by its pool" +
           (ready && used ? ": both handed out and ready" : (ready ? " as ready" : " as handed out"));
  }
  return "the " + object.name() + " is listed by two pools: " + Role(listings.first[0]) + " and " +
         Role(listings.first[1]);
}

std::string ReadyActive(EntityType type, const engine::GameObject& object) {
  return std::string("the ready ") + EntityTypeName(type) + " " + object.name() + " of its pool is active";
}

std::optional<std::string> FindReadyActive(const std::map<EntityType, GameObjectPool>& pools) {
  for (const auto& [type, pool] : pools) {
    for (const engine::GameObject* ready : pool.Avaiables()) {
      if (ready->activeSelf()) return ReadyActive(type, *ready);
    }
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> PoolWatch::Check(const PoolCtrl& pools) {
  const Pools& table = pools.Dict().Pools();
  if (--checksToWalk_ <= 0 || table.size() != seen_.size()) return Walk(table);
  return LookAtChanges(table);
}

std::optional<std::string> PoolWatch::Walk(const Pools& pools) {
  if (auto broken = FindReadyActive(pools)) return Failed(std::move(broken));
  ++walk_;
  for (Slot& slot : slots_) slot.handedOut = 0;
  for (const auto& [type, pool] : pools) {
    for (const engine::GameObject* ready : pool.Avaiables()) {
      if (!MeetOnce(*ready)) return Failed(ListedTwice(*ready, ListingsOf(pools, ready)));
    }
    for (const engine::GameObject* used : pool.Useds()) {
      if (!MeetOnce(*used)) return Failed(ListedTwice(*used, ListingsOf(pools, used)));
      SlotOf(*used).handedOut = used->handle().generation;
    }
  }
  Remember(pools);
  return std::nullopt;
}

std::optional<std::string> PoolWatch::LookAtChanges(const Pools& pools) {
  std::size_t index = 0;
  for (const auto& [type, pool] : pools) {
    Seen& seen = seen_[index++];
    const GameObjectPoolChanges& changes = pool.Changes();
    if (changes.LastMark() == seen.lastMark) continue;
    // Another pool than the one seen (a new screen's), or one that forgot changes.
    if (changes.FirstMark() != seen.firstMark || changes.ForgottenMark() > seen.lastMark) return Walk(pools);
    for (const GameObjectPoolChanges::Change& change : changes.Kept()) {
      if (change.mark <= seen.lastMark) continue;
      if (auto broken = CheckMoved(pools, change.object)) return Failed(std::move(broken));
    }
    seen.lastMark = changes.LastMark();
  }
  const std::uint64_t switchOns = PoolEntityCtrl::SwitchOns();
  if (switchOns == seenSwitchOns_) return std::nullopt;
  seenSwitchOns_ = switchOns;
  return Failed(FindReadyActive(pools));
}

std::optional<std::string> PoolWatch::CheckMoved(const Pools& pools, const engine::GameObject* moved) {
  const Listings listings = ListingsOf(pools, moved);
  if (listings.count > 1) return ListedTwice(*moved, listings);
  // Only a listed object is looked into: one that left every list may be gone. (No
  // call of a pool takes an object off its lists; the walk sees one that left.)
  if (listings.count == 0) return std::nullopt;
  const bool ready = listings.first[0].ready;
  if (ready && moved->activeSelf()) return ReadyActive(listings.first[0].type, *moved);
  NoteHandedOut(*moved, !ready);
  return std::nullopt;
}

bool PoolWatch::MeetOnce(const engine::GameObject& object) {
  // Two live objects never share a slot: a slot met twice is one object listed twice.
  Slot& slot = SlotOf(object);
  if (slot.metInWalk == walk_) return false;
  slot.metInWalk = walk_;
  return true;
}

void PoolWatch::NoteHandedOut(const engine::GameObject& object, bool handedOut) {
  SlotOf(object).handedOut = handedOut ? object.handle().generation : 0;
}

PoolWatch::Slot& PoolWatch::SlotOf(const engine::GameObject& object) {
  // Grows with the world's slots, until they stop growing.
  const std::size_t slot = object.handle().slot;
  if (slot >= slots_.size()) slots_.resize(slot + 1);
  return slots_[slot];
}

void PoolWatch::Remember(const Pools& pools) {
  seen_.clear();
  for (const auto& [type, pool] : pools)
    seen_.push_back({pool.Changes().FirstMark(), pool.Changes().LastMark()});
  seenSwitchOns_ = PoolEntityCtrl::SwitchOns();
  checksToWalk_ = kWalkEvery;
}

std::optional<std::string> PoolWatch::Failed(std::optional<std::string> broken) {
  // Still broken at the next look, which walks everything again.
  if (broken) checksToWalk_ = 0;
  return broken;
}

}  // namespace app
