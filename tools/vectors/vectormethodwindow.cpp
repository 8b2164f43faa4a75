/*
 * Lays out a fixed form of twenty text lines beside a picture and fills them from numbers shown in
 * another window. The constructor builds the controls with bare formulas as their first texts.
 * Each activation then reaches refresh() through event(): it reads magnitudes, angles and the
 * overall angle from the other window, has vectors::methodTexts word the results and writes them
 * back by control name. Those names tie the layout to refresh(), so both must spell them alike.
 */
#include "tools/vectors/vectormethodwindow.h"

#include <QEvent>

#include "kit/canvas.h"
#include "kit/forms.h"
#include "kit/menus.h"
#include "kit/numbers.h"
#include "tools/vectors/vectormodel.h"

KIT_REGISTER_WINDOW("lotsofvectors", tools::VectorMethodWindow)

namespace tools {

namespace {

// Rows step by 23 from 32 to 193; the last sine row sits at 194.
const int kXTops[8] = {32, 55, 78, 101, 124, 147, 170, 193};
const int kYTops[8] = {32, 55, 78, 101, 124, 147, 170, 194};

// Numbers count from 1, so loop index 0 with "xx" gives "xx1".
QString named(const char* base, int n) {
    return QString::fromLatin1(base) + QString::number(n);
}

}  // namespace

VectorMethodWindow::VectorMethodWindow() : kit::Window(QStringLiteral("lotsofvectors")) {
    setWindowTitle(QStringLiteral("Vector Method"));
    setFormSize(657, 340, true);
    setMinimumSize(64, 64);

    const QString panel = QStringLiteral("Rectangle1");
    const int right = Qt::AlignRight | Qt::AlignVCenter;
    const int left = Qt::AlignLeft | Qt::AlignVCenter;
    std::vector<kit::Ctl> t{
        kit::canvas(QStringLiteral("Canvas1"), 17, 17, 306, 304).pic(QStringLiteral("vectors1")),
        kit::ctl(kit::Kind::Rect, panel, 335, 17, 306, 304)
            .background(QColor(0xf2, 0xf2, 0xf2))
            .color(QColor(0x99, 0x99, 0x99)),
    };
    // arg() replaces both %1 marks, so the first row reads Mag1*cos(A1) until a refresh writes
    // numbers.
    for (int i = 0; i < 8; ++i)
        t.push_back(kit::label(named("xx", i + 1), 352, kXTops[i], 125, 20,
                               QStringLiteral("Mag%1*cos(A%1)").arg(i + 1))
                        .size(12)
                        .color(Qt::black)
                        .aligned(right)
                        .in(panel));
    for (int i = 0; i < 8; ++i)
        t.push_back(kit::label(named("yy", i + 1), 512, kYTops[i], 125, 20,
                               QStringLiteral("Mag%1*sin(A%1)").arg(i + 1))
                        .size(12)
                        .color(Qt::black)
                        .aligned(left)
                        .in(panel));
    const std::vector<kit::Ctl> rest{
        kit::label(QStringLiteral("StaticText17"), 355, 193, 16, 21, QStringLiteral("+"))
            .size(12)
            .color(Qt::black)
            .in(panel),
        kit::label(QStringLiteral("StaticText18"), 617, 192, 16, 21, QStringLiteral("+"))
            .size(12)
            .color(Qt::black)
            .in(panel),
        kit::ctl(kit::Kind::Separator, QStringLiteral("Separator1"), 352, 214, 123, 4).in(panel),
        kit::ctl(kit::Kind::Separator, QStringLiteral("Separator2"), 513, 214, 120, 4).in(panel),
        kit::label(QStringLiteral("xsum"), 355, 224, 120, 20, QStringLiteral("X-Sum"))
            .size(12)
            .color(Qt::black)
            .aligned(right)
            .in(panel),
        kit::label(QStringLiteral("ysum"), 512, 224, 121, 20, QStringLiteral("Y-Sum"))
            .size(12)
            .color(Qt::black)
            .aligned(left)
            .in(panel),
        kit::label(QStringLiteral("magnitude"), 343, 256, 297, 25,
                   QStringLiteral("Magnitude = sqrt( (x-sum)² + (y-sum)²)"))
            .size(12)
            .color(Qt::black)
            .aligned(Qt::AlignCenter)
            .in(panel),
        kit::label(QStringLiteral("angle"), 355, 287, 273, 25,
                   QStringLiteral("Angle = atan( Y-Sum / X-Sum )"))
            .size(12)
            .color(Qt::black)
            .aligned(Qt::AlignCenter)
            .in(panel),
    };
    t.insert(t.end(), rest.begin(), rest.end());
    // The span views the vector's own storage, which a further insertion could move, so it is
    // taken once the table is complete. The lookups after it use their results unchecked, so the
    // three names must stay in the table.
    kit::build(content(), std::span<const kit::Ctl>(t.data(), t.size()));
    // The "+" signs lie over the ends of the last row.
    kit::find<QWidget>(this, QStringLiteral("StaticText17"))->raise();
    kit::find<QWidget>(this, QStringLiteral("StaticText18"))->raise();
    kit::find<QWidget>(this, QStringLiteral("Canvas1"))->setFocusPolicy(Qt::NoFocus);

    // Close Window hides the window; its texts stay.
    bindMenu(QStringLiteral("FileCloseWindow"), [this] {
        hide();
        return false;
    });
}

void VectorMethodWindow::enableMenuItems() {
    kit::enableMenuItem(QStringLiteral("FileCloseWindow"));
}

bool VectorMethodWindow::event(QEvent* e) {
    // Picks up edits made in the other window before this one came to the front; the event still
    // goes on to the base class.
    if (e->type() == QEvent::WindowActivate)
        refresh();
    return kit::Window::event(e);
}

void VectorMethodWindow::refresh() {
    // Set One is reached by its class name, created afresh when it was closed.
    kit::Window* set = kit::window(QStringLiteral("mainwindow1"));
    // With no window to read from, the texts stay as they are.
    if (!set)
        return;
    vectors::Column m{};
    vectors::Column a{};
    for (int i = 0; i < vectors::kRows; ++i)
        m[i] = kit::val(kit::text(set, named("mmagnitude", i + 1)));
    for (int i = 0; i < vectors::kRows; ++i)
        a[i] = kit::val(kit::text(set, named("aangle", i + 1)));
    // The overall angle is taken as the other window shows it, not worked out again from m and a.
    const double s = kit::val(kit::text(set, QStringLiteral("bigangle")));
    const auto texts = vectors::methodTexts(m, a, s);
    // The names follow the order of methodTexts' array: 0 to 7 the X lines, 8 to 15 the Y lines,
    // then the two sums, the magnitude and the angle. A name moved here alone would receive
    // another line's text, and a name added would index past the array's twenty entries.
    QStringList names;
    for (int i = 0; i < 8; ++i)
        names << named("xx", i + 1);
    for (int i = 0; i < 8; ++i)
        names << named("yy", i + 1);
    names << QStringLiteral("xsum") << QStringLiteral("ysum") << QStringLiteral("magnitude")
          << QStringLiteral("angle");
    for (int i = 0; i < names.size(); ++i)
        kit::setText(this, names[i], texts[size_t(i)]);
}

}  // namespace tools
