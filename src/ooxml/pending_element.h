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

  Element operator*() const { return element_; }
  const Element* operator->() const { return &element_; }

  void keep() { kept_ = true; }

 private:
  Element element_;
  bool kept_ = false;
};

}  // namespace celvo::ooxml
