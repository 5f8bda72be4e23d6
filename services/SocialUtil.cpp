/*
 * Keeps the rate dialog's two flags and its showing count in the preference store, with no copy in
 * memory, so each query reads the stored value afresh.
 */
#include "services/SocialUtil.hpp"

#include "engine/core/Application.hpp"
#include "engine/store/Prefs.hpp"
#include "services/MathUtil.hpp"
#include "services/WebPages.hpp"

using engine::Prefs;

void SocialUtil::Rate() {
  engine::Application::OpenURL(WebPages::RatePage());
  Prefs::SetInt(KeyRated, 1);
}

// Only exactly 1 counts: any other stored number means the player never did it.
bool SocialUtil::IsRated() { return Prefs::GetInt(KeyRated, 0) == 1; }

void SocialUtil::NeverRate() { Prefs::SetInt(KeyNeverRate, 1); }
bool SocialUtil::IsNeverRate() { return Prefs::GetInt(KeyNeverRate, 0) == 1; }

int SocialUtil::GetRateDialogDisplayNum() { return Prefs::GetInt(KeyRateDialogDisplayNum, 0); }
void SocialUtil::IncreaseRateDialogDisplayNum() {
  Prefs::SetInt(KeyRateDialogDisplayNum, MathUtil::SaturatingAdd(GetRateDialogDisplayNum(), 1));
}
// Counts 0, 3 and 6 offer the button, 1 and 2 do not; the answer changes once the count is
// increased.
bool SocialUtil::ShouldDisplayNeverRateBtn() { return GetRateDialogDisplayNum() % 3 == 0; }
