#pragma once
// The rate-us bookkeeping: whether the player rated the game or asked never to be
// asked again, and how often the rate dialog has been shown.

#include <string>
#include <string_view>

class SocialUtil {
 public:
  SocialUtil() = delete;

  static constexpr std::string_view KeyRated = "SocialUtil_KeyRated";
  static constexpr std::string_view KeyNeverRate = "SocialUtil_KeyNeverRate";
  static constexpr std::string_view KeyRateDialogDisplayNum = "SocialUtil_KeyRateDialogDisplayNum";

  // Opens the store page and remembers the rating, whether or not the page opened:
  // the platform does not tell us.
  static void Rate();
  static bool IsRated();
  static void NeverRate();
  static bool IsNeverRate();
  static int GetRateDialogDisplayNum();
  static void IncreaseRateDialogDisplayNum();
  // The "never" button is offered on every third showing only, so it is not the easy way out.
  static bool ShouldDisplayNeverRateBtn();
};
