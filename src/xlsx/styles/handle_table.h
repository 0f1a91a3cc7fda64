#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

namespace celvo::xlsx {

/// Owns the boundary objects of one kind for a class that does not know the caller's character type. They are made on
/// first use and keep their address. One table must always be asked for the same `Handle` class, whose `Interface` is
/// the class that callers point to.
class HandleTable {
 public:
  /// The handle at `index`, made from `arguments` when there is none yet.
  template <class Handle, class... Arguments>
  Handle& at(uint32_t index, Arguments&&... arguments) {
    if (index >= handles_.size()) handles_.resize(size_t{index} + 1);
    if (!handles_[index]) {
      auto handle = std::make_shared<Handle>(std::forward<Arguments>(arguments)...);
      indexes_.emplace(static_cast<typename Handle::Interface*>(handle.get()), index);
      handles_[index] = std::move(handle);
    }
    return *static_cast<Handle*>(handles_[index].get());
  }

  /// A new handle after the last.
  template <class Handle, class... Arguments>
  Handle& add(Arguments&&... arguments) {
    return at<Handle>(static_cast<uint32_t>(handles_.size()), std::forward<Arguments>(arguments)...);
  }

  /// Where a caller's pointer belongs; nothing for a foreign one, which may dangle: it is never followed.
  std::optional<uint32_t> indexOf(const void* handle) const {
    const auto found = indexes_.find(handle);
    return found == indexes_.end() ? std::nullopt : std::optional(found->second);
  }

 private:
  std::vector<std::shared_ptr<void>> handles_;
  std::unordered_map<const void*, uint32_t> indexes_;
};

}  // namespace celvo::xlsx
