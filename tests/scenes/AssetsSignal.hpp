#pragma once
// Measurements on sound clips, for the asset tests.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "engine/audio/AudioClip.hpp"

namespace assets_test {

inline float Peak(const engine::AudioClip& clip) {
  float peak = 0;
  for (std::size_t i = 0; i < clip.frameCount(); ++i) peak = std::max(peak, std::fabs(clip.SampleAt(i, 0)));
  return peak;
}

inline float MeanMagnitude(const engine::AudioClip& clip, std::size_t first, std::size_t count) {
  double sum = 0;
  for (std::size_t i = first; i < first + count; ++i) sum += std::fabs(clip.SampleAt(i, 0));
  return count > 0 ? static_cast<float>(sum / static_cast<double>(count)) : 0.0f;
}

// The frames [first, first + count) through a Hann window, so the edges of the stretch
// do not smear the frequencies.
inline std::vector<double> Windowed(const engine::AudioClip& clip, std::size_t first, std::size_t count) {
  const double pi = 3.14159265358979;
  std::vector<double> out(count);
  for (std::size_t i = 0; i < count; ++i) {
    const double window = 0.5 - 0.5 * std::cos(2 * pi * static_cast<double>(i) / static_cast<double>(count));
    out[i] = window * clip.SampleAt(first + i, 0);
  }
  return out;
}

// Power at `hz` in the samples (Goertzel).
inline double PowerAt(const std::vector<double>& samples, int sampleRate, double hz) {
  const double coefficient = 2 * std::cos(2 * 3.14159265358979 * hz / sampleRate);
  double previous = 0, beforePrevious = 0;
  for (const double sample : samples) {
    const double current = sample + coefficient * previous - beforePrevious;
    beforePrevious = previous;
    previous = current;
  }
  return previous * previous + beforePrevious * beforePrevious - coefficient * previous * beforePrevious;
}

// The strongest frequency between 100 Hz and 8 kHz over the given frames, found on a
// grid of steps of about 1%.
inline double DominantHz(const engine::AudioClip& clip, std::size_t first, std::size_t count) {
  const std::vector<double> samples = Windowed(clip, first, count);
  double best = 0, bestHz = 0;
  for (double hz = 100; hz < 8000; hz *= 1.01) {
    const double power = PowerAt(samples, clip.sampleRate(), hz);
    if (power > best) {
      best = power;
      bestHz = hz;
    }
  }
  return bestHz;
}

inline double DominantHz(const engine::AudioClip& clip) { return DominantHz(clip, 0, clip.frameCount()); }

}  // namespace assets_test
