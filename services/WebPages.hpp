#pragma once
// The web pages the game links to: where rating goes and its privacy policy. They are
// settings of the app, not code: the defaults below are replaced at start by the
// environment variables TWOFOLD_STORE_PAGE, TWOFOLD_PROJECT_PAGE and
// TWOFOLD_PRIVACY_PAGE when those are set, so a build for another store, or a test
// page, needs no change. Whatever they hold, only an absolute https address is ever
// opened.
//
// Rating a phone game is done on its store page. A desktop has no store to rate in:
// there the rate buttons open the project's page instead, which the desktop program
// chooses at start (rateOnProjectPage).

#include <string>

struct WebPages {
  static inline std::string storePage = "https://play.google.com/store/apps/details?id=game.twofold";
  static inline std::string projectPage = "https://github.com/twofold/twofold";
  static inline std::string privacyPolicy = "https://twofold.game/privacy";
  static inline bool rateOnProjectPage = false;

  // The page the rate dialog's RATE and the boosters panel's Rate us open.
  static const std::string& RatePage() { return rateOnProjectPage ? projectPage : storePage; }

  // Takes the pages from the environment where it names them; a value that is not an
  // absolute https address is refused with a warning and the default stays.
  static void ReadEnvironment();
};
