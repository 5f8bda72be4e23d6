/*
 * Mixes sound effects by summing events into one buffer. Silence fixes the clip's length, each Add
 * call puts a tone or noise burst on top of what is already there, and FadeEdges then
 * NormalizePeak finish it. Normalising belongs last, because a fade can lower the loudest sample
 * and leave the clip short of its peak.
 */
#include "scenes/SoundFactorySynth.hpp"

#include <algorithm>
#include <cmath>

namespace synth {

namespace {

constexpr float kTwoPi = 6.28318530718f;
// Every tone and burst fades out over its last moments, so one that stops while it is
// still sounding does not click.
constexpr float kTailSeconds = 0.004f;

// Negative times become 0 first, since a negative value has no place in an unsigned count; 0.07 s
// gives 3087 frames.
std::size_t ToFrames(float seconds) {
  return static_cast<std::size_t>(std::lround(std::max(seconds, 0.0f) * static_cast<float>(kSampleRate)));
}

float RaisedCosine(float t) { return 0.5f - 0.5f * std::cos(3.14159265f * std::clamp(t, 0.0f, 1.0f)); }

// The decay clock starts when the attack ends, so at attack + decay seconds `fall` has dropped to
// about 0.37.
float Envelope(float t, float length, float attack, float decay) {
  const float rise = attack > 0 ? RaisedCosine(t / attack) : 1.0f;
  const float fall = decay > 0 ? std::exp(-std::max(t - attack, 0.0f) / decay) : 1.0f;
  const float tail = RaisedCosine((length - t) / kTailSeconds);
  return rise * fall * tail;
}

// The frames [first, last) of `samples` that an event starting at `start` and lasting
// `length` seconds covers.
struct Span {
  std::size_t first;
  std::size_t last;
};

// Both ends stop at the clip's size, so an event that runs past it is cut short and one starting
// beyond it covers nothing.
Span Cover(const Samples& samples, float start, float length) {
  const std::size_t first = std::min(ToFrames(start), samples.size());
  return {first, std::min(first + ToFrames(length), samples.size())};
}

// One-pole low-pass: cheap, smooth and stable at any cut-off below Nyquist.
class LowPass {
 public:
  explicit LowPass(float cutoffHz)
      : blend_(1 - std::exp(-kTwoPi * cutoffHz / static_cast<float>(kSampleRate))) {}
  float operator()(float input) { return state_ += blend_ * (input - state_); }

 private:
  float blend_;
  float state_ = 0;
};

// xorshift32: the same noise on every run, so effects sound identical each start-up.
float NextNoise(std::uint32_t& state) {
  // A state of 0 would stay 0 through these shifts, so callers must start from a nonzero one.
  state ^= state << 13;
  state ^= state >> 17;
  state ^= state << 5;
  return static_cast<float>(state) / 2147483648.0f - 1.0f;
}

}  // namespace

Samples Silence(float seconds) { return Samples(ToFrames(seconds), 0.0f); }

void Add(Samples& samples, const Tone& tone) {
  const Span span = Cover(samples, tone.start, tone.length);
  const float glide = tone.fromHz > 0 ? tone.toHz / tone.fromHz : 1.0f;
  float phase = 0, overtonePhase = 0;
  for (std::size_t i = span.first; i < span.last; ++i) {
    const float t = static_cast<float>(i - span.first) / static_cast<float>(kSampleRate);
    const float envelope = Envelope(t, tone.length, tone.attack, tone.decay);
    // The overtone is scaled by the envelope here and again below; that squaring makes it decay
    // faster than the main tone.
    const float value = std::sin(phase) + tone.overtoneGain * envelope * std::sin(overtonePhase);
    samples[i] += tone.gain * envelope * value;
    // Summing steps keeps the wave unbroken while the pitch moves: a glide from 1400 to 1100 Hz
    // passes about 1241 Hz halfway.
    const float step =
        kTwoPi * tone.fromHz * std::pow(glide, t / tone.length) / static_cast<float>(kSampleRate);
    phase = std::fmod(phase + step, kTwoPi);
    // The overtone needs its own wrapped phase, because with a ratio such as 2.76 it would jump
    // whenever `phase` wraps.
    overtonePhase = std::fmod(overtonePhase + step * tone.overtoneRatio, kTwoPi);
  }
}

void Add(Samples& samples, const NoiseBurst& burst) {
  const Span span = Cover(samples, burst.start, burst.length);
  LowPass belowHigh(burst.highHz), belowLow(burst.lowHz);
  std::uint32_t state = burst.seed != 0 ? burst.seed : 1;
  for (std::size_t i = span.first; i < span.last; ++i) {
    const float t = static_cast<float>(i - span.first) / static_cast<float>(kSampleRate);
    const float noise = NextNoise(state);
    const float band = belowHigh(noise) - belowLow(noise);
    samples[i] += burst.gain * Envelope(t, burst.length, burst.attack, burst.decay) * band;
  }
}

void FadeEdges(Samples& samples, float fadeInSeconds, float fadeOutSeconds) {
  const std::size_t fadeIn = std::min(ToFrames(fadeInSeconds), samples.size());
  const std::size_t fadeOut = std::min(ToFrames(fadeOutSeconds), samples.size());
  for (std::size_t i = 0; i < fadeIn; ++i) {
    samples[i] *= RaisedCosine(static_cast<float>(i) / static_cast<float>(fadeIn));
  }
  for (std::size_t i = 0; i < fadeOut; ++i) {
    samples[samples.size() - 1 - i] *= RaisedCosine(static_cast<float>(i) / static_cast<float>(fadeOut));
  }
}

void NormalizePeak(Samples& samples, float peak) {
  float loudest = 0;
  for (const float sample : samples) loudest = std::max(loudest, std::fabs(sample));
  // Keeps an empty or silent clip from dividing by zero.
  if (loudest <= 0) return;
  const float scale = peak / loudest;
  for (float& sample : samples) sample *= scale;
}

}  // namespace synth
