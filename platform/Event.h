#pragma once
// A list of handlers invoked in the order they were added. Handlers added while the event is
// being invoked run from the next invocation; handlers removed meanwhile do not run.

#include <functional>
#include <utility>
#include <vector>

namespace Mirel {

template <typename... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  /// Returns an id for RemoveListener.
  int AddListener(Handler handler) {
    handlers_.push_back({nextId_, std::move(handler)});
    return nextId_++;
  }
  void RemoveListener(int id) {
    for (auto& h : handlers_)
      if (h.id == id) h.id = 0;
    if (depth_ == 0) Compact();
  }
  size_t ListenerCount() const {
    size_t n = 0;
    for (const auto& h : handlers_) n += h.id != 0;
    return n;
  }
  void Invoke(Args... args) {
    ++depth_;
    const size_t count = handlers_.size();
    for (size_t i = 0; i < count; ++i) {
      if (handlers_[i].id == 0) continue;
      Handler call = handlers_[i].fn;  // the handler may add or remove handlers
      call(args...);
    }
    if (--depth_ == 0) Compact();
  }

 private:
  struct Entry {
    int id;
    Handler fn;
  };
  void Compact() { std::erase_if(handlers_, [](const Entry& e) { return e.id == 0; }); }
  std::vector<Entry> handlers_;
  int nextId_ = 1;
  int depth_ = 0;
};

}  // namespace Mirel
