// Banner views: their loads, and what the network does when one comes on screen or
// leaves it (a view that comes on screen with an advertisement not yet seen is paid).

#include <algorithm>
#include <string>

#include "engine/adnet/Network.hpp"
#include "engine/adnet/PaidValues.hpp"

namespace adnet {

namespace {

std::string BannerLine(std::string_view verb, const BannerView& view) {
  std::string line(verb);
  line += ' ';
  line += FormatName(view.format());
  return line;
}

std::string LoadLine(const BannerView& view, std::string_view outcome) {
  std::string line = "load ";
  line += FormatName(view.format());
  line += ' ';
  line += view.adUnitId().empty() ? std::string("(no ad unit)") : view.adUnitId();
  line += ": ";
  line += outcome;
  return line;
}

}  // namespace

void Network::AddBanner(BannerView& view) {
  banners_.push_back(BannerEntry{&view, std::string(FormatName(view.format())) + " - " + view.adUnitId()});
}

void Network::RemoveBanner(const BannerView& view) {
  if (view.visible()) BannerHidden(view);
  banners_.erase(std::remove_if(banners_.begin(), banners_.end(),
                                [&view](const BannerEntry& entry) { return entry.view == &view; }),
                 banners_.end());
}

void Network::LoadBanner(BannerView& view) {
  const bool emptyUnit = view.adUnitId().empty();
  const bool filled = !emptyUnit && RollFill(view.format());
  Queue(view, emptyUnit ? 0 : latency_, [this, view = &view, emptyUnit, filled] {
    if (view->destroyed_) return;
    if (!filled) {
      Journal(LoadLine(*view, emptyUnit ? "the ad unit id is empty" : "no fill"));
      const auto handler = view->OnBannerAdLoadFailed;
      const AdError error = emptyUnit ? AdError{1, "The ad unit id is empty."} : AdError{3, "No fill."};
      if (handler) handler(error);
      return;
    }
    Journal(LoadLine(*view, "filled"));
    const bool wasVisible = view->visible();
    view->loaded_ = true;
    view->paidForLoad_ = false;
    const std::uint64_t id = view->receiverId();
    const auto handler = view->OnBannerAdLoaded;  // it may hide the view, or drop it
    // The view comes on screen once its handler has had its say: a view hidden there
    // was never seen.
    announcing_ = view;
    wasOnScreen_ = wasVisible;
    if (handler) handler();
    announcing_ = nullptr;
    if (!Alive(id) || !view->visible()) return;
    if (wasVisible) {
      // A fresh advertisement in a view already on screen is seen at once.
      view->paidForLoad_ = true;
      Journal(BannerLine("banner refreshed", *view));
      QueueBannerPaid(*view);
    } else {
      BannerShown(*view);
    }
  });
}

void Network::BannerShown(BannerView& view) {
  Journal(BannerLine("banner shown", view));
  if (view.paidForLoad_) return;
  view.paidForLoad_ = true;
  QueueBannerPaid(view);
}

void Network::QueueBannerPaid(BannerView& view) {
  Queue(view, 0, [this, view = &view] {
    if (view->destroyed_) return;
    const AdValue value{PaidValueMicros(view->format()), std::string(kPaidCurrency)};
    Journal(BannerLine("paid", *view) + " " + std::to_string(value.valueMicros) + " " + value.currencyCode);
    const auto handler = view->OnAdPaid;
    if (handler) handler(value);
  });
}

void Network::BannerHidden(const BannerView& view) {
  if (&view == announcing_ && !wasOnScreen_) return;
  Journal(BannerLine("banner hidden", view));
}

}  // namespace adnet
