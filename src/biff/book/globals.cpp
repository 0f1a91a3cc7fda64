/*
 * Sorts the records of a book's global part into fields, one per call. Records that make the book
 * unreadable end in an exception; some others only have their size checked, and the rest go to
 * readOneOf, whose result tells the caller whether the record was taken.
 */
#include "biff/book/globals.h"

#include "common/error.h"

namespace celvo::biff {
namespace {

// For records whose content is not kept: any size outside the list is an error that carries the
// class name.
void checkSize(const Record& record, const char* className, std::initializer_list<size_t> sizes) {
  record.body(className).require(std::ranges::find(sizes, record.size()) != sizes.end());
}

}  // namespace

bool Globals::read(const Record& record) {
  switch (record.id) {
    case RecordId::Bof:
      bof.read(record);
      if (bof.vers != Bof::biff5 && bof.vers != Bof::biff8) throw cverror(unsupportedFormat);
      return true;
    case RecordId::FilePass:
      throw cverror(messages::encrypted);
    case RecordId::WriteProtect:
      // The mere presence of the record sets the flag; its content is not read.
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
    case RecordId::CodePage:
      codePage.read(record);
      // Derived together with the raw value, so that the two stay in step.
      biff5CodePage = CodePage::of(codePage.value);
      return true;
    case RecordId::InterfaceHdr:
    case RecordId::Mms:
      // An empty record is accepted without being read, and the fields keep their values.
      return record.size() == 0 || readOneOf(record, {&interfaceHdr, &mms});
    default:
      return readOneOf(record, {&dsf, &builtInFnGroupCount, &winProtect, &prot4Rev, &prot4RevPass, &backup, &hideObj,
                                &date1904, &calcPrecision, &refreshAll, &bookBool, &usesELFs});
  }
}

}  // namespace celvo::biff
