#pragma once
// Which advertisements the window and the page serve. Neither the desktop nor a browser
// has an ad network, so the stand-in network fills by default only what a player asks
// for: rewarded advertisements (the labelled test card with its countdown, which pays).
// App-open, interstitial and banner placeholders would only stand in the way of play;
// `all` serves every format, to check the advertising layer in the window. Headless runs
// start with nothing filled whatever this says (HeadlessHost).

#include <optional>
#include <string_view>

#include "engine/adnet/AdTypes.hpp"

namespace adnet {
class Network;
}

namespace app {

enum class AdsServed { None, Rewarded, All };

// "none", "rewarded" or "all", spelled exactly so; nothing for another word.
std::optional<AdsServed> AdsServedNamed(std::string_view name);

// The share of the network's requests for `format` that fill when the window serves
// `served`: every one or none.
double WindowFillRate(AdsServed served, adnet::Format format);

// Sets the network up as the window serves: each format's fill, and a load's latency.
void ServeWindowAds(adnet::Network& network, AdsServed served);

}  // namespace app
