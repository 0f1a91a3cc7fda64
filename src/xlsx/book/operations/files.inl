#include <utility>

#include "xlsx/book/file_name.h"
#include "xlsx/package/zip_reader.h"

namespace celvo::xlsx {

template <class Ch>
bool XMLBookImplT<Ch>::load(const Ch* filename, const Ch* tempFile) {
  return loadFile(filename, tempFile, {});
}

template <class Ch>
bool XMLBookImplT<Ch>::loadSheet(const Ch* filename, int sheetIndex, const Ch* tempFile) {
  return loadFile(filename, tempFile, {LoadOptions::Kind::partial, sheetIndex});
}

template <class Ch>
bool XMLBookImplT<Ch>::loadPartially(const Ch* filename, int sheetIndex, int rowFirst, int rowLast,
                                     const Ch* tempFile) {
  return loadFile(filename, tempFile, {LoadOptions::Kind::partial, sheetIndex, {rowFirst, rowLast}});
}

template <class Ch>
bool XMLBookImplT<Ch>::loadWithoutEmptyCells(const Ch*) {
  message().set("Book::loadWithoutEmptyCells() is not supported for xlsx files");
  return false;
}

template <class Ch>
bool XMLBookImplT<Ch>::loadInfo(const Ch* filename) {
  return loadFile(filename, nullptr, {LoadOptions::Kind::infoOnly});
}

template <class Ch>
bool XMLBookImplT<Ch>::loadFile(const Ch* filename, const Ch* tempFile, LoadOptions options) {
  return message().report(false, [&] {
    const std::string name = fileNameOf(filename);
    options.tempFile = fileNameOf(tempFile);
    std::string().swap(rawBuffer_);
    book_.load([&] { return ZipReader::fromFile(name); }, options);
    return true;
  });
}

template <class Ch>
bool XMLBookImplT<Ch>::loadRaw(const char* data, unsigned int size, int sheetIndex, int rowFirst, int rowLast) {
  // The caller may be loading what saveRaw gave it, so that buffer is freed last.
  const std::string lastSaved = std::exchange(rawBuffer_, {});
  return message().report(false, [&] {
    book_.load(
        [&] {
          return ZipReader::fromMemory({data, data ? size : 0});
        },
        {LoadOptions::Kind::partial, sheetIndex, {rowFirst, rowLast}});
    return true;
  });
}

template <class Ch>
bool XMLBookImplT<Ch>::save(const Ch* filename, bool useTempFile) {
  return message().report(false, [&] {
    book_.save(fileNameOf(filename), useTempFile);
    return true;
  });
}

template <class Ch>
bool XMLBookImplT<Ch>::saveRaw(const char** data, unsigned int* size) {
  return message().guard(false, [&] {
    rawBuffer_ = book_.saveRaw();
    setOutput(data, rawBuffer_.data());
    setOutput(size, static_cast<unsigned int>(rawBuffer_.size()));
    return true;
  });
}

}  // namespace celvo::xlsx
