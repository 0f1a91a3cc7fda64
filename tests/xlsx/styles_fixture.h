#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "xlsx/styles/handles.h"

namespace celvo::xlsx {

/// A SpreadsheetML root around `content`.
inline std::string partXml(const std::string& root, const std::string& content,
                           ooxml::Flavour flavour = ooxml::Flavour::transitional) {
  const std::string uri(ooxml::namespaceWithPrefix("x")->uri(flavour));
  return "<" + root + " xmlns=\"" + uri + "\">" + content + "</" + root + ">";
}

/// A styles part on its own, new at first, reached through the caller's handles.
class StylesFixture : public testing::Test {
 protected:
  StylesFixture() { context.locale().setLocale("UTF-8"); }

  void loadStyles(const std::string& content, ooxml::Flavour flavour = ooxml::Flavour::transitional) {
    const std::string xml = partXml("styleSheet", content, flavour);
    ooxml::MemorySource source(xml);
    styles = std::make_unique<Styles>(context, flavour, source);
  }

  IFormatT<char>* format(uint32_t index) { return formatHandle<char>(*styles, index); }
  IFontT<char>* font(uint32_t index) { return fontHandle<char>(*styles, index); }
  IFormatT<char>* newFormat(IFormatT<char>* source = nullptr) { return addFormat(*styles, source); }
  IFontT<char>* newFont(IFontT<char>* source = nullptr) { return addFont(*styles, source); }
  std::string message() { return context.message().c_str(); }

  /// The markup of one of the stylesheet's lists, or of one entry.
  std::string xmlOf(std::string_view list) { return styles->root().child(list).xml(); }
  std::string xmlOf(std::string_view list, size_t index) { return styles->root().child(list).childAt("", index).xml(); }

  BookContext context;
  std::unique_ptr<Styles> styles = std::make_unique<Styles>(context, ooxml::Flavour::transitional);
};

}  // namespace celvo::xlsx
