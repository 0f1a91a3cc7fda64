#pragma once

#include "biff/records/bof.h"
#include "biff/records/globals_records.h"
#include "biff/records/protection.h"
#include "biff/records/word_record.h"
#include "common/code_page.h"

namespace celvo::biff {

/// The records of the workbook globals that a book has exactly once, with the values of a new book.
struct Globals {
  Bof bof;
  bool writeProtected = false;
  bool templateFlag = false;
  WordRecord interfaceHdr{RecordId::InterfaceHdr, "InterfaceHdr", utf16CodePage};
  WordRecord mms{RecordId::Mms, "Mms"};
  WriteAccess writeAccess;
  WordRecord codePage{RecordId::CodePage, "CodePage", utf16CodePage};
  /// The code page of a BIFF5 book's 8-bit texts: that of its CODEPAGE record, Windows Latin-1 without one.
  CodePage biff5CodePage = CodePage::of(CodePage::windowsLatin1);
  WordRecord dsf{RecordId::DSF, "DSF"};
  WordRecord builtInFnGroupCount{RecordId::BuiltInFnGroupCount, "BuiltInFnGroupCount", 14};
  WordRecord winProtect{RecordId::WinProtect, "WinProtect"};
  Protect protect;
  Password password;
  WordRecord prot4Rev{RecordId::Prot4Rev, "Prot4Rev"};
  WordRecord prot4RevPass{RecordId::Prot4RevPass, "Prot4RevPass"};
  WordRecord backup{RecordId::Backup, "Backup"};
  WordRecord hideObj{RecordId::HideObj, "HideObj"};
  WordRecord date1904{RecordId::Date1904, "Date1904"};
  WordRecord calcPrecision{RecordId::CalcPrecision, "CalcPrecision", 1};
  WordRecord refreshAll{RecordId::RefreshAll, "RefreshAll"};
  WordRecord bookBool{RecordId::BookBool, "BookBool"};
  WordRecord usesELFs{RecordId::UsesELFs, "UsesELFs"};
  Country country;
  RecalcId recalcId;

  /// Takes a record if it is one of these, or one that is only checked because a save makes it anew or does without
  /// it. Fails for an encrypted book and for one older than BIFF5.
  bool read(const Record& record);

 private:
  static constexpr uint16_t utf16CodePage = 1200;
};

inline constexpr char unsupportedFormat[] = "This file format isn't supported";

}  // namespace celvo::biff
