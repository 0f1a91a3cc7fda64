#pragma once

// Record streams and binary files for tests, made and taken apart record by record.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "storage/biff.h"

namespace celvo::test {

using Records = std::vector<Biff>;

/// A record whose body the hexadecimal digits spell.
Biff hexRecord(RecordId id, std::string_view digits);

/// The records that `write` produces.
Records writtenRecords(const std::function<void(XlsWriter&)>& write);

/// Lets `read` read a stream of `records`.
void readRecords(const Records& records, const std::function<void(XlsReader&)>& read);

/// The records of a binary file's workbook stream, without the zeros that pad it.
Records recordsOfFile(std::string_view file);

/// A binary file whose workbook stream holds `records`.
std::string fileOfRecords(const Records& records);

/// The bytes of each stream of a compound file but the workbook stream, by path ("_VBA_PROJECT_CUR/VBA/dir").
std::map<std::string, std::string> streamsOfFile(std::string_view file);

/// The records with this id.
Records only(RecordId id, const Records& records);

}  // namespace celvo::test
