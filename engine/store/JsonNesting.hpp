#pragma once
// Text from disk may nest arrays and objects as deep as it likes. A JSON tree that deep
// cannot be handled safely: copying, comparing and writing it recurse once per level
// and overflow the stack long before memory runs out. So every reader of such text
// measures the nesting first, without building anything, and turns away text that goes
// deeper than any file of ours could.

#include <string_view>

namespace engine {

// Far deeper than our own files (the saved game nests three levels, the preferences
// file two) and shallow enough for any recursion over the tree.
inline constexpr int kMaxJsonNesting = 32;

// Whether no part of the text sits inside more than maxDepth arrays and objects:
// "[]" nests one level, {"a":[1]} two. One pass over the bytes, no recursion, nothing
// allocated. Brackets inside strings do not count, escaped quotes included. Reading
// stops at a NUL byte, where the JSON parser stops as well. Text that is not JSON gets
// an answer too; the parser refuses it afterwards.
bool JsonNestsWithin(std::string_view text, int maxDepth = kMaxJsonNesting);

}  // namespace engine
