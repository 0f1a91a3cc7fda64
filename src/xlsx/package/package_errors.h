#pragma once

/// The messages that several places of an XML book and its package fail with.
namespace celvo::messages {

inline constexpr char noContentTypes[] = "workbook content types are not found";
inline constexpr char noWorkbookRelationships[] = "workbook relationships are not found";
inline constexpr char noSheetPart[] = "sheet not found";
inline constexpr char cannotWriteZip[] = "can't write to zip stream";
inline constexpr char cannotReadTempFile[] = "can't open temporary file for reading";
inline constexpr char wrongEntrySize[] = "incorrect file size in archive";
inline constexpr char damagedEntry[] = "damaged zip archive: an entry is corrupted";
inline constexpr char wrongChecksum[] = "damaged zip archive: the checksum of an entry is wrong";

}  // namespace celvo::messages
