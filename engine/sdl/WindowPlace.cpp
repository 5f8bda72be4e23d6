/*
 * Turns the remembered JSON text and the list of displays into the place the window opens at, and
 * a place back into text. ParseStored gives a record only when all four numbers fit an int.
 * DisplayHolding then looks for a display where the window can be grabbed, and SizeFits judges the
 * size against that display, or against the first one when there is none. Text or a size that
 * fails ends in the default on the first display, windowed.
 */
#include "engine/sdl/WindowPlace.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>

namespace engine {

namespace {

using Limits = WindowPlaceLimits;

// A whole number that fits an int, or nothing: JSON numbers may be fractions, huge,
// negative zero or text.
std::optional<int> WholeMember(const nlohmann::json& object, const char* name) {
  const auto found = object.find(name);
  if (found == object.end() || !found->is_number_integer()) return std::nullopt;
  // An unsigned value past the 64-bit signed range is capped, not wrapped: 18446744073709551615
  // would otherwise turn into -1 and pass the range check below.
  const std::int64_t value = found->is_number_unsigned()
                                 ? static_cast<std::int64_t>(std::min<std::uint64_t>(
                                       found->get<std::uint64_t>(), std::numeric_limits<std::int64_t>::max()))
                                 : found->get<std::int64_t>();
  if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) return std::nullopt;
  return static_cast<int>(value);
}

struct StoredPlace {
  ScreenRect rect;
  bool fullscreen = false;
};

std::optional<StoredPlace> ParseStored(const std::string& text) {
  // With exceptions off, broken text gives a discarded value, which is not an object and so fails
  // the next check.
  const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
  if (!json.is_object()) return std::nullopt;
  const std::optional<int> x = WholeMember(json, "x"), y = WholeMember(json, "y");
  const std::optional<int> w = WholeMember(json, "width"), h = WholeMember(json, "height");
  if (!x || !y || !w || !h) return std::nullopt;
  StoredPlace place{{*x, *y, *w, *h}, false};
  const auto fullscreen = json.find("fullscreen");
  // A missing or non-boolean flag means windowed; it does not cost the record its size and place.
  if (fullscreen != json.end() && fullscreen->is_boolean()) place.fullscreen = fullscreen->get<bool>();
  return place;
}

// The overlap of two rectangles along one axis, computed in 64 bits: stored numbers
// may sit at the ends of the int range.
std::int64_t Overlap(std::int64_t start, std::int64_t length, std::int64_t otherStart,
                     std::int64_t otherLength) {
  // Negative when the two stretches lie apart, by the width of the gap.
  return std::min(start + length, otherStart + otherLength) - std::max(start, otherStart);
}

bool CanTakeHold(const ScreenRect& window, const ScreenRect& usable) {
  const std::int64_t across = Overlap(window.x, window.w, usable.x, usable.w);
  const std::int64_t down = Overlap(window.y, window.h, usable.y, usable.h);
  // On a usable area spanning 0 to 1920, a 540 wide window at x 1856 shows 64 units and passes; at
  // 1857 it shows 63 and fails.
  return across >= std::min(Limits::kGrab, window.w) && down >= std::min(Limits::kGrab, window.h);
}

bool SizeFits(const ScreenRect& window, const ScreenRect& usable) {
  return window.w >= Limits::kMinimumWidth && window.h >= Limits::kMinimumHeight && window.w <= usable.w &&
         window.h <= usable.h;
}

ScreenRect CentredOn(const ScreenRect& usable, int width, int height) {
  return {usable.x + (usable.w - width) / 2, usable.y + (usable.h - height) / 2, width, height};
}

// The display showing most of the window among those it can be taken hold of on.
const DisplaySpace* DisplayHolding(const ScreenRect& window, const std::vector<DisplaySpace>& displays) {
  const DisplaySpace* best = nullptr;
  std::int64_t bestArea = 0;
  for (const DisplaySpace& display : displays) {
    // Must come before the area: a display missed on both axes has two negative overlaps, whose
    // product would be positive.
    if (!CanTakeHold(window, display.usable)) continue;
    const std::int64_t area = Overlap(window.x, window.w, display.usable.x, display.usable.w) *
                              Overlap(window.y, window.h, display.usable.y, display.usable.h);
    // Strictly greater, so the earlier display in the list wins a tie.
    if (best == nullptr || area > bestArea) {
      best = &display;
      bestArea = area;
    }
  }
  return best;
}

}  // namespace

ScreenRect DefaultWindowRect(const DisplaySpace& display) {
  const ScreenRect& usable = display.usable;
  float height = static_cast<float>(usable.h) * Limits::kHeightShare;
  // An unknown density leaves the height uncapped. A usable height of 2160 gives 1836, which 96
  // dpi cuts to 1056, making the width 594.
  if (display.dpi > 0 && std::isfinite(display.dpi))
    height = std::min(height, display.dpi * Limits::kTallestInches);
  float width = height * 9.0f / 16.0f;
  // A display narrower than the game's shape (one turned on its side, say) fits the width.
  const float widest = static_cast<float>(usable.w) * Limits::kHeightShare;
  // Both sides shrink together to keep the shape: 1000 × 2000 usable first gives about 1700 high
  // and 956 wide, then about 1511 and 850.
  if (width > widest) {
    height = height * widest / width;
    width = widest;
  }
  // The upper bound is kept at 1 or more because std::clamp needs its bounds in order, even for an
  // empty usable area.
  const int w = std::clamp(static_cast<int>(width), 1, std::max(1, usable.w));
  const int h = std::clamp(static_cast<int>(height), 1, std::max(1, usable.h));
  return CentredOn(usable, w, h);
}

WindowPlace ChooseWindowPlace(const std::optional<std::string>& stored,
                              const std::vector<DisplaySpace>& displays) {
  if (displays.empty()) return {{0, 0, 540, 960}, false};
  const std::optional<StoredPlace> place = stored ? ParseStored(*stored) : std::nullopt;
  if (!place) return {DefaultWindowRect(displays.front()), false};
  if (const DisplaySpace* display = DisplayHolding(place->rect, displays)) {
    if (SizeFits(place->rect, display->usable)) return {place->rect, place->fullscreen};
    // The default goes on the first display, not the one that held the window, and the fullscreen
    // flag is dropped too.
    return {DefaultWindowRect(displays.front()), false};
  }
  const ScreenRect& first = displays.front().usable;
  if (!SizeFits(place->rect, first)) return {DefaultWindowRect(displays.front()), false};
  return {CentredOn(first, place->rect.w, place->rect.h), place->fullscreen};
}

std::string WindowPlaceText(const WindowPlace& place) {
  // The ordered type keeps members in the order they are set here; the plain one would sort them
  // by name.
  nlohmann::ordered_json json;
  json["x"] = place.rect.x;
  json["y"] = place.rect.y;
  json["width"] = place.rect.w;
  json["height"] = place.rect.h;
  json["fullscreen"] = place.fullscreen;
  return json.dump(2) + "\n";
}

}  // namespace engine
