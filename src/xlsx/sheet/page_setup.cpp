/*
 * Reads and writes the print settings straight in the worksheet's XML and keeps no copy of them.
 * Getters fall back to a default, or to no text, where the file states nothing; setters create the
 * elements they need. Values are checked before the first write, so a refused one leaves the sheet
 * as it was.
 */
#include "xlsx/sheet/page_setup.h"

#include "common/text_limits.h"
#include "ooxml/xml_writer.h"
#include "xlsx/sheet/checked_numbers.h"

namespace celvo::xlsx {
namespace {

// Indexed by `PrintOption`, so both must keep the same order.
constexpr std::string_view optionNames[] = {"gridLines", "headings", "horizontalCentered", "verticalCentered"};

struct MarginAttribute {
  std::string_view name;
  double fallback;
};

// Indexed by `Margin`: `Margin::header` is 4 and picks 0.3. The fallback is what a getter gives
// without a stated margin, and what is written for the other sides when one is set first.
constexpr MarginAttribute margins[] = {{"left", 0.7},    {"right", 0.7},  {"top", 0.75},
                                       {"bottom", 0.75}, {"header", 0.3}, {"footer", 0.3}};

/// The schema requires all six margins.
std::string defaultMarginsXml() {
  std::string xml = "<pageMargins";
  for (const auto& [name, fallback] : margins) xml += ooxml::attributeXml(name, ooxml::ValueText(fallback).view());
  return xml + "/>";
}

}  // namespace

bool PageSetup::option(PrintOption option) const {
  return worksheet_.child("printOptions").get(optionNames[static_cast<size_t>(option)], false);
}

void PageSetup::setOption(PrintOption option, bool on) const {
  const std::string_view name = optionNames[static_cast<size_t>(option)];
  // Turning an option off drops the attribute, which reads as false, and does not create
  // `printOptions`.
  on ? worksheet_.ensure("printOptions").set(name, true) : worksheet_.child("printOptions").unset(name);
}

double PageSetup::margin(Margin side) const {
  const auto& [name, fallback] = margins[static_cast<size_t>(side)];
  return worksheet_.child("pageMargins").get(name, fallback);
}

void PageSetup::setMargin(Margin side, double inches) const {
  checkedMargin(inches);
  ooxml::Element element = worksheet_.child("pageMargins");
  // Setting only the top to 1 on a sheet without margins writes all six defaults, then replaces
  // the 0.75.
  if (!element) element = worksheet_.addXml(defaultMarginsXml());
  element.set(margins[static_cast<size_t>(side)].name, inches);
}

void PageSetup::setScale(int percent) const {
  setNumber("scale", checkedZoom(percent));
  // Without the element fitting is off already, so none is created.
  if (const ooxml::Element properties = pageSetUpPr()) properties.set("fitToPage", false);
}

void PageSetup::setFit(int pagesWide, int pagesHigh) const {
  // The schema allows any unsigned int, but other readers cut a large count; keep to what a binary book holds.
  constexpr int mostPages = 32767;
  const auto holds = [](int pages) { return pages >= 0 && pages <= mostPages; };
  // Both counts are tested before either is written: 1 by 40000 pages leaves the width alone too.
  // 0 is accepted.
  if (!holds(pagesWide) || !holds(pagesHigh)) throw cverror(messages::fitPagesOutOfRange);
  setNumber("fitToWidth", pagesWide);
  setNumber("fitToHeight", pagesHigh);
  // The counts alone do not turn fitting on; this flag does, and a stored scale stays beside it.
  worksheet_.ensure("sheetPr").ensure("pageSetUpPr").set("fitToPage", true);
}

void PageSetup::setPaper(int paper) const {
  if (paper < 0) throw cverror("paper must not be negative");
  setNumber("paperSize", paper);
}

void PageSetup::setLandscape(bool landscape) const {
  worksheet_.ensure("pageSetup").set("orientation", landscape ? "landscape" : "portrait");
}

int PageSetup::number(std::string_view attribute, uint32_t fallback) const {
  // The file's number is unsigned and may be beyond an int.
  return clampedToInt(worksheet_.child("pageSetup").get(attribute, fallback));
}

void PageSetup::setNumber(std::string_view attribute, int value) const {
  // Callers rule out negative values first; -1 would be written as 4294967295.
  worksheet_.ensure("pageSetup").set(attribute, static_cast<uint32_t>(value));
}

std::optional<std::string> PageSetup::text(std::string_view element) const {
  const ooxml::Element found = worksheet_.child("headerFooter").child(element);
  return found ? std::optional(found.xstringText()) : std::nullopt;
}

void PageSetup::setText(std::string_view element, std::string_view text, Margin side, double margin) const {
  // `setMargin` checks this again, but only after the text is written, so a bad margin has to be
  // caught here.
  checkedMargin(margin);
  checkUnits(text, maxHeaderFooter);
  worksheet_.ensure("headerFooter").ensure(element).setXstringText(text);
  setMargin(side, margin);
}

}  // namespace celvo::xlsx
