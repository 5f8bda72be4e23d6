#pragma once
// What the test network pays for one advertisement seen, per format: fixed values of
// the size a real network pays for a thousand, so that the sums a game adds up read
// plainly in logs and tests.

#include <cstdint>
#include <string_view>

#include "engine/adnet/AdTypes.hpp"

namespace adnet {

inline constexpr std::string_view kPaidCurrency = "USD";

constexpr std::int64_t PaidValueMicros(Format format) {
  switch (format) {
    case Format::AppOpen: return 1'000'000;
    case Format::Banner: return 50'000;
    case Format::Interstitial: return 1'500'000;
    case Format::Rewarded: return 2'500'000;
    case Format::MRec: return 200'000;
  }
  return 0;
}

}  // namespace adnet
