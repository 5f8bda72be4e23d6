#include "app/ScriptExcerpt.hpp"

#include <cstdint>
#include <cstdio>
#include <utility>

namespace app {

namespace {

// Code points that move or hide what follows them on a terminal: zero-width and
// direction marks, line and paragraph separators, direction embeddings and isolates,
// the byte-order mark.
bool IsInvisibleFormat(std::uint32_t code) {
  return (code >= 0x200B && code <= 0x200F) || (code >= 0x2028 && code <= 0x202E) ||
         (code >= 0x2066 && code <= 0x2069) || code == 0xFEFF;
}

// How many bytes at the start of `text` make one printable character: a printable ASCII
// byte or a tab (which parts the words of a line), or a UTF-8 sequence in its shortest
// form of a code point that is neither a control, a surrogate nor an invisible format
// mark. 0: the first byte is shown escaped.
std::size_t PrintableLength(std::string_view text) {
  const auto byte = [text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(0);
  if ((lead >= 0x20 && lead < 0x7F) || lead == '\t') return 1;
  std::size_t length = 0;
  std::uint32_t code = 0;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    code = lead & 0x1Fu;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    code = lead & 0x0Fu;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    code = lead & 0x07u;
  } else {
    return 0;
  }
  if (text.size() < length) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(i) & 0xC0u) != 0x80u) return 0;
    code = (code << 6) | (byte(i) & 0x3Fu);
  }
  constexpr std::uint32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
  const bool valid = code >= kSmallest[length] && code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
  // Below U+00A0 in two bytes are the C1 controls.
  return valid && code >= 0xA0 && !IsInvisibleFormat(code) ? length : 0;
}

struct Shown {
  std::string text;
  bool cut = false;
};

// Reads no further than the characters it shows, so a huge text costs no more than a short one.
Shown Show(std::string_view text, std::size_t characters) {
  Shown shown;
  std::size_t count = 0;
  for (std::size_t at = 0; at < text.size(); ++count) {
    if (count == characters) {
      shown.cut = true;
      break;
    }
    const std::size_t printable = PrintableLength(text.substr(at));
    if (printable > 0) {
      shown.text.append(text, at, printable);
      at += printable;
    } else {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\x%02x", static_cast<unsigned char>(text[at]));
      shown.text += escaped;
      ++at;
    }
  }
  return shown;
}

std::string LengthOf(std::string_view text) { return " (" + std::to_string(text.size()) + " bytes)"; }

}  // namespace

std::string Excerpt(std::string_view text, std::size_t characters) {
  Shown shown = Show(text, characters);
  if (shown.cut) shown.text += "…" + LengthOf(text);
  return std::move(shown.text);
}

std::string QuotedExcerpt(std::string_view word) {
  const Shown shown = Show(word, kWordExcerpt);
  if (!shown.cut) return "'" + shown.text + "'";
  return "'" + shown.text + "…'" + LengthOf(word);
}

}  // namespace app
