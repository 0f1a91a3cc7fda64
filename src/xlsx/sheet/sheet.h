#pragma once

#include "xlsx/book/book.h"

namespace celvo::xlsx {

/// A worksheet part.
class Sheet final : public XmlFile {
 public:
  explicit Sheet(Book& book) : XmlFile(ooxml::Document(book.flavour(), "x:worksheet")), book_(book) {
    root().add("sheetData");
  }
  Sheet(Book& book, ooxml::ByteSource& source, RowWindow) : XmlFile(source, "x:worksheet"), book_(book) {}

  Book& book() const { return book_; }
  int index() const { return index_; }
  void setIndex(int index) { index_ = index; }
  void setSelected(bool) {}

 private:
  Book& book_;
  int index_ = -1;
};

}  // namespace celvo::xlsx
