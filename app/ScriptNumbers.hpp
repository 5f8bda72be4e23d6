#pragma once
// Numbers as a script spells them. Scripts are typed by hand or pasted into bug
// reports, so only plain decimal forms are accepted: no hex, no "inf" or "nan", no
// leading '+', nothing after the digits.

#include <cstdint>
#include <optional>
#include <string_view>

namespace app {

std::optional<std::int64_t> ParseScriptInteger(std::string_view text);
std::optional<std::uint64_t> ParseScriptUnsigned(std::string_view text);
// Decimal with an optional fraction and exponent; always finite.
std::optional<double> ParseScriptReal(std::string_view text);

}  // namespace app
