#pragma once
// What every formula page shares: the look of a formula group's controls (group
// box, solve-for buttons, input and result fields, labels, "Calculate" and "?"
// buttons) on one page of the set window's page panel, and reading and writing
// its fields.

#include <QString>

#include <initializer_list>
#include <span>

#include "kit/forms.h"
#include "kit/numbers.h"

namespace kit {
class Window;
}

namespace sets {

class FormPage {
  public:
    // Page `value` of `PagePanel1`.
    explicit FormPage(int value) : page_(kit::page(QStringLiteral("PagePanel1"), value)) {}
    const QString& page() const { return page_; }

    // A group box captioned with the formula's name (12 points).
    kit::Ctl box(const QString& name, int x, int y, int w, int h, const QString& caption) const;
    // A solve-for button (11 points), on the page or inside `container` (a group box).
    kit::Ctl solveFor(const QString& name, int x, int y, int w, int h, const QString& caption,
                      const QString& tip, const QString& container = {}) const;
    // An input field: black on white, 12 points.
    kit::Ctl input(const QString& name, int x, int y, int w = 80, int h = 22,
                   const QString& text = {}) const;
    // A result field: bold on #e5e5e5 with the result help tag; editable, since the
    // solve-for buttons read it.
    kit::Ctl result(const QString& name, int x, int y, int w = 80, int h = 22) const;
    // A constants field: black on #cccccc, preset with its constant.
    kit::Ctl constant(const QString& name, int x, int y, int w, int h, const QString& text) const;
    // A unit or caption label (11 points unless told), black.
    kit::Ctl label(const QString& name, int x, int y, int w, int h, const QString& text,
                   const QString& tip = {}, int points = 11) const;
    // "Calculate" (80 x 20) and "?" (29 x 20 unless told) buttons with their help tags.
    kit::Ctl calculate(const QString& name, int x, int y) const;
    kit::Ctl show(const QString& name, int x, int y, int w = 29) const;

  private:
    QString page_;
};

// Gives each group box of a page's form a keyboard order a user can live with: the
// input fields (and mode menus) top to bottom, the result field (the lowest field
// shown), "Calculate", "?", other buttons, then the solve-for buttons, so that Tab
// never lands on a solve-for button (which Space would press) before the fields.
// For pages whose form leaves the focus order open; groups follow in table order.
void focusByGroups(QWidget* window, std::span<const kit::Ctl> table);

// Short names for the pages' handlers: a field read as a number, and a value
// written into a field through the rounding rule.
inline double num(QWidget* window, const QString& field) {
    return kit::fieldValue(window, field);
}
inline void put(QWidget* window, const QString& field, double v) {
    kit::writeRounded(window, field, v);
}

// Auto-Input copies: the plain text of the unrounded value into each field.
void copyPlain(QWidget* window, std::initializer_list<const char*> fields, double v);

// The time at which a body starting at speed vi with acceleration a has covered
// d: the smallest non-negative root of a/2·t² + vi·t − d = 0, or d/vi when a = 0.
// `written` is the "+√" root as the formula computes it and `other` the "−√" root;
// where no root is real and non-negative, `written` stands.
double earliestTime(double written, double other, double a, double vi, double d);

// Fills the window's formula panel: numerical form, picture, name and description.
// The panel's view (picture or numerical form) stays. `number` goes into the window
// property `abcdefg`; a negative number leaves it alone.
void showFormula(QWidget* window, const QString& numerical, const QString& picture,
                 const QString& name, const QString& description, int number);

// A unit label whose press shows the portrait window (the press is not tracked).
void showPortraitOnPress(QWidget* window, const QString& label);

// A line control of one pixel from (x1, y1) to (x2, y2), horizontal or vertical, in
// the forms' grey, on page `page` of `PagePanel1`.
kit::Ctl line(const QString& name, int x1, int y1, int x2, int y2, int page);

}  // namespace sets
