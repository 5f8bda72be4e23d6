#pragma once
// How loudly the advertising code tells that a load or a show went wrong. A load the
// network has nothing for ("No fill.") is its ordinary answer wherever no advertiser
// bids, as on the desktop and the page, which serve rewarded advertisements only, and
// in every headless run: that line is written at info level, with its usual text. Every
// other failure (a show that fails, an empty ad unit, any other error of a load) keeps
// its level and so reaches standard error.

#include <string_view>

#include "engine/adnet/AdTypes.hpp"

namespace Ads {

// The network's error message for a load it could not fill.
inline constexpr std::string_view kNoFillMessage = "No fill.";

bool IsNoFill(std::string_view errorMessage);

// A direct ad script's line for a failed load: info for a no-fill, an error otherwise.
void LogLoadFailure(const adnet::AdError& error, std::string_view line);

// The controller's line for an error of the provider: info for a no-fill, a warning
// otherwise.
void LogProviderError(std::string_view errorMessage, std::string_view line);

}  // namespace Ads
