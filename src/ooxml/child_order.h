#pragma once

#include <string_view>

namespace celvo::ooxml {

/// The order that the schema gives the children of an element.
class ChildOrder {
 public:
  static constexpr int unknown = -1;

  /// By the parent's local name. No child is known under an element that the table lacks.
  explicit ChildOrder(std::string_view parent);

  /// A number that grows along the order, or unknown.
  int rank(std::string_view child) const;

 private:
  std::string_view children_;
};

}  // namespace celvo::ooxml
