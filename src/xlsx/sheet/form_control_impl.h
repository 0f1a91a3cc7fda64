/*
 * Presents one form control through the public interface, in the character type Ch. The state,
 * formulas and items are read from and written to the properties part, while the name, macro,
 * flags and anchors come from the worksheet's control element. Texts on their way out pass through
 * result() and those on their way in through withText(), both under the message guard of the
 * book's context. The object owns neither the context nor the properties, so both must outlive it.
 */
#pragma once

#include <celvo/celvo.hpp>
#include <charconv>
#include <string>

#include "common/book_context.h"
#include "xlsx/sheet/control_properties.h"
#include "xlsx/styles/quiet_text.h"

namespace celvo::xlsx {

/// The boundary of a form control, over its two halves: the worksheet's `control` element, which is only read, and
/// its properties part. Texts go out in the book's mode and live as long as the book. Only an allocation that fails
/// leaves a message.
template <class Ch>
class XMLFormControlT final : public IFormControlT<Ch> {
 public:
  using Interface = IFormControlT<Ch>;

  XMLFormControlT(BookContext& context, ooxml::Element control, XMLControlPr& properties)
      : context_(context), control_(control), properties_(properties), root_(properties.root()) {}

  ObjectType objectType() const override { return properties_.objectType(); }
  CheckedType checked() const override { return properties_.checked(); }
  void setChecked(CheckedType state) override {
    context_.message().guard([&] { properties_.setChecked(state); });
  }

  // Formula texts are stored as escaped strings, in which _x0009_ stands for a tab, so they are
  // read with getXstring and written with setXstring. Mixing these with the plain get and set
  // would leak escapes into the text.
  const Ch* fmlaGroup() override { return result(root_.getXstring("fmlaGroup")); }
  void setFmlaGroup(const Ch* text) override { setFormula("fmlaGroup", text); }
  const Ch* fmlaLink() override { return result(root_.getXstring("fmlaLink")); }
  void setFmlaLink(const Ch* text) override { setFormula("fmlaLink", text); }
  const Ch* fmlaRange() override { return result(root_.getXstring("fmlaRange")); }
  void setFmlaRange(const Ch* text) override { setFormula("fmlaRange", text); }
  const Ch* fmlaTxbx() override { return result(root_.getXstring("fmlaTxbx")); }
  void setFmlaTxbx(const Ch* text) override { setFormula("fmlaTxbx", text); }
  // Unlike the formulas, this text is read and written as it stands, without escapes.
  const Ch* multiSel() const override { return result(root_.get("multiSel")); }
  void setMultiSel(const Ch* text) override { setText("multiSel", text); }

  // Here and in the getters below, an absent attribute reads as the default given, and reading
  // does not add it to the part.
  int dropLines() const override { return root_.get("dropLines", defaultDropLines); }
  void setDropLines(int count) override { set("dropLines", count); }
  int dx() const override { return root_.get("dx", defaultScrollBarWidth); }
  void setDx(int width) override { set("dx", width); }
  bool firstButton() const override { return root_.get("firstButton", false); }
  void setFirstButton(bool firstButton) override { set("firstButton", firstButton); }
  bool horiz() const override { return root_.get("horiz", false); }
  void setHoriz(bool horiz) override { set("horiz", horiz); }
  int inc() const override { return root_.get("inc", 1); }
  void setInc(int step) override { set("inc", step); }
  int getMax() const override { return root_.get("max", 0); }
  void setMax(int maximum) override { set("max", maximum); }
  int getMin() const override { return root_.get("min", 0); }
  void setMin(int minimum) override { set("min", minimum); }
  int sel() const override { return root_.get("sel", 0); }
  void setSel(int index) override { set("sel", index); }

  const Ch* item(int index) override {
    // Fetching the item and converting its text are two guarded steps. Null is returned when the
    // first yields no item, so the optional is dereferenced only when it is filled.
    const auto text = context_.message().guard(std::nullopt, [&] { return properties_.item(index); });
    return text ? result(*text) : nullptr;
  }
  int itemSize() const override {
    return context_.message().guard(0, [&] { return properties_.itemSize(); });
  }
  void addItem(const Ch* text) override {
    // The text is converted before the list is touched, so one that does not convert adds no item.
    // The same holds for insertItem.
    withText(text, [&](std::string_view item) { properties_.addItem(item); });
  }
  void insertItem(int index, const Ch* text) override {
    withText(text, [&](std::string_view item) { properties_.insertItem(index, item); });
  }
  void clearItems() override { properties_.clearItems(); }

