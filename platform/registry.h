// What the platform handed out and not yet taken back, one registry of each
// kind (internal.h); what is left when the process ends is freed with it.
// Hosts and tests see its counts through handed_out.h.
#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/handed_out.h"

namespace platform {

template <typename T>
class Registry {
 public:
  T* Add(std::unique_ptr<T> item) {
    items_.push_back(std::move(item));
    return items_.back().get();
  }
  // The item's ownership, or null when it was not handed out.
  std::unique_ptr<T> Take(const T* item) {
    return TakeIf([&](const T& candidate) { return &candidate == item; });
  }
  template <typename Match>
  std::unique_ptr<T> TakeIf(Match match) {
    const auto it = std::find_if(items_.begin(), items_.end(), [&](const auto& p) { return match(*p); });
    if (it == items_.end()) return nullptr;
    auto owned = std::move(*it);
    items_.erase(it);
    return owned;
  }
  T* First() const { return items_.empty() ? nullptr : items_.front().get(); }
  std::size_t size() const { return items_.size(); }
  void clear() { items_.clear(); }

 private:
  std::vector<std::unique_ptr<T>> items_;
};

}  // namespace platform
