#pragma once
// Input quoted back in the script driver's messages. A script line may hold anything: a
// word of megabytes, NUL and control bytes, bytes that are no UTF-8. Its message must
// stay one short line that a terminal shows as it is, so what is printable (ASCII, tabs
// and whole UTF-8 characters) comes as it is, every other byte as \xNN, and past a number of
// characters the text stops with "…" and its whole length in bytes. Words as long as any
// the game knows (button names, dump paths, numbers) come back exactly.

#include <cstddef>
#include <string>
#include <string_view>

namespace app {

inline constexpr std::size_t kWordExcerpt = 64;   // a word: longer than any name or path of the game's
inline constexpr std::size_t kLineExcerpt = 200;  // a script line, a file's path, a value of the dump

// "text", "te\x00t", or "the first characters… (16777216 bytes)".
std::string Excerpt(std::string_view text, std::size_t characters = kWordExcerpt);
// The same in single quotes, the length outside them: 'word', 'the first characters…' (N bytes).
std::string QuotedExcerpt(std::string_view word);

}  // namespace app