  const Ch* name() override { return result(control_.get("name")); }
  const Ch* linkedCell() override { return result(controlPr().getXstring("linkedCell")); }
  const Ch* listFillRange() override { return result(controlPr().getXstring("listFillRange")); }
  const Ch* macro() override { return result(controlPr().getXstring("macro")); }
  const Ch* altText() override { return result(controlPr().getXstring("altText")); }
  // These defaults are the schema's: a control is locked, printed and of default size unless its
  // attributes say otherwise, and it is disabled only when they say so.
  bool locked() const override { return controlPr().get("locked", true); }
  bool defaultSize() const override { return controlPr().get("defaultSize", true); }
  bool print() const override { return controlPr().get("print", true); }
  bool disabled() const override { return controlPr().get("disabled", false); }
  bool fromAnchor(int* col, int* offsetX, int* row, int* offsetY) override {
    return anchor("xdr:from", col, offsetX, row, offsetY);
  }
  bool toAnchor(int* col, int* offsetX, int* row, int* offsetY) override {
    return anchor("xdr:to", col, offsetX, row, offsetY);
  }

 private:
  static constexpr int defaultDropLines = 8;
  static constexpr int defaultScrollBarWidth = 80;

  // Looked up on each call. The attributes and the anchor that describe the control on its sheet
  // sit on this child, while the name sits on the control itself.
  ooxml::Element controlPr() const { return control_.child("controlPr"); }

  bool anchor(std::string_view end, int* col, int* offsetX, int* row, int* offsetY) const {
    // Only a missing controlPr gives false, and the caller's variables then keep their values.
    // Parts of a marker that are absent read as 0.
    if (!controlPr()) return false;
    // The schema has the markers in the drawing's namespace, while applications write them in the sheet's.
    ooxml::Element marker = controlPr().child("anchor").child(end);
    // For "xdr:from" the second try is plain "from". Only the marker itself is sought under both
    // names; its parts are sought with the prefix in either case.
    if (!marker) marker = controlPr().child("anchor").child(ooxml::QualifiedName(end).local);
    setOutput(col, marker.child("xdr:col").textAs(0));
    setOutput(offsetX, leadingInteger(marker.child("xdr:colOff").text()));
    setOutput(row, marker.child("xdr:row").textAs(0));
    setOutput(offsetY, leadingInteger(marker.child("xdr:rowOff").text()));
    return true;
  }

  /// An offset may end in a unit, as "2.5mm" does.
  static int leadingInteger(std::string_view text) {
    text = ooxml::bareValue(text);
    int value = 0;
    // The parse stops at the first character that does not belong to an integer, so "2.5mm" gives
    // 2. Text that does not start with a number, or a number too large for an int, leaves the 0
    // set above.
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
  }

  const Ch* result(std::string_view text) const {
    // Two layers take two kinds of failure: the inner one turns a text that does not convert into
    // no text without a message, and the guard around it answers null for what else is thrown.
    return context_.message().guard(
        nullptr, [&] { return convertedOrNothing<const Ch*>([&] { return context_.tc<Ch>(text); }); });
  }

  /// Null counts as the empty text; a text that does not convert changes nothing.
  template <class Use>
  void withText(const Ch* given, Use use) {
    context_.message().guard([&] {
      // The converted text lives only for this call, so `use` must store a copy and not keep the
      // view.
      if (const auto text = given ? quietText(context_, given) : std::string()) use(*text);
    });
  }

  void setText(std::string_view attribute, const Ch* given) {
    withText(given, [&](std::string_view text) { root_.set(attribute, text); });
  }

  /// A formula, a cell or a range is an escaped string (ST_Formula).
  void setFormula(std::string_view attribute, const Ch* given) {
    withText(given, [&](std::string_view text) { root_.setXstring(attribute, text); });
  }

  template <class Value>
  void set(std::string_view attribute, Value value) {
    // One template serves the int and bool setters, so that none of them writes an attribute
    // outside the guard.
    context_.message().guard([&] { root_.set(attribute, value); });
  }

  BookContext& context_;
  ooxml::Element control_;
  XMLControlPr& properties_;
  // The root of the same part that properties_ manages, fetched once on construction. Attributes
  // are set directly through it, while items and the checked state go through properties_.
  ooxml::Element root_;
};

}  // namespace celvo::xlsx
