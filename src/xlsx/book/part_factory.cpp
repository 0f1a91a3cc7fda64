/*
 * Maps a content type to the way its part is held and to the function that reads it. One table
 * serves both `formOf` and `create`, so what the loader is told about a part beforehand agrees
 * with how it is then read. A type that the table lacks is raw in the one and a `BinaryFile` in
 * the other.
 */
#include "xlsx/book/part_factory.h"

#include <algorithm>

#include "xlsx/book/book.h"
#include "xlsx/package/file_stream.h"
#include "xlsx/sheet/comments.h"
#include "xlsx/sheet/control_properties.h"
#include "xlsx/sheet/drawing.h"
#include "xlsx/sheet/sheet.h"
#include "xlsx/sheet/tables.h"
#include "xlsx/strings/shared_strings.h"
#include "xlsx/styles/styles.h"
#include "xlsx/styles/theme.h"

namespace celvo::xlsx::XGenerator {
namespace {

using Part = std::unique_ptr<XFile>;

// Gives all readers one signature, so that they fit in a table. It holds references and serves for
// a single call.
struct Input {
  Book& book;
  ooxml::ByteSource& source;
  RowWindow rows;
};

// One row of the table. `form` must describe what `read` really does, because the loader weighs
// the part and treats an empty one by it.
struct PartClass {
  std::string_view contentType;
  Form form;
  Part (*read)(const Input& in);
};

// For classes that need nothing but the bytes; the others have a reader of their own below.
template <class Class>
Part readPlain(const Input& in) {
  return std::make_unique<Class>(in.source);
}

Part readSheet(const Input& in) { return std::make_unique<Sheet>(in.book, in.source, in.rows); }

Part readSharedStrings(const Input& in) { return std::make_unique<SharedStrings>(in.book.flavour(), in.source); }

Part readStyles(const Input& in) { return std::make_unique<Styles>(in.book.context(), in.book.flavour(), in.source); }

// The class takes the whole text instead of parsing a stream, hence the raw form in the table.
Part readChartSheet(const Input& in) { return std::make_unique<XMLChartSheet>(readAll(in.source)); }

/// Some producers give their worksheets no content type of their own.
Part readAnyXml(const Input& in) {
  // The whole search text must lie within these bytes. After an XML declaration of 55 characters
  // and a line break of two it ends at 74. A root with a prefix, or with another attribute before
  // `xmlns`, is not recognised and the part stays raw.
  constexpr size_t headLength = 100;
  std::string bytes = readAll(in.source);
  if (std::string_view(bytes).substr(0, headLength).find("<worksheet xmlns=") == std::string_view::npos) {
    return std::make_unique<BinaryFile>(std::move(bytes));
  }
  // The source has been read to its end, so the sheet is parsed from the copy in memory.
  ooxml::MemorySource source(bytes);
  return readSheet({in.book, source, in.rows});
}

// A class that is to be modelled needs a row here; without one its parts are kept as plain bytes.
constexpr PartClass partClasses[] = {
    {content_type::worksheet, Form::streamed, readSheet},
    {content_type::sharedStrings, Form::streamed, readSharedStrings},
    {content_type::relationships, Form::tree, readPlain<Relationships>},
    {content_type::styles, Form::tree, readStyles},
    {content_type::theme, Form::tree, readPlain<XMLTheme>},
    {content_type::drawing, Form::tree, readPlain<Drawing>},
    {content_type::comments, Form::tree, readPlain<Comments>},
    {content_type::table, Form::tree, readPlain<Table>},
    {content_type::controlProperties, Form::tree, readPlain<XMLControlPr>},
    {content_type::chartSheet, Form::raw, readChartSheet},
    {content_type::xml, Form::rawOrSheet, readAnyXml},
};

const PartClass* findClass(std::string_view contentType) {
  const auto found = std::ranges::find(partClasses, contentType, &PartClass::contentType);
  return found == std::end(partClasses) ? nullptr : found;
}

}  // namespace

Form formOf(std::string_view contentType) {
  const PartClass* partClass = findClass(contentType);
  return partClass ? partClass->form : Form::raw;
}

Part create(Book& book, ooxml::ByteSource& source, std::string_view contentType, RowWindow rows) {
  const PartClass* partClass = findClass(contentType);
  return partClass ? partClass->read({book, source, rows}) : std::make_unique<BinaryFile>(readAll(source));
}

}  // namespace celvo::xlsx::XGenerator
