/*
 * Checks which page a rating opens and what SocialUtil remembers about the rate dialog. The flags
 * and the dialog count live in Prefs, so they start afresh with each HeadlessHost. The addresses
 * and the desktop switch in WebPages are shared by the whole process and outlive a host, so a test
 * that changes one must put it back.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/headless/HeadlessHost.hpp"
#include "engine/store/Prefs.hpp"
#include "services/SocialUtil.hpp"
#include "services/WebPages.hpp"

namespace {

using engine::Prefs;

// Points the store page elsewhere for one test and puts the app's address back after.
class StorePageUrlOverride {
 public:
  // The initializer copies the current address before the body replaces it; the destructor depends
  // on that order.
  explicit StorePageUrlOverride(std::string url) : saved_(WebPages::storePage) {
    WebPages::storePage = std::move(url);
  }
  ~StorePageUrlOverride() { WebPages::storePage = saved_; }
  // A copy would restore the address a second time when it died, perhaps over a later override.
  StorePageUrlOverride(const StorePageUrlOverride&) = delete;
  StorePageUrlOverride& operator=(const StorePageUrlOverride&) = delete;

 private:
  std::string saved_;
};

TEST(SocialUtilTest, RateOpensTheStorePageAndRemembersTheRating) {
  engine::HeadlessHost host;
  EXPECT_FALSE(SocialUtil::IsRated());

  SocialUtil::Rate();

  // Comparing the whole list also catches a page opened twice.
  EXPECT_EQ(host.openedUrls(), std::vector<std::string>{WebPages::storePage});
  EXPECT_EQ(Prefs::GetInt("SocialUtil_KeyRated"), 1);
  EXPECT_TRUE(SocialUtil::IsRated());
}

TEST(SocialUtilTest, RateUsesTheConfiguredAddressAndStoresTheFlagEvenIfThePageCannotOpen) {
  struct Case {
    const char* address;
    bool opens;
  };
  const Case cases[] = {{"https://twofold.example/store", true}, {"not a web address", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.address);
    engine::HeadlessHost host;
    // This must come before Rate, which uses the address set at the moment of the call.
    StorePageUrlOverride page(c.address);
    SocialUtil::Rate();
    const std::vector<std::string> expected =
        c.opens ? std::vector<std::string>{c.address} : std::vector<std::string>{};
    EXPECT_EQ(host.openedUrls(), expected);
    // The flag does not depend on the page: the second row opens nothing and still counts as
    // rated.
    EXPECT_TRUE(SocialUtil::IsRated());
  }
}

// A desktop has no store: there rating opens the project's page, which is a setting too.
TEST(SocialUtilTest, OnTheDesktopRatingOpensTheProjectPage) {
  struct Case {
    bool onProjectPage;
    const std::string& expected;
  };
  const Case cases[] = {{false, WebPages::storePage}, {true, WebPages::projectPage}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.onProjectPage ? "desktop" : "phone");
    engine::HeadlessHost host;
    WebPages::rateOnProjectPage = c.onProjectPage;
    SocialUtil::Rate();
    // Put back before the check, so that later tests get the store page again.
    WebPages::rateOnProjectPage = false;
    EXPECT_EQ(host.openedUrls(), std::vector<std::string>{c.expected});
  }
  EXPECT_EQ(WebPages::projectPage, "https://github.com/twofold/twofold");
}

TEST(SocialUtilTest, RatedAndNeverRateHoldOnlyForAStoredOne) {
  struct Case {
    std::optional<std::int32_t> stored;
    bool holds;
  };
  // Only exactly 1 holds. This is stricter than theme ownership, where 2 counts as well.
  const Case cases[] = {{std::nullopt, false}, {0, false}, {1, true}, {2, false}, {-1, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored ? std::to_string(*c.stored) : std::string("absent"));
    engine::HeadlessHost host;
    if (c.stored) {
      Prefs::SetInt("SocialUtil_KeyRated", *c.stored);
      Prefs::SetInt("SocialUtil_KeyNeverRate", *c.stored);
    }
    EXPECT_EQ(SocialUtil::IsRated(), c.holds);
    EXPECT_EQ(SocialUtil::IsNeverRate(), c.holds);
  }
}

TEST(SocialUtilTest, NeverRateIsRemembered) {
  engine::HeadlessHost host;
  SocialUtil::NeverRate();
  EXPECT_EQ(Prefs::GetInt("SocialUtil_KeyNeverRate"), 1);
  EXPECT_TRUE(SocialUtil::IsNeverRate());
  EXPECT_FALSE(SocialUtil::IsRated());
}

TEST(SocialUtilTest, TheNeverButtonShowsOnEveryThirdOpeningOfTheRateDialog) {
  engine::HeadlessHost host;
  EXPECT_EQ(SocialUtil::GetRateDialogDisplayNum(), 0);
  // The button shows when the count is a multiple of three, here 3 and 6. The count is raised
  // before the button is asked about, so the third opening already sees 3; the seventh proves that
  // the button hides again.
  const bool neverButtonOnOpening[] = {false, false, true, false, false, true, false};
  int opening = 0;
  for (bool expected : neverButtonOnOpening) {
    ++opening;
    SocialUtil::IncreaseRateDialogDisplayNum();
    EXPECT_EQ(SocialUtil::GetRateDialogDisplayNum(), opening);
    EXPECT_EQ(SocialUtil::ShouldDisplayNeverRateBtn(), expected) << "opening " << opening;
  }
  EXPECT_EQ(Prefs::GetInt("SocialUtil_KeyRateDialogDisplayNum"), opening);
}

}  // namespace
