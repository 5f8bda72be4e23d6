#include "scenes/SoundFactorySynth.hpp"

#include <algorithm>
#include <cmath>

namespace synth {

namespace {

constexpr double kTwoPi = 6.283185307179586;
// Every tone and burst fades out over its last moments, so one that stops while it is
// still sounding does not click.
constexpr float kTailSeconds = 0.004f;

// Negative times become 0 first, since a negative value has no place in an unsigned count; 0.07 s
// gives 3087 frames.
std::size_t ToFrames(float seconds) {
  return static_cast<std::size_t>(std::lround(std::max(seconds, 0.0f) * static_cast<float>(kSampleRate)));
}

float RaisedCosine(float t) { return 0.5f - 0.5f * std::cos(3.14159265f * std::clamp(t, 0.0f, 1.0f)); }

// The envelope of a tone or burst, one frame at a time: a raised-cosine rise over the
// attack, then an exponential decay (a multiply per frame), and a short fade before the
// end so one that stops while still sounding does not click. Stepping it costs no
// exp() or cos() outside the brief rise and tail, which keeps start-up quick.
class Envelope {
 public:
  Envelope(float length, float attack, float decay)
      : attackFrames_(static_cast<float>(kSampleRate) * std::max(attack, 0.0f)),
        tailFrames_(static_cast<float>(kSampleRate) * kTailSeconds),
        lengthFrames_(static_cast<float>(kSampleRate) * std::max(length, 0.0f)),
        decayPerFrame_(decay > 0 ? std::exp(-1.0f / (decay * static_cast<float>(kSampleRate))) : 1.0f) {}

  float Next() {
    const float frame = static_cast<float>(frame_++);
    float value = fall_;
    if (frame < attackFrames_) {
      value *= RaisedCosine(frame / attackFrames_);
    } else {
      fall_ *= decayPerFrame_;
    }
    const float left = lengthFrames_ - frame;
    if (left < tailFrames_) value *= RaisedCosine(left / tailFrames_);
    return value;
  }

 private:
  float attackFrames_;
  float tailFrames_;
  float lengthFrames_;
  float decayPerFrame_;
  float fall_ = 1;
  std::size_t frame_ = 0;
};

// A sine made by turning a unit vector a little each frame: a few multiplies where a
// sin() call would cost many times more. Its turn per frame is set anew (and its length
// trimmed back to 1) once per block of frames, which is where a glide moves the pitch on:
// steps of under a millisecond, too fine to hear.
class Oscillator {
 public:
  static constexpr std::size_t kBlockFrames = 32;

  void SetStep(double radiansPerFrame) {
    turnCos_ = std::cos(radiansPerFrame);
    turnSin_ = std::sin(radiansPerFrame);
    const double length = std::sqrt(cos_ * cos_ + sin_ * sin_);
    cos_ /= length;
    sin_ /= length;
  }

  // sin of the phase, which starts at 0; then one frame on.
  float Next() {
    const float value = static_cast<float>(sin_);
    const double turnedCos = cos_ * turnCos_ - sin_ * turnSin_;
    sin_ = sin_ * turnCos_ + cos_ * turnSin_;
    cos_ = turnedCos;
    return value;
  }

 private:
  double cos_ = 1, sin_ = 0;
  double turnCos_ = 1, turnSin_ = 0;
};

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
      : blend_(static_cast<float>(1 - std::exp(-kTwoPi * cutoffHz / kSampleRate))) {}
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
  const double lengthFrames = static_cast<double>(tone.length) * kSampleRate;
  // The exponential glide as one ratio per block of frames.
  const double glide =
      tone.fromHz > 0 && tone.toHz > 0 && lengthFrames > 0
          ? std::pow(static_cast<double>(tone.toHz) / tone.fromHz, Oscillator::kBlockFrames / lengthFrames)
          : 1.0;
  // The pitch of each block is the glide's pitch at the block's middle.
  double step = kTwoPi * static_cast<double>(tone.fromHz) / kSampleRate * std::sqrt(glide);
  Oscillator pitch, overtone;
  Envelope envelope(tone.length, tone.attack, tone.decay);
  for (std::size_t i = span.first; i < span.last; ++i) {
    if ((i - span.first) % Oscillator::kBlockFrames == 0) {
      pitch.SetStep(step);
      overtone.SetStep(step * tone.overtoneRatio);
      step *= glide;
    }
    const float level = envelope.Next();
    float value = pitch.Next();
    if (tone.overtoneGain != 0) value += tone.overtoneGain * level * overtone.Next();
    samples[i] += tone.gain * level * value;
  }
}

void Add(Samples& samples, const NoiseBurst& burst) {
  const Span span = Cover(samples, burst.start, burst.length);
  LowPass belowHigh(burst.highHz), belowLow(burst.lowHz);
  std::uint32_t state = burst.seed != 0 ? burst.seed : 1;
  Envelope envelope(burst.length, burst.attack, burst.decay);
  for (std::size_t i = span.first; i < span.last; ++i) {
    const float noise = NextNoise(state);
    const float band = belowHigh(noise) - belowLow(noise);
    samples[i] += burst.gain * envelope.Next() * band;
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
