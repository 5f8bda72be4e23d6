/*
 * Lets environment variables replace the built-in page addresses, each checked separately, so one
 * rejected value leaves the others unaffected.
 */
#include "services/WebPages.hpp"

#include <cstdlib>

#include "engine/core/Application.hpp"
#include "engine/core/Log.hpp"

namespace {

void ReadSetting(const char* variable, std::string& page) {
  const char* value = std::getenv(variable);
  // An unset or empty variable keeps the current page without a warning.
  if (value == nullptr || *value == '\0') return;
  if (!engine::Application::IsOpenableWebAddress(value)) {
    engine::Log::Warning(std::string(variable) + " is not an absolute https address; the game keeps " + page);
    return;
  }
  page = value;
}

}  // namespace

void WebPages::ReadEnvironment() {
  ReadSetting("TWOFOLD_STORE_PAGE", storePage);
  ReadSetting("TWOFOLD_PROJECT_PAGE", projectPage);
  ReadSetting("TWOFOLD_PRIVACY_PAGE", privacyPolicy);
}
