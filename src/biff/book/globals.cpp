#include "biff/book/globals.h"

#include "common/error.h"

namespace celvo::biff {
namespace {

void checkSize(const Record& record, const char* className, std::initializer_list<size_t> sizes) {
  record.body(className).require(std::ranges::find(sizes, record.size()) != sizes.end());
}

bool readWordRecord(Globals& globals, const Record& record) {
  for (WordRecord Globals::*member :
       {&Globals::interfaceHdr, &Globals::mms, &Globals::codePage, &Globals::dsf, &Globals::builtInFnGroupCount,
        &Globals::winProtect, &Globals::prot4Rev, &Globals::prot4RevPass, &Globals::backup, &Globals::hideObj,
        &Globals::date1904, &Globals::calcPrecision, &Globals::refreshAll, &Globals::bookBool, &Globals::usesELFs}) {
    WordRecord& word = globals.*member;
    if (word.id != record.id) continue;
    const bool mayBeEmpty = word.id == RecordId::InterfaceHdr || word.id == RecordId::Mms;
    if (record.size() > 0 || !mayBeEmpty) word.read(record);
    return true;
  }
  return false;
}

}  // namespace

bool Globals::read(const Record& record) {
  switch (record.id) {
    case RecordId::Bof:
      bof.read(record);
      if (bof.vers != Bof::biff5 && bof.vers != Bof::biff8) throw cverror(unsupportedFormat);
      return true;
    case RecordId::FilePass:
      throw cverror("workbook is encrypted");
    case RecordId::WriteProtect:
      writeProtected = true;
      return true;
    case RecordId::Template:
      templateFlag = true;
      return true;
    case RecordId::WriteAccess:
      writeAccess.read(record);
      return true;
    case RecordId::Protect:
      protect.read(record);
      return true;
    case RecordId::Password:
      password.read(record);
      return true;
    case RecordId::Country:
      country.read(record);
      return true;
    case RecordId::RecalcId:
      recalcId.read(record);
      return true;
    case RecordId::InterfaceEnd:
      checkSize(record, "InterfaceEnd", {0, 2});
      return true;
    case RecordId::Excel9File:
      checkSize(record, "Excel9File", {0});
      return true;
    case RecordId::BookExt:
      checkSize(record, "BookExt", {20, 21, 22});
      return true;
    default:
      return readWordRecord(*this, record);
  }
}

}  // namespace celvo::biff
