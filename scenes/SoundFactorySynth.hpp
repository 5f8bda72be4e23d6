#pragma once
// Building blocks for the game's sound effects: tones with a pitch glide and an
// envelope, filtered noise bursts, and the finishing touches every effect gets (a fade
// at both ends so nothing clicks, and a fixed peak so the effects sit level together).
// Everything is mono float at kSampleRate.

#include <cstdint>
#include <vector>

namespace synth {

inline constexpr int kSampleRate = 44100;

using Samples = std::vector<float>;

Samples Silence(float seconds);

// A sine that glides exponentially from fromHz to toHz over its length, with one
// overtone at `overtoneRatio` times its pitch that dies away twice as fast. It rises
// over `attack` seconds, then decays with the time constant `decay` (0 holds it), and
// always fades out over its last few milliseconds.
struct Tone {
  float start = 0;
  float length = 0.1f;
  float fromHz = 440;
  float toHz = 440;
  float gain = 1;
  float attack = 0.002f;
  float decay = 0;
  float overtoneRatio = 2;
  float overtoneGain = 0;
};

// White noise through a band-pass between lowHz and highHz, shaped like a Tone.
struct NoiseBurst {
  float start = 0;
  float length = 0.1f;
  float lowHz = 200;
  float highHz = 4000;
  float gain = 1;
  float attack = 0.001f;
  float decay = 0.02f;
  std::uint32_t seed = 1;
};

void Add(Samples& samples, const Tone& tone);
void Add(Samples& samples, const NoiseBurst& burst);

// Raised-cosine fades over the first and last moments of the clip.
void FadeEdges(Samples& samples, float fadeInSeconds, float fadeOutSeconds);
// Scales the clip so its loudest sample is exactly `peak` (a silent clip stays silent).
void NormalizePeak(Samples& samples, float peak);

}  // namespace synth
