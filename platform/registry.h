// What the platform handed out and not yet taken back. The counts let tests
// check that every way out of a screen releases what it loaded; what is left
// when the process ends is freed with the registry.
#pragma once

#include <algorithm>
#include <memory>
#include <vector>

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

struct LiveCounts {
  std::size_t libraries, windows, fonts, pictures, memoryBlocks, files;
  bool operator==(const LiveCounts&) const = default;
};

LiveCounts Live();
// Frees everything still handed out, for a test that starts afresh.
void ReleaseAll();

}  // namespace platform
