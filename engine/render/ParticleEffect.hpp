#pragma once
// A burst of small sprites, for merges and level-ups. Play() emits burstCount particles
// around the object's world position, each in a random direction at a random speed
// between minSpeed and maxSpeed, starting emitRadius out along that direction (so a
// burst can leave from a ring instead of piling up on its centre); they then move on their own in world space
// (moving the object does not drag them), fall with `gravity`, and over `lifetime` seconds go from
// startSize/startColor to endSize/endColor. Time is the scaled game time, so a paused
// game freezes its effects.
//
// Particles live in a fixed pool made at set-up (SetCapacity); Play never allocates. A
// burst larger than the free part of the pool emits only what fits. Disabling the
// effect clears it. Particles draw in the effect's sorting layer and order, as squares
// of their current size, in pool order.
//
// Each effect has its own random source, so effects never disturb the game's random
// sequence. It is seeded at its first burst from the world's effect stream
// (World::effectSeeds), so a seeded world bursts the same way every run; a copy of an
// effect draws a seed of its own, so copies do not burst in lockstep.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Random.hpp"
#include "engine/render/SortingLayers.hpp"
#include "engine/render/Sprite.hpp"

namespace engine {

struct CameraView;
class DrawList;

struct Particle {
  Vec3 position;
  Vec2 velocity;
  float age = 0;
  bool alive = false;
};

class ParticleEffect : public Cloneable<ParticleEffect> {
 public:
  static constexpr int kDefaultCapacity = 64;

  ParticleEffect();

  const Sprite* sprite = nullptr;
  int burstCount = 16;
  float minSpeed = 1, maxSpeed = 3;     // world units per second
  float emitRadius = 0;                 // world units from the centre where particles start
  float lifetime = 0.5f;                // seconds
  float startSize = 0.3f, endSize = 0;  // world units
  Color startColor = Color::White();
  Color endColor = Color::White().WithAlpha(0);
  Vec2 gravity;  // world units per second squared
  int sortingOrder = 0;
  bool playOnEnable = false;  // for effects copied from a template

  void SetSortingLayer(std::string_view name) { layer_.Set(name); }
  int sortingLayerIndex() const { return layer_.index(); }

  // Resizes the pool (this allocates: call it while setting up). Live particles are dropped.
  void SetCapacity(int capacity);
  int capacity() const { return static_cast<int>(pool_.size()); }

  void Play();
  void Clear();
  bool isPlaying() const { return aliveCount_ > 0; }
  int aliveCount() const { return aliveCount_; }
  // Moves and ages the particles; Update calls it with the frame's scaled time.
  void Advance(float seconds);

  const std::vector<Particle>& particles() const { return pool_; }
  float SizeOf(const Particle& particle) const;
  Color ColorOf(const Particle& particle) const;
  // Appends the live particles to the draw list, seen through `camera`.
  void AppendSprites(const CameraView& camera, std::uint32_t& treeOrder, DrawList& list) const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  // A copy starts unseeded: it draws its own seed at its first burst.
  struct OwnRandom {
    OwnRandom() = default;
    OwnRandom(const OwnRandom&) {}
    OwnRandom& operator=(const OwnRandom&) = delete;
    RandomSource source;
    bool seeded = false;
  };

  void Emit(Particle& particle, Vec3 origin);
  float Progress(const Particle& particle) const;

  SortingLayerRef layer_;
  std::vector<Particle> pool_;
  int aliveCount_ = 0;
  OwnRandom random_;
};

template <>
struct ComponentKindOf<ParticleEffect> {
  static constexpr ComponentKinds value = component_kind::kParticleEffect;
};

}  // namespace engine
