/*
 * Maps layer names to their positions in one process-wide table. Set replaces the names and raises
 * a generation number; a SortingLayerRef compares that number with its stored one and repeats the
 * string search only when they differ.
 */
#include "engine/render/SortingLayers.hpp"

#include <algorithm>

#include "engine/core/Log.hpp"

namespace engine {

namespace {

struct LayerTable {
  std::vector<std::string> names{"Default"};
  std::vector<std::string> reportedUnknown;
  std::uint32_t generation = 1;
};

LayerTable& Table() {
  static LayerTable table;
  return table;
}

template <class Names>
void Replace(const Names& names) {
  LayerTable& table = Table();
  table.names.assign(names.begin(), names.end());
  // A new list starts the reporting afresh, so a name that is still unknown is logged once more.
  table.reportedUnknown.clear();
  ++table.generation;
}

void ReportUnknownOnce(std::string_view name) {
  std::vector<std::string>& reported = Table().reportedUnknown;
  if (std::find(reported.begin(), reported.end(), name) != reported.end()) return;
  reported.emplace_back(name);
  Log::Warning("Unknown sorting layer '" + std::string(name) + "'; drawing it as 'Default'");
}

}  // namespace

void SortingLayers::Set(std::initializer_list<std::string_view> names) { Replace(names); }
void SortingLayers::Set(const std::vector<std::string>& names) { Replace(names); }
const std::vector<std::string>& SortingLayers::names() { return Table().names; }
std::uint32_t SortingLayers::generation() { return Table().generation; }

int SortingLayers::IndexOf(std::string_view name) {
  const std::vector<std::string>& names = Table().names;
  const auto it = std::find(names.begin(), names.end(), name);
  // With duplicate names the first one's index is returned.
  if (it != names.end()) return static_cast<int>(it - names.begin());
  ReportUnknownOnce(name);
  // Also the result for an empty list, so it is not always a valid subscript into names().
  return 0;
}

void SortingLayerRef::Set(std::string_view name) {
  if (name == name_) return;
  name_ = name;
  // The table counts from 1, so 0 differs from it and the next index() searches for the new name.
  generation_ = 0;
}

int SortingLayerRef::index() const {
  const std::uint32_t current = SortingLayers::generation();
  if (generation_ != current) {
    index_ = SortingLayers::IndexOf(name_);
    generation_ = current;
  }
  return index_;
}

}  // namespace engine
