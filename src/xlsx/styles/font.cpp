/*
 * Implements a font as a view of XML property elements: each getter interprets the child elements,
 * and each setter adds, changes or removes them. Fallbacks for size and name come from the book's
 * default font, and colours follow the mode of the book's Colors. FontProperties carries explicit
 * settings between fonts: properties() collects them, apply() replays them through the setters,
 * and writeRunProperties() writes them to a text run. Runs name the font `rFont`, whereas a `font`
 * element uses `name`.
 */
#include "xlsx/styles/font.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "xlsx/styles/styles.h"

namespace celvo::xlsx {
namespace {

using ooxml::Element;

// Indexed by FontFlag, so the order must follow that enumeration: bold, italic, strikeOut.
constexpr std::string_view flagNames[] = {"b", "i", "strike"};
// Indexed by Script in both directions, with "baseline" standing for SCRIPT_NORMAL. Check a
// caller's value with isScript() before using it as an index.
constexpr std::string_view scripts[] = {"baseline", "superscript", "subscript"};

struct UnderlineWord {
  Underline value;
  std::string_view word;
};
constexpr UnderlineWord underlines[] = {{UNDERLINE_SINGLE, "single"},
                                        {UNDERLINE_DOUBLE, "double"},
                                        {UNDERLINE_SINGLEACCOUNTING, "singleAccounting"},
                                        {UNDERLINE_DOUBLEACCOUNTING, "doubleAccounting"}};

std::string_view nameOf(FontFlag flag) { return flagNames[static_cast<int>(flag)]; }

// The bare element means on: `b` without "val" is bold, `b` with a false "val" is not, and neither
// is a missing element.
bool isOn(Element flag) { return flag && flag.get("val", true); }

Script scriptOf(Element vertAlign) { return vertAlign.getEnum("val", scripts, SCRIPT_NORMAL); }

bool isScript(Script script) { return script >= SCRIPT_NORMAL && script <= SCRIPT_SUBSCRIPT; }

// A `u` without "val" is a single underline, while an unknown word counts as none. Pass only an
// element that exists, since the default would make a missing one look underlined.
Underline underlineOf(Element u) {
  const auto* found = std::ranges::find(underlines, u.get("val", "single"), &UnderlineWord::word);
  return found == std::end(underlines) ? UNDERLINE_NONE : found->value;
}

/// An underline outside the enumeration leaves the element as it is, which means a single line if it is new.
void writeUnderline(Element u, Underline underline) {
  const auto* found = std::ranges::find(underlines, underline, &UnderlineWord::value);
  if (found != std::end(underlines)) u.set("val", found->word);
}

// In RGB mode the number behind COLOR_AUTOMATIC is an ordinary RGB value and has to be stored as
// such.
bool isAutomatic(Color color, bool rgbMode) { return color == COLOR_AUTOMATIC && !rgbMode; }

}  // namespace

// The fraction is cut off, not rounded: 10.5 points give 10.
int Font::size() const { return static_cast<int>(exactSize()); }

double Font::exactSize() const {
  const Element sz = element_.child("sz");
  return sz ? pointsOf(sz) : styles_->defaultFont().exactSize;
}

void Font::setSize(double points) const { element_.ensure("sz").set("val", points); }

std::string Font::name() const {
  const Element name = element_.child("name");
  return name ? name.getXstring("val") : styles_->defaultFont().name;
}

void Font::setName(std::string_view name) const {
  // Setting the name that is already there changes nothing, so the scheme survives. The test for
  // "val" separates a stated empty name from an element that states none.
  if (const Element current = element_.child("name"); current.has("val") && current.getXstring("val") == name) return;
  element_.ensure("name").setXstring("val", name);
  // Applications show the theme's font, whatever the name, as long as a scheme is given.
  element_.removeChildren("scheme");
}

bool Font::flag(FontFlag flag) const { return isOn(element_.child(nameOf(flag))); }

void Font::setFlag(FontFlag flag, bool value) const {
  if (!value) {
    element_.child(nameOf(flag)).remove();
  } else if (const Element element = element_.ensure(nameOf(flag)); !isOn(element)) {
    // A new element is on already. Only an existing one that says off gets here, and dropping its
    // "val" turns it on.
    element.unset("val");
  }
}

// Black stands in only when there is no `color` element; one that the mode cannot express gives
// COLOR_NONE.
Color Font::color() const {
  const Colors& colors = styles_->colors();
  if (const Element color = element_.child("color")) return colors.read(color);
  return colors.rgbMode() ? colorPack(0, 0, 0) : COLOR_BLACK;
}

// COLOR_AUTOMATIC in palette mode removes the element, whereas COLOR_NONE leaves the current
// colour alone.
void Font::setColor(Color color) const {
  const Colors& colors = styles_->colors();
  if (isAutomatic(color, colors.rgbMode())) {
    element_.child("color").remove();
  } else if (color != COLOR_NONE) {
    colors.write(element_.ensure("color"), color);
  }
}

Script Font::script() const {
  // Baseline elements are skipped, so "baseline" followed by "superscript" reads as superscript.
  for (const Element vertAlign : element_.children("vertAlign")) {
    if (const Script script = scriptOf(vertAlign); script != SCRIPT_NORMAL) return script;
  }
  return SCRIPT_NORMAL;
}

void Font::setScript(Script script) const {
  if (script == SCRIPT_NORMAL) {
    element_.child("vertAlign").remove();
  } else if (isScript(script)) {
    element_.ensure("vertAlign").set("val", scripts[script]);
  }
}

Underline Font::underline() const {
  for (const Element u : element_.children("u")) {
    if (const Underline underline = underlineOf(u); underline != UNDERLINE_NONE) return underline;
  }
  return UNDERLINE_NONE;
}

void Font::setUnderline(Underline underline) const {
  if (underline == UNDERLINE_NONE) {
    element_.child("u").remove();
  } else {
    writeUnderline(element_.ensure("u"), underline);
  }
}

// The element tests keep the getters' fallbacks out, so a font without `sz` leaves the size unset
// instead of reporting the default font's.
FontProperties Font::properties() const {
  FontProperties properties;
  if (element_.child("sz")) properties.size = exactSize();
  if (element_.child("i")) properties.italic = flag(FontFlag::italic);
  if (element_.child("strike")) properties.strikeOut = flag(FontFlag::strikeOut);
  if (element_.child("color")) properties.color = color();
  properties.colorIsRgb = styles_->colors().rgbMode();
  if (element_.child("b")) properties.bold = flag(FontFlag::bold);
  if (element_.child("vertAlign")) properties.script = script();
  if (element_.child("u")) properties.underline = underline();
  if (element_.child("name")) properties.name = name();
  return properties;
}

void Font::apply(const FontProperties& properties) const {
  // setColor() interprets its argument by the book's mode, so the mode in which the colour was
  // recorded must hold here. Otherwise 0x00FF0000 from an RGB book would be written as a palette
  // index. The old mode returns at the end, even after an exception.
  const RgbModeScope mode(styles_->colors(), properties.colorIsRgb);
  if (properties.size) setSize(*properties.size);
  if (properties.italic) setFlag(FontFlag::italic, *properties.italic);
  if (properties.strikeOut) setFlag(FontFlag::strikeOut, *properties.strikeOut);
  if (properties.color) setColor(*properties.color);
  if (properties.bold) setFlag(FontFlag::bold, *properties.bold);
  if (properties.script) setScript(*properties.script);
  if (properties.underline) setUnderline(*properties.underline);
  if (properties.name) setName(*properties.name);
}

void Font::copyElementsOf(const Font& source) const {
  for (const Element property : source.element_.children()) {
    // The copy is created by its name alone, so children from another namespace are left out.
    if (property.space() != source.element_.space()) continue;
    const Element copy = element_.add(property.name());
    if (const auto value = property.find("val")) copy.set("val", *value);
    // A colour may sit in any of several attributes, not in "val", and is copied unconverted, so
    // no mode or theme affects it.
    if (property.is("color")) copyColor(property, copy);
  }
}

// Goes through the setters in document order, so a later `b` overrides an earlier one. Properties
// that the run does not mention keep their values.
void Font::applyRunProperties(Element rPr) const {
  for (const Element property : rPr.children()) {
    if (property.is("rFont")) setName(property.getXstring("val"));
    if (property.is("b")) setFlag(FontFlag::bold, isOn(property));
    if (property.is("i")) setFlag(FontFlag::italic, isOn(property));
    if (property.is("strike")) setFlag(FontFlag::strikeOut, isOn(property));
    if (property.is("color")) setColor(styles_->colors().read(property));
    if (property.is("sz")) setSize(pointsOf(property));
    if (property.is("u")) setUnderline(underlineOf(property));
    if (property.is("vertAlign")) setScript(scriptOf(property));
  }
}

void writeRunProperties(Element run, const FontProperties& properties) {
  // Creates `rPr` on first use, so a run with nothing to state gets none.
  const auto add = [run](std::string_view name) { return run.ensure("rPr").add(name); };
  if (properties.size) add("sz").set("val", *properties.size);
  if (properties.strikeOut.value_or(false)) add("strike");
  if (properties.italic.value_or(false)) add("i");
  if (const Color color = properties.color.value_or(COLOR_NONE);
      color != COLOR_NONE && !isAutomatic(color, properties.colorIsRgb)) {
    writeColor(add("color"), color, properties.colorIsRgb);
  }
  if (properties.bold.value_or(false)) add("b");
  // SCRIPT_NORMAL, when stated, is written as "baseline", unlike flags that are false, which are
  // omitted.
  if (properties.script && isScript(*properties.script)) add("vertAlign").set("val", scripts[*properties.script]);
  if (properties.underline.value_or(UNDERLINE_NONE) != UNDERLINE_NONE) writeUnderline(add("u"), *properties.underline);
  if (properties.name) add("rFont").setXstring("val", *properties.name);
}

double pointsOf(Element sz) {
  const double points = sz.get("val", 0.0);
  // NaN is handled first because clamp() would pass it through, and casting it to int is
  // undefined. A size of 1e12 becomes 2147483647.
  return std::isnan(points) ? 0 : std::clamp<double>(points, INT_MIN, INT_MAX);
}

}  // namespace celvo::xlsx
