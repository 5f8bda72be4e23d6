#include "app/JsonInOnePass.hpp"

#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace app {

namespace {

using Json = nlohmann::ordered_json;
using Member = std::pair<std::string, Json>;

// An object's members in the order written, a name found again keeping its first place
// and taking the later value.
Json ObjectOf(std::vector<Member>& members) {
  std::vector<std::size_t> byName(members.size());
  for (std::size_t i = 0; i < byName.size(); ++i) byName[i] = i;
  std::sort(byName.begin(), byName.end(), [&members](std::size_t a, std::size_t b) {
    return members[a].first != members[b].first ? members[a].first < members[b].first : a < b;
  });
  std::vector<bool> replaced(members.size(), false);
  for (std::size_t i = 1; i < byName.size(); ++i) {
    const std::size_t first = byName[i - 1], later = byName[i];
    if (members[first].first != members[later].first) continue;
    members[later].second.swap(members[first].second);
    replaced[later] = true;
    byName[i] = first;  // the run of one name keeps pointing at its first place
  }
  Json object = Json::object();
  Json::object_t& kept = object.get_ref<Json::object_t&>();
  kept.reserve(members.size());
  for (std::size_t i = 0; i < members.size(); ++i) {
    if (!replaced[i]) kept.emplace_back(std::move(members[i].first), std::move(members[i].second));
  }
  return object;
}

// nlohmann's SAX interface: one call per value, key and bracket.
class TreeBuilder {
 public:
  bool null() { return Put(nullptr); }
  bool boolean(bool value) { return Put(value); }
  bool number_integer(Json::number_integer_t value) { return Put(value); }
  bool number_unsigned(Json::number_unsigned_t value) { return Put(value); }
  bool number_float(Json::number_float_t value, const Json::string_t&) { return Put(value); }
  bool string(Json::string_t& value) { return Put(std::move(value)); }
  bool binary(Json::binary_t& value) { return Put(Json::binary(std::move(value))); }
  bool start_object(std::size_t) { return Open(true); }
  bool start_array(std::size_t) { return Open(false); }
  bool key(Json::string_t& name) {
    open_.back().members.emplace_back(std::move(name), nullptr);
    return true;
  }
  bool end_object() {
    Json object = ObjectOf(open_.back().members);
    open_.pop_back();
    return Put(std::move(object));
  }
  bool end_array() {
    Json array = std::move(open_.back().array);
    open_.pop_back();
    return Put(std::move(array));
  }
  bool parse_error(std::size_t, const std::string&, const Json::exception&) { return false; }

  Json Take() { return std::move(root_); }

 private:
  struct Container {
    bool isObject;
    Json array;                   // an array's elements, as they come
    std::vector<Member> members;  // an object's members, until it closes
  };

  bool Open(bool isObject) {
    open_.push_back({isObject, isObject ? Json() : Json::array(), {}});
    return true;
  }

  bool Put(Json value) {
    if (open_.empty()) {
      root_ = std::move(value);
    } else if (open_.back().isObject) {
      open_.back().members.back().second = std::move(value);
    } else {
      open_.back().array.get_ref<Json::array_t&>().push_back(std::move(value));
    }
    return true;
  }

  std::vector<Container> open_;  // the arrays and objects not closed yet, outermost first
  Json root_;
};

}  // namespace

std::optional<nlohmann::ordered_json> ParseJsonInOnePass(std::string_view text) {
  TreeBuilder builder;
  if (!Json::sax_parse(text.begin(), text.end(), &builder)) return std::nullopt;
  return builder.Take();
}

}  // namespace app
