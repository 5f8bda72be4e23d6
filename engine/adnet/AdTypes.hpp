#pragma once
// The plain records of the ad network: formats, sizes, positions, requests, errors,
// paid values and rewards, and the network's published test ad units.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace adnet {

// What the network serves. A banner view is a Banner or an MRec by its size.
enum class Format { AppOpen, Banner, Interstitial, Rewarded, MRec };
inline constexpr int kFormatCount = 5;
std::string_view FormatName(Format format);  // "AppOpen", "Banner", ...
std::optional<Format> FormatFromName(std::string_view name);

// Sizes in density-independent pixels (dp); a phone screen is about 360 dp wide.
struct AdSize {
  int width = 0;
  int height = 0;
  bool operator==(const AdSize&) const = default;
};
inline constexpr AdSize kBannerSize{320, 50};
inline constexpr AdSize kMediumRectangleSize{300, 250};

enum class AdPosition { Top, Bottom, Center };
enum class ScreenOrientation { Portrait, Landscape };
enum class AppState { Foreground, Background };

// A request for one advertisement: keywords only, built step by step.
class AdRequest {
 public:
  AdRequest& AddKeyword(std::string keyword);

 private:
  std::vector<std::string> keywords_;
};

// Why a load or a show failed. The message is for logs and reads as a sentence.
struct AdError {
  int code = 0;
  std::string message;
};

// A paid event: the value in micro-units of the currency (1,000,000 = one unit).
struct AdValue {
  std::int64_t valueMicros = 0;
  std::string currencyCode;
};

// What a rewarded advertisement gives when its viewer earned it.
struct Reward {
  std::string type;
  double amount = 0;
};

struct AdapterStatus {
  enum class State { NotReady, Ready };
  State state = State::NotReady;
  std::string description;
};

// Per adapter (mediation partner) of the network, by name.
struct InitializationStatus {
  std::map<std::string, AdapterStatus> adapterStatusMap;
};

struct RequestConfiguration {
  bool sameAppKeyEnabled = false;
};

// The network's published test ad units: always served with test advertisements.
namespace TestAdUnits {
inline constexpr std::string_view AppOpen = "twofold-test/app-open";
inline constexpr std::string_view Banner = "twofold-test/banner";
inline constexpr std::string_view Interstitial = "twofold-test/interstitial";
inline constexpr std::string_view Rewarded = "twofold-test/rewarded";
inline constexpr std::string_view MRec = "twofold-test/mrec";
}  // namespace TestAdUnits

}  // namespace adnet
