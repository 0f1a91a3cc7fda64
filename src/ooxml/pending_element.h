#pragma once

#include "ooxml/element.h"

namespace celvo::ooxml {

/// An element that is being filled. It is removed again unless `keep` is reached, so that an edit which fails half-way
/// leaves nothing behind.
class PendingElement {
 public:
  explicit PendingElement(Element element) : element_(element) {}
  PendingElement(const PendingElement&) = delete;
  PendingElement& operator=(const PendingElement&) = delete;
  ~PendingElement() {
    if (!kept_) element_.remove();
  }

  /// The child `name` of `parent`: one that exists stays in any case, one that has to be added is pending.
  static PendingElement ensure(Element parent, std::string_view name) {
    const bool exists = static_cast<bool>(parent.child(name));
    return {parent.ensure(name), exists};
  }

  Element operator*() const { return element_; }
  const Element* operator->() const { return &element_; }

  void keep() { kept_ = true; }

 private:
  PendingElement(Element element, bool kept) : element_(element), kept_(kept) {}

  Element element_;
  bool kept_ = false;
};

}  // namespace celvo::ooxml
