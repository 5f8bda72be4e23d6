#pragma once
// The web pages the game links to: its store page (rating) and its privacy policy.
// They are settings of the app, not code: the defaults below are replaced at start by
// the environment variables TWOFOLD_STORE_PAGE and TWOFOLD_PRIVACY_PAGE when those are
// set, so a build for another store, or a test page, needs no change. Whatever they
// hold, only an absolute https address is ever opened.

#include <string>

struct WebPages {
  static inline std::string storePage = "https://play.google.com/store/apps/details?id=game.twofold";
  static inline std::string privacyPolicy = "https://twofold.game/privacy";

  // Takes the pages from the environment where it names them; a value that is not an
  // absolute https address is refused with a warning and the default stays.
  static void ReadEnvironment();
};
