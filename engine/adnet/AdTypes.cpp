/*
 * Converts ad formats to names and back through one table, and collects request keywords. The enum
 * value is the table index, so both must keep the same order.
 */
#include "engine/adnet/AdTypes.hpp"

#include <array>

namespace adnet {

namespace {

constexpr std::array<std::string_view, kFormatCount> kFormatNames{"AppOpen", "Banner", "Interstitial",
                                                                  "Rewarded", "MRec"};

}  // namespace

std::string_view FormatName(Format format) {
  // A negative value wraps to a huge index and so also reads as "Unknown".
  const auto index = static_cast<std::size_t>(format);
  return index < kFormatNames.size() ? kFormatNames[index] : std::string_view("Unknown");
}

std::optional<Format> FormatFromName(std::string_view name) {
  for (std::size_t i = 0; i < kFormatNames.size(); ++i) {
    if (kFormatNames[i] == name) return static_cast<Format>(i);
  }
  return std::nullopt;
}

// Returns the request itself so calls can be chained.
AdRequest& AdRequest::AddKeyword(std::string keyword) {
  keywords_.push_back(std::move(keyword));
  return *this;
}

}  // namespace adnet
