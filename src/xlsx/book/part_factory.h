#pragma once

#include <memory>
#include <string_view>

#include "common/cell_range.h"
#include "xlsx/package/xfile.h"

namespace celvo::xlsx {

class Book;

/// Chooses the class of a part by its content type, compared exactly. What no class models is kept raw.
namespace XGenerator {

/// How a part is held in memory. One of no particular XML type stays raw unless it turns out to be a worksheet.
enum class Form { raw, rawOrSheet, tree, streamed };

Form formOf(std::string_view contentType);

/// Reads a part of `book` other than its workbook part. `rows` applies to worksheets.
std::unique_ptr<XFile> create(Book& book, ooxml::ByteSource& source, std::string_view contentType, RowWindow rows);

}  // namespace XGenerator
}  // namespace celvo::xlsx
