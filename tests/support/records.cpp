/*
 * Moves records between a list of `Biff`, a bare record stream in memory and a whole compound
 * file. `writtenRecords` and `readRecords` stay with the bare stream, to test code that writes or
 * reads records without a file around them. `recordsOfFile` and `fileOfRecords` go through `Xls`
 * and are each other's counterpart. `streamsOfFile` covers what these leave aside, the streams
 * beside the workbook's.
 */
#include "support/records.h"

#include <algorithm>

#include "storage/compound_reader.h"
#include "storage/xls.h"
#include "support/files.h"

namespace celvo::test {
namespace {

Bytes streamOf(const std::function<void(XlsWriter&)>& write) {
  Bytes stream;
  MemorySink sink(stream);
  XlsWriter xls(sink);
  write(xls);
  // What the writer still holds has to reach `stream` before that is returned.
  xls.flush();
  return stream;
}

// An id equal to RecordId{} marks the end, so a record with that id would end the list as well.
Records readAll(XlsReader& xls) {
  Records records;
  while (xls.peekId() != RecordId{}) records.emplace_back(xls.next());
  return records;
}

}  // namespace

Biff hexRecord(RecordId id, std::string_view digits) { return {id, asBytes(fromHex(digits))}; }

Records writtenRecords(const std::function<void(XlsWriter&)>& write) {
  const Bytes stream = streamOf(write);
  MemorySource source(stream);
  XlsReader xls(source);
  return readAll(xls);
}

void readRecords(const Records& records, const std::function<void(XlsReader&)>& read) {
  // The records are written out first, so `read` meets them through a real reader that stands at
  // the first one. `stream` is a named variable because the source and the reader work on it until
  // `read` returns.
  const Bytes stream = streamOf([&](XlsWriter& xls) { writeAll(xls, records); });
  MemorySource source(stream);
  XlsReader xls(source);
  read(xls);
}

Records recordsOfFile(std::string_view file) {
  Records records;
  MemorySource source(asBytes(file));
  Xls().load(source, [&](XlsReader& xls) { records = readAll(xls); });
  return records;
}

std::string fileOfRecords(const Records& records) {
  Bytes file;
  MemorySink sink(file);
  Xls().save(sink, [&](XlsWriter& xls) { writeAll(xls, records); });
  return std::string(asChars(file));
}

std::map<std::string, std::string> streamsOfFile(std::string_view file) {
  MemorySource source(asBytes(file));
  const CompoundContents contents = CompoundReader(source).readSections();
  const std::vector<std::string> paths = entryPaths(contents.dir);
  // Entry 0 is the root, whose section holds the mini stream. The other branch is a temporary, so
  // the section is copied, and the reference keeps that copy alive while `miniStream` reads from
  // it. Without such a section the mini stream is empty.
  const Bytes& root = contents.sections.contains(0) ? contents.sections.at(0) : Bytes();
  MemorySource miniStream(root);
  std::map<std::string, std::string> streams;
  for (size_t i = 1; i < contents.dir.size(); ++i) {
    const DirEntry& entry = contents.dir[i];
    if (entry.type != DirEntry::stream || i == contents.workbookEntry) continue;
    if (const auto kept = contents.sections.find(i); kept != contents.sections.end()) {
      streams[paths[i]] = asChars(kept->second);
    } else {
      // A stream without a section of its own lies in the mini stream, where `miniFat` links its
      // sectors.
      SectorChain stream({miniStream, contents.miniFat, miniSectorShift, 0}, entry.startingSectorLocation,
                         entry.streamSize, SectorChain::Surplus::Ignored);
      Bytes bytes(stream.size());
      stream.read(0, bytes);
      streams[paths[i]] = asChars(bytes);
    }
  }
  return streams;
}

Records only(RecordId id, const Records& records) {
  // Keeps the order of the records, and stays empty when none has the id.
  Records found;
  std::ranges::copy_if(records, std::back_inserter(found), [&](const Biff& record) { return record.id == id; });
  return found;
}

}  // namespace celvo::test
