#pragma once
// JSON text to a tree in one pass, for text that may come from disk: nlohmann's own
// parser finds each member of an object by looking through those before it, so a tree
// of an object of n members costs n * n / 2 steps, seconds for a hundred thousand.
// Here the members of each object are gathered first and their names compared once,
// by sorting, when the object closes.

#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>

namespace app {

// The tree, or nullopt when the text is not JSON. As with nlohmann's parser, a member
// named twice keeps the place of the first and the value of the last, and the text
// ends at a NUL byte. Measure the nesting first (engine::JsonNestsWithin): the tree
// is freed by recursion. Never throws for any text.
std::optional<nlohmann::ordered_json> ParseJsonInOnePass(std::string_view text);

}  // namespace app
