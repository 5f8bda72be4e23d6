#include "app/WindowAds.hpp"

#include <iterator>

#include "engine/adnet/Network.hpp"

namespace app {

namespace {

// How long the test network takes to answer a request in the window: long enough to
// be seen as a network, short enough not to keep a player waiting.
constexpr double kAdLatency = 0.5;

constexpr adnet::Format kFormats[] = {adnet::Format::AppOpen, adnet::Format::Banner,
                                      adnet::Format::Interstitial, adnet::Format::Rewarded,
                                      adnet::Format::MRec};
static_assert(std::size(kFormats) == adnet::kFormatCount);

}  // namespace

std::optional<AdsServed> AdsServedNamed(std::string_view name) {
  if (name == "none") return AdsServed::None;
  if (name == "rewarded") return AdsServed::Rewarded;
  if (name == "all") return AdsServed::All;
  return std::nullopt;
}

double WindowFillRate(AdsServed served, adnet::Format format) {
  switch (served) {
    case AdsServed::None: return 0;
    case AdsServed::Rewarded: return format == adnet::Format::Rewarded ? 1 : 0;
    case AdsServed::All: return 1;
  }
  return 0;
}

void ServeWindowAds(adnet::Network& network, AdsServed served) {
  for (const adnet::Format format : kFormats) network.SetFill(format, WindowFillRate(served, format));
  network.SetLatency(kAdLatency);
}

}  // namespace app
