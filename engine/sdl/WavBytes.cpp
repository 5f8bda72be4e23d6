/*
 * Turns a clip into a 44-byte header followed by its interleaved samples in one buffer. The sizes
 * are worked out first, because the header states them ahead of the data. Numbers go out through a
 * writer that shifts them low byte first, so the host's byte order does not matter.
 */
#include "engine/sdl/WavBytes.hpp"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace engine {

namespace {

constexpr std::uint32_t kHeaderBytes = 44;
constexpr std::uint16_t kPcm = 1;
constexpr std::uint16_t kBitsPerSample = 16;

class LittleEndianWriter {
 public:
  explicit LittleEndianWriter(std::vector<std::uint8_t>& out) : out_(out) {}
  void Tag(std::string_view fourCharacters) {
    for (const char c : fourCharacters) out_.push_back(static_cast<std::uint8_t>(c));
  }
  void U16(std::uint32_t value) {
    for (int i = 0; i < 2; ++i) out_.push_back(static_cast<std::uint8_t>((value >> (8 * i)) & 0xFFu));
  }
  void U32(std::uint32_t value) {
    for (int i = 0; i < 4; ++i) out_.push_back(static_cast<std::uint8_t>((value >> (8 * i)) & 0xFFu));
  }

 private:
  std::vector<std::uint8_t>& out_;
};

std::int16_t ToInt16(float sample) {
  const float clamped = std::clamp(sample, -1.0f, 1.0f);
  // Scaling by 32767 keeps both ends symmetric: -1 gives -32767, and 0.5 gives 16383.5, rounded to
  // 16384.
  return static_cast<std::int16_t>(std::lround(clamped * 32767.0f));
}

}  // namespace

std::vector<std::uint8_t> WavBytesOf(const AudioClip& clip) {
  const int channels = clip.channels() == 2 ? 2 : 1;
  const auto sampleCount =
      static_cast<std::uint32_t>(clip.frameCount()) * static_cast<std::uint32_t>(channels);
  const std::uint32_t dataBytes = sampleCount * 2;
  // Bytes per frame, 4 for stereo; at a rate of 44100 that makes 176400 bytes per second in the
  // header.
  const std::uint32_t blockAlign = static_cast<std::uint32_t>(channels) * 2;
  const auto rate = static_cast<std::uint32_t>(std::max(clip.sampleRate(), 1));
  std::vector<std::uint8_t> bytes;
  bytes.reserve(kHeaderBytes + dataBytes);
  LittleEndianWriter w(bytes);
  w.Tag("RIFF");
  // This size leaves out the tag and itself, 8 bytes: 100 mono frames make 200 data bytes and 236
  // here.
  w.U32(kHeaderBytes - 8 + dataBytes);
  w.Tag("WAVE");
  w.Tag("fmt ");
  w.U32(16);
  w.U16(kPcm);
  w.U16(static_cast<std::uint32_t>(channels));
  w.U32(rate);
  w.U32(rate * blockAlign);
  w.U16(blockAlign);
  w.U16(kBitsPerSample);
  w.Tag("data");
  w.U32(dataBytes);
  for (std::size_t frame = 0; frame < clip.frameCount(); ++frame) {
    for (int channel = 0; channel < channels; ++channel) {
      const std::int16_t sample = clip.format() == SampleFormat::Int16
                                      ? clip.int16Samples()[frame * static_cast<std::size_t>(channels) +
                                                            static_cast<std::size_t>(channel)]
                                      : ToInt16(clip.SampleAt(frame, channel));
      // The cast keeps the bit pattern: -2 becomes 0xFFFE, stored as FE FF.
      w.U16(static_cast<std::uint16_t>(sample));
    }
  }
  return bytes;
}

}  // namespace engine
