/*
 * Holds the app-wide switches in one static AppState and guards the way to the platform's browser.
 * OpenURL checks the address, then needs an opener, and returns true once that has been called,
 * without learning whether a page opened. Quit only raises a flag, which stays up until
 * ClearQuitRequest lowers it.
 */
#include "engine/core/Application.hpp"

#include <cctype>

#include "engine/core/Log.hpp"

namespace engine {

namespace {

struct AppState {
  Application::UrlOpener opener = nullptr;
  void* user = nullptr;
  bool quit = false;
  bool backLeavesFromHome = false;
};

AppState& State() {
  static AppState state;
  return state;
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    // Only the text is lowered, so the prefix must be passed in lower case. The cast matters
    // because tolower is undefined for negative char values other than EOF.
    if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  }
  return true;
}

// Characters an address may carry without being percent-encoded.
bool IsAddressChar(char c) {
  if (std::isalnum(static_cast<unsigned char>(c))) return true;
  constexpr std::string_view kAllowed = "-._~:/?#[]@!$&'()*+,;=%";
  return kAllowed.find(c) != std::string_view::npos;
}

bool IsHostChar(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '.' || c == ':' || c == '[' ||
         c == ']';
}

}  // namespace

bool Application::IsOpenableWebAddress(std::string_view url) {
  // Plain http would let anyone on the way change the page the player lands on.
  constexpr std::string_view kScheme = "https://";
  if (!StartsWithNoCase(url, kScheme)) return false;
  const std::size_t schemeLength = kScheme.size();
  for (char c : url) {
    if (!IsAddressChar(c)) return false;
  }
  const std::string_view rest = url.substr(schemeLength);
  // A rest of "host/a?b" is cut at index 4, leaving "host". With no delimiter the result is npos,
  // and substr takes everything.
  const std::size_t hostEnd = rest.find_first_of("/?#");
  const std::string_view host = rest.substr(0, hostEnd);
  if (host.empty()) return false;
  for (char c : host) {
    // '@' passes the check on the whole address but not this one, so a user name in front of the
    // host is refused.
    if (!IsHostChar(c)) return false;
  }
  return true;
}

bool Application::OpenURL(std::string_view url) {
  if (!IsOpenableWebAddress(url)) {
    Log::Warning("Refused to open a web address that is not an absolute https address");
    return false;
  }
  AppState& state = State();
  if (state.opener == nullptr) {
    Log::Info("No browser available to open " + std::string(url));
    return false;
  }
  state.opener(std::string(url), state.user);
  return true;
}

void Application::SetUrlOpener(UrlOpener opener, void* user) {
  State().opener = opener;
  State().user = user;
}

void Application::Quit() { State().quit = true; }
bool Application::quitRequested() { return State().quit; }
void Application::ClearQuitRequest() { State().quit = false; }

void Application::SetBackKeyLeavesFromHome(bool leaves) { State().backLeavesFromHome = leaves; }

bool Application::backKeyLeavesFromHome() { return State().backLeavesFromHome; }

}  // namespace engine
