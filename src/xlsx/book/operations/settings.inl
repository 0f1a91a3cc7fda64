// Dates, and the settings that the workbook part and its content type hold.

#include "common/excel_util.h"
#include "common/version.h"

namespace celvo::xlsx {
namespace {

constexpr std::string_view calcModes[] = {"manual", "auto", "autoNoTable"};

}  // namespace

template <class Ch>
double XMLBookImplT<Ch>::datePack(int year, int month, int day, int hour, int minute, int second, int msec) {
  return message().report(0.0, [&] {
    return ExcelUtil::datePack({year, month, day, hour, minute, second, msec}, book_.isDate1904());
  });
}

template <class Ch>
bool XMLBookImplT<Ch>::dateUnpack(double value, int* year, int* month, int* day, int* hour, int* minute, int* second,
                                  int* msec) {
  return message().report(false, [&] {
    return ExcelUtil::dateUnpack(value, year, month, day, hour, minute, second, msec, book_.isDate1904());
  });
}

template <class Ch>
bool XMLBookImplT<Ch>::refR1C1() const {
  return message().report(false, [&] { return book_.refR1C1(); });
}

template <class Ch>
void XMLBookImplT<Ch>::setRefR1C1(bool refR1C1) {
  message().report([&] { book_.ensureCalcPr().set("refMode", refR1C1 ? "R1C1" : "A1"); });
}

template <class Ch>
CalcModeType XMLBookImplT<Ch>::calcMode() const {
  return message().report(CALCMODETYPE_AUTO, [&] {
    return book_.workbook().child("calcPr").getEnum("calcMode", calcModes, CALCMODETYPE_AUTO);
  });
}

template <class Ch>
void XMLBookImplT<Ch>::setCalcMode(CalcModeType mode) {
  message().report([&] {
    if (mode == CALCMODETYPE_AUTO && !book_.workbook().child("calcPr")) return;
    const ooxml::Element calcPr = book_.workbook().ensure("calcPr");
    if (mode >= CALCMODETYPE_MANUAL && mode <= CALCMODETYPE_AUTONOTABLE) calcPr.set("calcMode", calcModes[mode]);
  });
}

template <class Ch>
int XMLBookImplT<Ch>::version() const {
  return libraryVersion;
}

template <class Ch>
int XMLBookImplT<Ch>::biffVersion() const {
  return 0;
}

template <class Ch>
bool XMLBookImplT<Ch>::isDate1904() const {
  return book_.isDate1904();
}

template <class Ch>
void XMLBookImplT<Ch>::setDate1904(bool date1904) {
  message().guard([&] {
    const ooxml::Element workbookPr = book_.workbook().ensure("workbookPr");
    if (date1904 || workbookPr.has("date1904")) workbookPr.set("date1904", date1904);
  });
}

template <class Ch>
bool XMLBookImplT<Ch>::isTemplate() const {
  return message().report(false, [&] {
    return book_.package().contentTypes().contentType(book_.workbookPart().path()) == content_type::workbookTemplate;
  });
}

template <class Ch>
void XMLBookImplT<Ch>::setTemplate(bool isTemplate) {
  message().report([&] {
    book_.package().contentTypes().addOverride(book_.workbookPart().path(),
                                               isTemplate ? content_type::workbookTemplate : content_type::workbook);
  });
}

template <class Ch>
bool XMLBookImplT<Ch>::isWriteProtected() const {
  return static_cast<bool>(book_.workbook().child("fileSharing"));
}

}  // namespace celvo::xlsx
