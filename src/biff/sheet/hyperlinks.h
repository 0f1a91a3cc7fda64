#pragma once

#include <deque>
#include <vector>

#include "biff/records/hlink.h"

namespace celvo::biff {

/// A sheet's hyperlinks, in the order of their arrival. A bad index throws "index is out of range".
class Hyperlinks {
 public:
  int size() const { return static_cast<int>(links_.size()); }
  const HLink& at(int index) const { return links_[checkedIndex(index, links_.size())]; }

  void add(const CellRange& range, std::string_view url) { links_.emplace_back(range, url); }
  void erase(int index) { links_.erase(links_.begin() + static_cast<ptrdiff_t>(checkedIndex(index, links_.size()))); }

  /// The links that lead to the sheet `from` of this book, each by its index and with the new name in its location.
  std::vector<std::pair<size_t, HLink>> renamedSheet(std::string_view from, std::string_view to) const {
    return changed([&](const HLink& link) { return link.renamedSheet(from, to); });
  }
  /// The same for a sheet that is being deleted, whose name gives way to "#REF!".
  std::vector<std::pair<size_t, HLink>> deletedSheet(std::string_view name) const {
    return changed([&](const HLink& link) { return link.deletedSheet(name); });
  }
  void replace(std::vector<std::pair<size_t, HLink>>& renamed) noexcept {
    for (auto& [index, link] : renamed) std::swap(links_[index], link);
  }

  void read(const Record& record) { links_.emplace_back(record); }
  void write(XlsWriter& xls) const {
    for (const HLink& link : links_) link.write(xls);
  }

 private:
  template <class Change>
  std::vector<std::pair<size_t, HLink>> changed(Change change) const {
    std::vector<std::pair<size_t, HLink>> links;
    for (size_t index = 0; index < links_.size(); ++index) {
      if (auto link = change(links_[index])) links.emplace_back(index, std::move(*link));
    }
    return links;
  }

  std::deque<HLink> links_;  ///< So that deleting them one by one is cheap from either end.
};

}  // namespace celvo::biff
