// Loading and saving.

#include "biff/book/book_impl.h"
#include "biff/book/book_writer.h"

namespace celvo::biff {

template <class Ch>
bool BookImplT<Ch>::loadFile(const Ch* filename, const LoadOptions& options) {
  return message().report(false, [&] {
    const std::string name = context_.fileName(filename);
    handles_.clear();
    biff::loadFile(book_, filename ? name.c_str() : nullptr, options);
    return true;
  });
}

template <class Ch>
bool BookImplT<Ch>::load(const Ch* filename, const Ch* /*tempFile*/) {
  return loadFile(filename, {});
}

template <class Ch>
bool BookImplT<Ch>::loadSheet(const Ch* filename, int sheetIndex, const Ch* /*tempFile*/) {
  return loadFile(filename, {.sheetIndex = sheetIndex});
}

template <class Ch>
bool BookImplT<Ch>::loadPartially(const Ch* filename, int sheetIndex, int rowFirst, int rowLast,
                                  const Ch* /*tempFile*/) {
  return loadFile(filename, {.sheetIndex = sheetIndex, .rows = {rowFirst, rowLast}});
}

template <class Ch>
bool BookImplT<Ch>::loadWithoutEmptyCells(const Ch* filename) {
  return loadFile(filename, {.skipBlanks = true});
}

template <class Ch>
bool BookImplT<Ch>::loadInfo(const Ch* filename) {
  return loadFile(filename, {.infoOnly = true});
}

template <class Ch>
bool BookImplT<Ch>::loadRaw(const char* data, unsigned int size, int sheetIndex, int rowFirst, int rowLast) {
  return message().report(false, [&] {
    handles_.clear();
    loadMemory(book_, asBytes({data, data ? size : 0}), {.sheetIndex = sheetIndex, .rows = {rowFirst, rowLast}});
    return true;
  });
}

template <class Ch>
bool BookImplT<Ch>::save(const Ch* filename, bool /*useTempFile*/) {
  return message().report(false, [&] {
    if (!filename) throw cverror(messages::nullFileName);
    const std::string name = context_.utf8() ? context_.wc(filename) : context_.fileName(filename);
    saveFile(*book_, name.c_str());
    return true;
  });
}

template <class Ch>
bool BookImplT<Ch>::saveRaw(const char** data, unsigned int* size) {
  return message().report(false, [&] {
    rawBuffer_ = saveToMemory(*book_);
    setOutput(data, asChars(rawBuffer_).data());
    setOutput(size, static_cast<unsigned int>(rawBuffer_.size()));
    return true;
  });
}

}  // namespace celvo::biff
