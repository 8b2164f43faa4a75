/*
 * Describes the controls of formula pages as kit::Ctl values and supplies helpers that work on the
 * finished window. The builders put their controls on the page named by page_, unless a solve-for
 * button is given a container. A table of such descriptions also drives focusByGroups, which looks
 * up the widgets by name, so they must exist before it runs. The other helpers choose a time root,
 * copy values, fill the formula panel and attach a press handler, keeping no state here between
 * calls.
 */
#include "sets/formpage.h"

#include <QColor>
#include <QPoint>
#include <QRect>

#include <algorithm>
#include <cmath>
#include <vector>

#include "kit/canvas.h"
#include "kit/window.h"

namespace sets {
namespace {

const QColor kInk(0x00, 0x00, 0x00);
// The three backgrounds tell typed input, computed result and preset constant apart.
const QColor kInputBack(0xff, 0xff, 0xff);
const QColor kResultBack(0xe5, 0xe5, 0xe5);
const QColor kConstantBack(0xcc, 0xcc, 0xcc);
const QColor kLineInk(0x99, 0x99, 0x99);

}  // namespace

kit::Ctl FormPage::box(const QString& name, int x, int y, int w, int h,
                       const QString& caption) const {
    return kit::group(name, x, y, w, h, caption).size(12).in(page_);
}

// An empty container means the page itself.
kit::Ctl FormPage::solveFor(const QString& name, int x, int y, int w, int h, const QString& caption,
                            const QString& tip, const QString& container) const {
    return kit::radio(name, x, y, w, h, caption)
        .tip(tip)
        .size(11)
        .color(kInk)
        .in(container.isEmpty() ? page_ : container);
}

kit::Ctl FormPage::input(const QString& name, int x, int y, int w, int h,
                         const QString& text) const {
    return kit::field(name, x, y, w, h, text).size(12).color(kInk).background(kInputBack).in(page_);
}

// Starts from input, so the grey background has to be set after it to replace the white.
kit::Ctl FormPage::result(const QString& name, int x, int y, int w, int h) const {
    return input(name, x, y, w, h)
        .background(kResultBack)
        .boldFont()
        .tip(QStringLiteral("This is the formula's result field"));
}

kit::Ctl FormPage::constant(const QString& name, int x, int y, int w, int h,
                            const QString& text) const {
    return input(name, x, y, w, h, text).background(kConstantBack);
}

kit::Ctl FormPage::label(const QString& name, int x, int y, int w, int h, const QString& text,
                         const QString& tip, int points) const {
    return kit::label(name, x, y, w, h, text).size(points).color(kInk).tip(tip).in(page_);
}

kit::Ctl FormPage::calculate(const QString& name, int x, int y) const {
    return kit::button(name, x, y, 80, 20, QStringLiteral("Calculate"))
        .size(12)
        .tip(QStringLiteral("Click here to calculate the main formula"))
        .in(page_);
}

kit::Ctl FormPage::show(const QString& name, int x, int y, int w) const {
    return kit::button(name, x, y, w, 20, QStringLiteral("?"))
        .size(12)
        .tip(QStringLiteral("Click here to see the formula"))
        .in(page_);
}

// With a = 2, vi = -3 and d = -2 the roots are 2 and 1, so the result is 1.
double earliestTime(double written, double other, double a, double vi, double d) {
    if (a == 0.0) {
        // Without acceleration the quadratic formula would divide by zero. A zero vi makes t
        // infinite or NaN, which the check turns into `written`.
        const double t = d / vi;
        return std::isfinite(t) && t >= 0.0 ? t : written;
    }
    // NaN, as the square root of a negative number gives, must be ruled out before std::min, whose
    // comparisons it would upset.
    const bool first = std::isfinite(written) && written >= 0.0;
    const bool second = std::isfinite(other) && other >= 0.0;
    if (first && second)
        return std::min(written, other);
    // With a = -2, vi = 3 and d = -4 the "+√" root is -1 and the other is 4, so 4 is returned.
    if (second)
        return other;
    return written;
}

// Membership is geometric: a control belongs to a box when its centre lies inside the box's
// rectangle, whatever its parent. `previous` carries over from box to box, which joins the groups
// into one chain.
void focusByGroups(QWidget* window, std::span<const kit::Ctl> table) {
    QWidget* previous = nullptr;
    for (const kit::Ctl& box : table) {
        if (box.kind != kit::Kind::Group)
            continue;
        std::vector<const kit::Ctl*> members;
        for (const kit::Ctl& c : table)
            if (&c != &box && box.place.contains(c.place.center()) &&
                (c.kind == kit::Kind::Field || c.kind == kit::Kind::Popup ||
                 c.kind == kit::Kind::Button || c.kind == kit::Kind::Radio ||
                 c.kind == kit::Kind::Check))
                members.push_back(&c);
        // Hidden fields cannot be the result, though they still take part in the order. Of fields
        // with the same top, the first in the table wins. With visible fields at tops 40, 70 and
        // 100, the one at 100 is taken.
        const kit::Ctl* result = nullptr;
        for (const kit::Ctl* c : members)
            if (c->kind == kit::Kind::Field && c->visible &&
                (!result || c->place.top() > result->place.top()))
                result = c;
        // Lower ranks come first. The result test precedes the switch because the result is itself
        // a Field and would otherwise get 0. Buttons are told apart by their captions, so changing
        // "Calculate" or "?" in the builders changes the order here.
        auto rank = [result](const kit::Ctl* c) {
            if (c == result)
                return 1;
            switch (c->kind) {
                case kit::Kind::Field:
                case kit::Kind::Popup:
                case kit::Kind::Check:
                    return 0;
                case kit::Kind::Button:
                    if (c->text == QLatin1String("Calculate"))
                        return 2;
                    return c->text == QLatin1String("?") ? 3 : 4;
                default:
                    return 5;
            }
        };
        // Equal ranks go by top, then left; controls at the same spot keep their table order.
        std::stable_sort(members.begin(), members.end(), [&](const kit::Ctl* a, const kit::Ctl* b) {
            const int ra = rank(a), rb = rank(b);
            if (ra != rb)
                return ra < rb;
            if (a->place.top() != b->place.top())
                return a->place.top() < b->place.top();
            return a->place.left() < b->place.left();
        });
        for (const kit::Ctl* c : members) {
            QWidget* w = kit::find<QWidget>(window, c->name);
            // The very first control has no predecessor; each later one is linked behind the one
            // before it.
            if (previous)
                QWidget::setTabOrder(previous, w);
            previous = w;
        }
    }
}

// The value is formatted once, so the listed fields receive identical text.
void copyPlain(QWidget* window, std::initializer_list<const char*> fields, double v) {
    const QString text = kit::str(v);
    for (const char* f : fields)
        kit::setText(window, QString::fromLatin1(f), text);
}

void showFormula(QWidget* window, const QString& numerical, const QString& picture,
                 const QString& name, const QString& description, int number) {
    kit::setText(window, QStringLiteral("numericaldiscription"), numerical);
    // The canvas is used without a null check, so the window must have a Canvas1.
    kit::find<kit::Canvas>(window, QStringLiteral("Canvas1"))->setBackdrop(picture);
    kit::setText(window, QStringLiteral("formulanamedisplay"), name);
    kit::setText(window, QStringLiteral("formuladescription"), description);
    if (number >= 0)
        window->setProperty("abcdefg", number);
    // "?" shows the formula in the formula panel: its form with the button that
    // toggles it, its name and description come into view where the window scrolls.
    if (auto* w = qobject_cast<kit::Window*>(window)) {
        // Starts as a null rectangle, which leaves the first union equal to that part's own
        // rectangle.
        QRect shown;
        for (const char* part :
             {"PagePanel2", "PushButton156", "formulanamedisplay", "formuladescription"}) {
            if (!kit::exists(window, QLatin1String(part)))
                continue;
            const auto* c = kit::find<QWidget>(window, QLatin1String(part));
            // Each part is mapped into the content's coordinates, since parts may have different
            // parents; the content must be an ancestor of them.
            shown |= QRect(c->mapTo(w->content(), QPoint(0, 0)), c->size());
        }
        w->bringIntoView(shown);
    }
}

void showPortraitOnPress(QWidget* window, const QString& label) {
    kit::onMouseDown(window, label, [](QPoint) {
        // The portrait window is looked up at press time, and nothing happens if the lookup gives
        // null.
        if (kit::Window* portrait = kit::window(QStringLiteral("morvanewindow")))
            portrait->setVisible(true);
        return false;
    });
}

// Both end points are included, hence the + 1: from (10, 50) to (109, 50) gives a control 100 wide
// and 1 high. The end must not lie left of or above the start.
kit::Ctl line(const QString& name, int x1, int y1, int x2, int y2, int page) {
    return kit::ctl(kit::Kind::Line, name, x1, y1, x2 - x1 + 1, y2 - y1 + 1)
        .color(kLineInk)
        .in(kit::page(QStringLiteral("PagePanel1"), page));
}

}  // namespace sets
