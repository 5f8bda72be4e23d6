#pragma once
// A list of subscribers run in the order they subscribed. A subscriber added while the
// event is raised first hears the next raise.

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace Ads {

template <class... Args>
class AdEvent {
 public:
  using Handler = std::function<void(Args...)>;

  void Add(Handler handler) { handlers_.push_back(std::move(handler)); }
  void Clear() { handlers_.clear(); }
  std::size_t size() const { return handlers_.size(); }

  void Raise(Args... args) const {
    const std::size_t count = handlers_.size();
    for (std::size_t i = 0; i < count && i < handlers_.size(); ++i) {
      const Handler handler = handlers_[i];  // a copy: the handler may change the list
      handler(args...);
    }
  }

 private:
  std::vector<Handler> handlers_;
};

}  // namespace Ads
