#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "support/packages.h"

namespace celvo::test {

/// An XML book whose one sheet can be given as markup, and looked at as markup.
class XmlSheetTest : public XlsxTest {
 protected:
  /// Loads a worksheet with this content, in a book that has the formats 0 to 7.
  void load(std::string_view content) {
    Parts parts = packageWithSheet(content);
    addPart(parts, "xl/styles.xml", "application/vnd.openxmlformats-officedocument.spreadsheetml.styles+xml",
            eightFormats());
    addRelationship(parts, "xl/workbook.xml", "rIdStyles", "styles", "styles.xml");
    book = loadedParts(parts);
    sheet = book->getSheet(0);
  }
  /// The styles part of a new book with the formats 0 to 7.
  static std::string eightFormats() {
    BookPtr<> styled = newBook(Family::xlsx);
    styled->addSheet("Sheet1");
    while (styled->formatSize() < 8) styled->addFormat(nullptr);
    return savedParts(*styled).at("xl/styles.xml");
  }
  void loadRows(const std::string& rows) { load("<sheetData>" + rows + "</sheetData>"); }

  /// The content of an element of the saved sheet, with apostrophes for quotation marks.
  std::string saved(const std::string& element = "sheetData") {
    std::string xml = savedParts(*book).at("xl/worksheets/sheet1.xml");
    std::replace(xml.begin(), xml.end(), '"', '\'');
    const size_t start = xml.find("<" + element);
    if (start == std::string::npos) return "(none)";
    const size_t content = xml.find('>', start) + 1;
    if (xml[content - 2] == '/') return xml.substr(start, content - start);
    return xml.substr(content, xml.find("</" + element + ">") - content);
  }

  std::string text(int row, int col) { return utf8(sheet->readStr(row, col, nullptr)); }
  std::string formula(int row, int col) { return utf8(sheet->readFormula(row, col, nullptr)); }

  /// The message of a call that failed; "(succeeded)" for one that did not.
  template <class Result>
  std::string refusal(Result result) const {
    return result ? "(succeeded)" : message();
  }

  std::vector<int> usedRange() const {
    return {sheet->firstRow(), sheet->lastRow(), sheet->firstCol(), sheet->lastCol()};
  }
  std::vector<int> filledRange() const {
    return {sheet->firstFilledRow(), sheet->lastFilledRow(), sheet->firstFilledCol(), sheet->lastFilledCol()};
  }
};

inline constexpr char badRow[] = "row must be in range 0-1048575";
inline constexpr char badCol[] = "col must be in range 0-16383";

}  // namespace celvo::test
