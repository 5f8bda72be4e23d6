/*
 * Emits bursts of particles into a fixed pool, then moves, ages and draws them until their
 * lifetime ends. Play fills free slots, Update advances the live ones, and AppendSprites turns
 * them into draw items. aliveCount_ must match the alive flags in the pool, because an idle effect
 * is skipped on that count alone.
 */
#include "engine/render/ParticleEffect.hpp"

#include <algorithm>

#include "engine/core/GameObject.hpp"
#include "engine/core/World.hpp"
#include "engine/render/DrawList.hpp"
#include "engine/render/SpriteQuad.hpp"

namespace engine {

ParticleEffect::ParticleEffect() : pool_(kDefaultCapacity) { AddKind(component_kind::kParticleEffect); }

// Drops all live particles. A negative capacity becomes zero, and Play then emits nothing.
void ParticleEffect::SetCapacity(int capacity) {
  pool_.assign(static_cast<std::size_t>(std::max(capacity, 0)), Particle{});
  aliveCount_ = 0;
}

void ParticleEffect::Play() {
  if (!random_.seeded) {
    RandomSource& stream = world().effectSeeds();
    // Drawn in its own statement because C++ does not fix the order in which the operands of | are
    // evaluated; the same stream must give the same seed.
    const std::uint64_t high = stream.NextU32();
    random_.source.Seed((high << 32) | stream.NextU32());
    random_.seeded = true;
  }
  const Vec3 origin = gameObject().position();
  // Live particles are not replaced, so a burst is cut to the free slots: with 10 slots, 7 alive
  // and a burst of 5, only 3 are emitted.
  int toEmit = burstCount;
  for (Particle& particle : pool_) {
    if (toEmit <= 0) break;
    if (particle.alive) continue;
    Emit(particle, origin);
    --toEmit;
  }
}

void ParticleEffect::Emit(Particle& particle, Vec3 origin) {
  RandomSource& random = random_.source;
  const float speed = Lerp(minSpeed, maxSpeed, random.Value());
  const Vec2 direction = Rotate({1, 0}, random.Value() * 360.0f);
  const Vec3 start = origin + Vec3(direction.x, direction.y, 0) * emitRadius;
  particle = Particle{start, direction * speed, 0, true};
  ++aliveCount_;
}

void ParticleEffect::Clear() {
  for (Particle& particle : pool_) particle.alive = false;
  aliveCount_ = 0;
}

void ParticleEffect::Advance(float seconds) {
  if (aliveCount_ == 0) return;
  for (Particle& particle : pool_) {
    if (!particle.alive) continue;
    particle.age += seconds;
    // Checked before moving, so a particle with lifetime 0.5 and steps of 0.25 moves once and is
    // gone on the second step.
    if (particle.age >= lifetime) {
      particle.alive = false;
      --aliveCount_;
      continue;
    }
    // Moves with the velocity from before this step's gravity; swapping the two lines would change
    // the paths.
    particle.position += Vec3(particle.velocity.x, particle.velocity.y, 0) * seconds;
    particle.velocity = particle.velocity + gravity * seconds;
  }
}

float ParticleEffect::Progress(const Particle& particle) const {
  // A lifetime of zero counts as finished, which also avoids dividing by it.
  return lifetime > 0 ? Clamp01(particle.age / lifetime) : 1.0f;
}

float ParticleEffect::SizeOf(const Particle& particle) const {
  return Lerp(startSize, endSize, Progress(particle));
}

Color ParticleEffect::ColorOf(const Particle& particle) const {
  return Lerp(startColor, endColor, Progress(particle));
}

void ParticleEffect::AppendSprites(const CameraView& camera, std::uint32_t& treeOrder, DrawList& list) const {
  if (sprite == nullptr || aliveCount_ == 0) return;
  const int layer = sortingLayerIndex();
  for (const Particle& particle : pool_) {
    if (!particle.alive) continue;
    const Color color = ColorOf(particle);
    const float size = SizeOf(particle);
    // Skipped before AddSprite, so an invisible particle takes neither an item nor a tree order
    // number.
    if (color.a <= 0 || size <= 0) continue;
    SpriteDrawItem& item = list.AddSprite();
    item.sprite = sprite;
    item.color = color;
    item.sortingLayer = layer;
    item.sortingOrder = sortingOrder;
    item.treeOrder = treeOrder++;
    PlaceSpriteQuad({particle.position, 0, {1, 1}, {size, size}, {0.5f, 0.5f}}, camera, item);
  }
}

void ParticleEffect::OnEnable() {
  if (playOnEnable) Play();
}

void ParticleEffect::OnDisable() { Clear(); }

void ParticleEffect::Update() { Advance(world().time().deltaTime); }

}  // namespace engine
