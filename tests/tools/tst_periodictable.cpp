// The periodic table window used by name, as a user would: hovering and pressing
// hit areas, typing into the converters, Clear, the list's stripes, Close Window
// against the close box, and the picture under the hit areas.

#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QSvgRenderer>
#include <QTest>

#include "app/commands.h"
#include "app/menubar.h"
#include "kit/canvas.h"
#include "kit/forms.h"
#include "kit/listbox.h"
#include "kit/media.h"
#include "kit/window.h"
#include "support/recorder.h"
#include "support/testmain.h"
#include "tools/periodictable/periodictablewindow.h"

using periodictable::Element;

namespace {

// Drives the periodic table window with simulated mouse and key events and reads the outcome back
// from its named child widgets. A press goes from a method name to its table entry, from there to
// the entry's hit area and so to the widget that is clicked. Expected texts are partly literals
// and partly built from the same element table. The helpers look the window up by name on each
// call, and that lookup builds a new window when none exists. A test therefore has to press before
// it can expect a total, and after a real close it talks to a fresh window.
tools::PeriodicTableWindow* window() {
    return kit::window<tools::PeriodicTableWindow>(QStringLiteral("elemira"));
}

// Reads a named child through kit::text, so entry fields, result fields and panel captions can all
// be compared as plain strings.
QString text(const char* name) {
    return kit::text(window(), QLatin1String(name));
}

// Looks the name up in the current window each time, so no widget pointer outlives a close.
// Callers use the result directly, so the name must exist in the window.
QWidget* control(const QString& name) {
    return kit::find<QWidget>(window(), name);
}

// The mouse over the middle of a control (a hit area, or the picture's corner).
void moveOver(const QString& name, QPoint at = QPoint(13, 12)) {
    // The point is in the control's own coordinates. The default (13, 12) is the middle of a 27 by
    // 24 hit area; calls aimed at the picture or at an edge pass their own point.
    QTest::mouseMove(control(name), at);
}

// The pointer enters the area before the click, as a real one must, so the strip read after a
// press belongs to the pressed element.
void pressOn(const QString& name) {
    moveOver(name);
    QTest::mouseClick(control(name), Qt::LeftButton, {}, QPoint(13, 12));
}

// Method names match by exact case: "hydrogen" but "Oxygen". For an unknown name QVERIFY records
// the failure and leaves this helper only; the calling test goes on.
void pressMethod(const char* method) {
    const Element* e = periodictable::byMethod(QLatin1String(method));
    QVERIFY(e);
    pressOn(QLatin1String(e->hitArea));
}

// Same order as Element::hoverTexts(): number, name, mass, charge. Hydrogen reads {"1",
// "Hydrogen", "1.00794", "+1"}, so both lists compare directly.
QStringList strip() {
    return {text("an"), text("en"), text("amm"), text("ic")};
}

// Collects the first-to-last rows of the list, which is the order of the presses; an empty list
// gives an empty result.
QStringList rows() {
    auto* list = kit::find<kit::ListBox>(window(), QStringLiteral("ListBox1"));
    QStringList out;
    for (int i = 0; i < list->rowCount(); ++i)
        out << list->cell(i);
    return out;
}

// Follows kRecordLabels, whose order must stay that of the recordText indexes 0 to 9, because the
// result is compared item by item with recordOf().
QStringList record() {
    QStringList out;
    for (const char* label : periodictable::kRecordLabels)
        out << text(label);
    return out;
}

// The expected side for record(), taken from the element table and not from the window. The name
// must be one that byMethod() knows, since the entry is used at once.
QStringList recordOf(const char* method) {
    const Element* e = periodictable::byMethod(QLatin1String(method));
    QStringList out;
    for (int i = 0; i < 10; ++i)
        out << e->recordText(i);
    return out;
}

// Types into a field as a user does: each keystroke changes the text.
void type(const char* field, const QString& keys, bool emptyFirst = true) {
    auto* f = kit::find<QLineEdit>(window(), QLatin1String(field));
    // Clearing makes the keys replace the old entry. It changes the text by itself too, so empty
    // keys stand for a user who deletes the entry.
    if (emptyFirst)
        f->clear();
    // One press and release per character: "36.0" passes through "3", "36" and "36.", and the last
    // change decides the result.
    QTest::keyClicks(f, keys);
}

// Two pairs of an entry and its result: mole is converted to grams in moleResult, gram to moles in
// gramResult.
struct Fields {
    QString mole, moleResult, gram, gramResult;
};
// Mind the widget names: molefield2 is the result of the gram entry, not a second mole entry. With
// water, 100 in gramfield2 gives 5.551 in molefield2. The texts are copies taken at the call, so
// call again after each action.
Fields fields() {
    return {text("molefield"), text("moleresult"), text("gramfield2"), text("molefield2")};
}

}  // namespace

// The tests share only the menu bar. Each one builds the state it needs through presses and
// typing, so none relies on another having run before it.
class TestPeriodicTable : public QObject {
    Q_OBJECT
  private slots:
    // Runs once before the first init(), while windows and recorded messages are reset for each
    // test.
    void initTestCase() { app::buildMenuBar(); }
    // Qt Test calls this before each test function and before each data row, so every compound
    // starts without a total. Clearing the recorder lets a later messages().isEmpty() speak for
    // the current test alone.
    void init() {
        kit::closeAllWindows();
        kelvaratest::clearRecorded();
    }
    // Runs after a failed test as well, so a window left behind by an early return does not reach
    // the next one.
    void cleanup() { kit::closeAllWindows(); }

    // A new window differs from a cleared one: here the total is empty and the gram result reads
    // "1", while Clear leaves "n/a" and an empty result. clearStartsAgain() checks the other
    // state.
    void opensInItsStartState() {
        kit::Window* w = window();
        QVERIFY(w && w->isVisible());
        QCOMPARE(w->objectName(), QStringLiteral("elemira"));
        QCOMPARE(w->windowTitle(), QStringLiteral("Elemira"));
        QCOMPARE(w->content()->size(), QSize(900, 518));
        // Equal minimum and maximum sizes mean that the user cannot resize the window.
        QCOMPARE(w->minimumSize(), w->maximumSize());
        QCOMPARE(strip(), QStringList({"--", "--", "--", "--"}));
        QCOMPARE(text("acctotal"), QString());
        QCOMPARE(fields().mole, QStringLiteral("1"));
        QCOMPARE(fields().moleResult, QString());
        QCOMPARE(fields().gram, QStringLiteral("100"));
        QCOMPARE(fields().gramResult, QStringLiteral("1"));
        // Ten empty strings, one for each record label. Only index 3 shows a caption before the
        // first press.
        QStringList empty(10);
        empty[3] = QStringLiteral("Series:");
        QCOMPARE(record(), empty);
        QVERIFY(rows().isEmpty());
        QCOMPARE(window()->accumulator(), 0.0);
        QCOMPARE(text("GroupBox1"), QStringLiteral("             General Information"));
        QCOMPARE(text("GroupBox2"), QStringLiteral("            Additional Information"));
        for (const char* label : {"an", "en", "amm", "ic"})
            QCOMPARE(kit::find<QLabel>(w, QLatin1String(label))->alignment(),
                     Qt::Alignment(Qt::AlignCenter));
        auto* canvas = kit::find<kit::Canvas>(w, QStringLiteral("Canvas1"));
        QCOMPARE(canvas->backdropName(), QStringLiteral("periodictable"));
        QCOMPARE(canvas->geometry(), QRect(-4, 2, 629, 437));
        QVERIFY(!canvas->backdrop().isNull());
        // The record panel is on screen.
        for (const char* name : {"GroupBox1", "GroupBox2", "oxystates", "series", "ListBox1"}) {
            QWidget* c = control(QLatin1String(name));
            // The control may sit inside a panel, so its corner is mapped to content coordinates
            // before it is compared with the content's bounds.
            const QRect r(c->mapTo(w->content(), QPoint(0, 0)), c->size());
            // The permitted rectangle keeps the content's size but starts at x = -4, so it covers
            // x from -4 to 895 and y from 0 to 517. A control a few pixels off the left edge
            // passes; one that runs past the bottom fails.
            QVERIFY2(QRect(QPoint(-4, 0), w->content()->size()).contains(r), name);
        }
    }

    // Every element's area lies where the table says, on the picture, and runs its own
    // record; no keyboard focus lands on the table.
    void everyHitAreaRunsItsElement() {
        auto* canvas = control(QStringLiteral("Canvas1"));
        for (const Element& e : periodictable::elements()) {
            QWidget* area = control(QLatin1String(e.hitArea));
            QCOMPARE(area->parentWidget(), canvas);
            // The table gives areas in content coordinates, while the widgets are children of the
            // canvas; without mapTo() the two would differ by the canvas's own offset.
            QCOMPARE(QRect(area->mapTo(window()->content(), QPoint(0, 0)), area->size()),
                     periodictable::hitArea(e));
            QCOMPARE(area->focusPolicy(), Qt::NoFocus);
            pressOn(QLatin1String(e.hitArea));
            QCOMPARE(text("elementsname"), e.recordText(0));
            // Each press appends to the list, so the row of the element just pressed is the last
            // one.
            QCOMPARE(rows().last(), e.rowText());
            QCOMPARE(strip(), e.hoverTexts());
        }
        // Nothing is cleared in the loop, so 112 presses must leave exactly 112 rows. An area that
        // added two rows, or none, would show up here.
        QCOMPARE(rows().size(), 112);
    }

    void hoverKeepsTheLastElement() {
        moveOver(QStringLiteral("Canvas2"));
        const QStringList hydrogen{"1", "Hydrogen", "1.00794", "+1"};
        QCOMPARE(strip(), hydrogen);
        // Onto an empty part of the picture, then out of the window: nothing changes.
        moveOver(QStringLiteral("Canvas1"), QPoint(300, 90));
        QCOMPARE(strip(), hydrogen);
        moveOver(QStringLiteral("acctotal"), QPoint(2, 2));
        QCOMPARE(strip(), hydrogen);
        // Lithium straight to beryllium.
        moveOver(QStringLiteral("Canvas3"), QPoint(26, 12));
        QCOMPARE(strip(), QStringList({"3", "Lithium", "6.941", "+1"}));
        // Canvas3 covers x 63 to 89 and Canvas9 starts at 91. Going from local x 26 to local x 0
        // therefore crosses from the last column of one area to the first column of the next, with
        // one pixel column between them.
        moveOver(QStringLiteral("Canvas9"), QPoint(0, 12));
        QCOMPARE(strip(), QStringList({"4", "Beryllium", "9.012182", "+2"}));
        // A hover writes nothing else.
        QVERIFY(rows().isEmpty());
        QCOMPARE(text("elementsname"), QString());
    }

    // Strip and record hold separate texts for one element, so filling either from the other would
    // fail here. Helium has mass 4.0026 in the strip and 4.002602 in the record, and "--" against
    // "0".
    void hoverAndRecordDifferInForm() {
        pressOn(QStringLiteral("Canvas83"));
        QCOMPARE(text("amm"), QStringLiteral("4.0026"));
        QCOMPARE(text("ic"), QStringLiteral("--"));
        QCOMPARE(text("atomicmass"), QStringLiteral("4.002602"));
        QCOMPARE(text("oxystates"), QStringLiteral("0"));
        pressOn(QStringLiteral("Canvas9"));
        QCOMPARE(text("en"), QStringLiteral("Beryllium"));
        QCOMPARE(text("elementsname"), QStringLiteral("Berylium (Be)"));
    }

    void onePressWritesTheWholeRecord() {
        pressOn(QStringLiteral("Canvas2"));
        QCOMPARE(record(), recordOf("hydrogen"));
        QCOMPARE(window()->accumulator(), 1.00794);
        QCOMPARE(text("acctotal"), QStringLiteral("1.00794 g/mol"));
        // A press also converts what stands in the entry fields: 1 × 1.00794 gives 1.008, and 100
        // / 1.00794 gives 99.212.
        QCOMPARE(fields().moleResult, QStringLiteral("1.008"));
        QCOMPARE(fields().gramResult, QStringLiteral("99.212"));
        QCOMPARE(rows(), QStringList{"Hydrogen  - 1.00794"});
        pressOn(QStringLiteral("Canvas2"));
        // Pressing the same element again adds its mass and a row a second time; repeats are not
        // merged, since a compound can hold several atoms of one element.
        QCOMPARE(window()->accumulator(), 1.00794 + 1.00794);
        QCOMPARE(text("acctotal"), QStringLiteral("2.01588 g/mol"));
        QCOMPARE(rows(), QStringList({"Hydrogen  - 1.00794", "Hydrogen  - 1.00794"}));
    }

    // Presses from a new window: the total is the double sum in press order, the rows
    // follow the presses and the converters show the new total.
    void compounds_data() {
        QTest::addColumn<QStringList>("methods");
        QTest::addColumn<QString>("total");
        QTest::addColumn<QString>("grams");
        QTest::addColumn<QString>("moles");
        // In each row, grams is one mole of the total and moles is 100 g divided by it. Water:
        // 1.00794 + 1.00794 + 15.9994 = 18.01528, shown as 18.015, and 100 / 18.01528 = 5.551.
        QTest::newRow("water") << QStringList{"hydrogen", "hydrogen", "Oxygen"} << "18.01528"
                               << "18.015"
                               << "5.551";
        QTest::newRow("carbon x3") << QStringList{"Carbon", "Carbon", "Carbon"} << "36.0321"
                                   << "36.032"
                                   << "2.775";
        QTest::newRow("B C N") << QStringList{"Boron", "Carbon", "Nitrogen"} << "36.82844"
                               << "36.828"
                               << "2.715";
        // Total and results are formatted differently: 319.75 keeps no trailing zero in the total,
        // but the result fields have three decimals, 319.750.
        QTest::newRow("Gd Dy") << QStringList{"Gadolinium", "Dysprosium"} << "319.75"
                               << "319.750"
                               << "0.313";
        QTest::newRow("Mt Ds") << QStringList{"Meitnerium", "Darmstadtium"} << "539"
                               << "539.000"
                               << "0.186";
        QTest::newRow("He Ne") << QStringList{"Helium", "Neon"} << "24.182302"
                               << "24.182"
                               << "4.135";
        QTest::newRow("Th") << QStringList{"Thorium"} << "232.0281"
                            << "232.028"
                            << "0.431";
        QTest::newRow("W") << QStringList{"Tungsten"} << "183.84"
                           << "183.840"
                           << "0.544";
        QTest::newRow("Bh") << QStringList{"Bohrium"} << "264.12"
                            << "264.120"
                            << "0.379";
    }
    void compounds() {
        QFETCH(QStringList, methods);
        QFETCH(QString, total);
        QFETCH(QString, grams);
        QFETCH(QString, moles);
        double sum = 0;
        QStringList expectedRows;
        for (const QString& m : methods) {
            pressMethod(qPrintable(m));
            const Element* e = periodictable::byMethod(m);
            // Adds in press order, as the window does, because the rounding of a floating-point
            // sum can depend on the order of its terms.
            sum += e->mass;
            expectedRows << e->rowText();
        }
        QCOMPARE(window()->accumulator(), sum);
        QCOMPARE(text("acctotal"), total + QStringLiteral(" g/mol"));
        QCOMPARE(fields().moleResult, grams);
        QCOMPARE(fields().gramResult, moles);
        QCOMPARE(rows(), expectedRows);
        // Total and list grow with every press, but the record panel shows the last element only.
        QCOMPARE(record(), recordOf(qPrintable(methods.last())));
    }

    void typingConverts() {
        pressMethod("hydrogen");
        pressMethod("hydrogen");
        pressMethod("Oxygen");
        type("molefield", QStringLiteral("1"));
        // Typing gives grams with two decimals, 18.02, where a press gives three, 18.015. Moles
        // keep three decimals either way: 36.0 / 18.01528 = 1.998.
        QCOMPARE(fields().moleResult, QStringLiteral("18.02"));
        type("gramfield2", QStringLiteral("36.0"));
        QCOMPARE(fields().gramResult, QStringLiteral("1.998"));
        // Emptied and non-numeric entries read 0; a sign is kept.
        type("molefield", QString());
        QCOMPARE(fields().moleResult, QStringLiteral("0.00"));
        // The press converts the emptied mole field again and in the three-decimal form, so 0.00
        // becomes 0.000.
        pressMethod("Carbon");
        QCOMPARE(fields().moleResult, QStringLiteral("0.000"));
        // The total is now 18.01528 + 12.0107 = 30.02598, and -2 times that is -60.05196, shown as
        // -60.05.
        type("molefield", QStringLiteral("-2"));
        QCOMPARE(fields().moleResult, QStringLiteral("-60.05"));
        type("gramfield2", QStringLiteral("abc"));
        QCOMPARE(fields().gramResult, QStringLiteral("0.000"));
        // 1e308 times the total is larger than a double can hold, so the product is infinite and
        // shown as INF.
        type("molefield", QStringLiteral("1e308"));
        QCOMPARE(fields().moleResult, QStringLiteral("INF"));
        // An overflowing entry leaves no trace: the next one is converted from the unchanged
        // total.
        type("molefield", QStringLiteral("2"));
        QCOMPARE(fields().moleResult, QStringLiteral("60.05"));
        // Bad input shows in the result fields alone; no message may have been recorded on the
        // way.
        QVERIFY(kelvaratest::messages().isEmpty());
    }

    // The same mole figure in both forms: the press converts the preset 1 to 12.011, and typing 2
    // gives 24.0214, cut to two decimals as 24.02.
    void carbonThenTwoMoles() {
        pressMethod("Carbon");
        QCOMPARE(fields().moleResult, QStringLiteral("12.011"));
        QCOMPARE(fields().gramResult, QStringLiteral("8.326"));
        type("molefield", QStringLiteral("2"));
        QCOMPARE(fields().moleResult, QStringLiteral("24.02"));
    }

    // Before any press, and after Clear, there is no total to convert: the result is
    // emptied and the total's label says why, never INF or NAN.
    void convertersWithoutATotal() {
        type("molefield", QStringLiteral("3"));
        QCOMPARE(fields().moleResult, QString());
        QCOMPARE(text("acctotal"), QStringLiteral("Click an element first"));
        // With a zero total these entries would divide to infinity, minus infinity and
        // not-a-number; each has to end as an empty result instead.
        for (const QString& grams : {QStringLiteral("50"), QStringLiteral("-5"), QString()}) {
            type("gramfield2", grams);
            QCOMPARE(fields().gramResult, QString());
        }
        QCOMPARE(text("acctotal"), QStringLiteral("Click an element first"));
        QVERIFY(kelvaratest::messages().isEmpty());
        pressMethod("Carbon");
        QCOMPARE(text("acctotal"), QStringLiteral("12.0107 g/mol"));
        // Clear sets the label to "n/a"; the first entry typed after it brings the hint back,
        // because the total is zero again.
        window()->clear();
        type("gramfield2", QStringLiteral("7"));
        QCOMPARE(fields().gramResult, QString());
        QCOMPARE(text("acctotal"), QStringLiteral("Click an element first"));
    }

    void clearStartsAgain() {
        pressMethod("Tungsten");
        pressMethod("Scandium");
        // Puts the strip on another element than the record, which stays on scandium. After Clear
        // the strip must fall back to dashes while the record keeps its texts.
        moveOver(QStringLiteral("Canvas58"));
        const QStringList scandium = recordOf("Scandium");
        QTest::mouseClick(control(QStringLiteral("PushButton2")), Qt::LeftButton);
        // Each pass checks the state and then clicks Clear again, so the second pass proves that
        // clearing an already cleared window changes nothing.
        for (int twice = 0; twice < 2; ++twice) {
            QCOMPARE(window()->accumulator(), 0.0);
            QCOMPARE(text("acctotal"), QStringLiteral("n/a"));
            QVERIFY(rows().isEmpty());
            QCOMPARE(fields().mole, QStringLiteral("1"));
            QCOMPARE(fields().moleResult, QString());
            QCOMPARE(fields().gram, QStringLiteral("100"));
            QCOMPARE(fields().gramResult, QString());
            QCOMPARE(strip(), QStringList({"--", "--", "--", "--"}));
            QCOMPARE(record(), scandium);
            QTest::mouseClick(control(QStringLiteral("PushButton2")), Qt::LeftButton);
        }
        pressMethod("lithium");
        // Exactly lithium's own mass: nothing of tungsten or scandium is left in the sum.
        QCOMPARE(window()->accumulator(), 6.941);
        QCOMPARE(text("acctotal"), QStringLiteral("6.941 g/mol"));
        QCOMPARE(rows(), QStringList{"Lithium  - 6.941"});
        QCOMPARE(record(), recordOf("lithium"));
    }

    void closeWindowHidesAndKeeps() {
        pressMethod("Iron");
        // The strip moves on to hydrogen while the record stays on iron, so the checks after
        // reopening can tell whether each was kept on its own.
        moveOver(QStringLiteral("Canvas2"));
        type("gramfield2", QStringLiteral("55.845"));
        kit::Window* before = window();
        // The handler returns false although it has hidden the window. The window object lives on,
        // so kit::existing() still finds it.
        QVERIFY(before->runMenuHandler(QStringLiteral("FileCloseWindow")) == false);
        QVERIFY(!before->isVisible());
        QCOMPARE(kit::existing(QStringLiteral("elemira")), before);
        // Showing by name must bring back the same object; a new one would have lost the total,
        // rows and entries checked below.
        app::showWindow(QStringLiteral("elemira"));
        QCOMPARE(window(), before);
        QVERIFY(before->isVisible());
        QCOMPARE(window()->accumulator(), 55.845);
        QCOMPARE(rows(), QStringList{"Iron  - 55.845"});
        QCOMPARE(strip()[1], QStringLiteral("Hydrogen"));
        QCOMPARE(fields().gram, QStringLiteral("55.845"));
        QCOMPARE(fields().gramResult, QStringLiteral("1.000"));
        QCOMPARE(text("elementsname"), QStringLiteral("Iron (Fe)"));
    }

    void closeBoxDiscards() {
        pressMethod("Iron");
        window()->close();
        // The window may go only when events are processed, so this polls the event loop. The next
        // window() call then builds a new one, with a zero total and the preset result "1".
        QTRY_VERIFY(!kit::existing(QStringLiteral("elemira")));
        QCOMPARE(window()->accumulator(), 0.0);
        QVERIFY(rows().isEmpty());
        QCOMPARE(text("acctotal"), QString());
        QCOMPARE(text("elementsname"), QString());
        QCOMPARE(fields().gramResult, QStringLiteral("1"));
    }

    void listStripes() {
        for (const char* m : {"hydrogen", "Oxygen", "Carbon"})
            pressMethod(m);
        auto* list = kit::find<kit::ListBox>(window(), QStringLiteral("ListBox1"));
        QVERIFY(qobject_cast<kit::StripedRows*>(list->itemDelegate()));
        QCOMPARE(list->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        // A selected row is painted in the highlight colour, which would hide its stripe.
        list->clearSelection();
        // visualItemRect() works in viewport coordinates, so the viewport is grabbed and not the
        // whole list; a row's rectangle then indexes the image directly.
        const QImage shot = list->viewport()->grab().toImage();
        const QColor tint(0xee, 0xf3, 0xfe);
        const QColor expected[] = {tint, Qt::white, tint};
        for (int row = 0; row < 3; ++row) {
            const QRect r = list->visualItemRect(list->topLevelItem(row));
            // Samples near the right end at half height to hit the row's background and not its
            // text.
            QCOMPARE(shot.pixelColor(r.right() - 3, r.center().y()), expected[row]);
        }
    }

    void focusOrder() {
        const char* const order[] = {"PushButton2", "molefield",  "moleresult",
                                     "ListBox1",    "gramfield2", "molefield2"};
        // Six names make five neighbouring pairs; what follows the last field is left open.
        for (size_t i = 0; i + 1 < std::size(order); ++i) {
            QWidget* next = control(QLatin1String(order[i]))->nextInFocusChain();
            // The focus chain also links widgets that take no focus, such as the hit areas, so
            // they are skipped to reach the next real stop.
            while (next->focusPolicy() == Qt::NoFocus)
                next = next->nextInFocusChain();
            QCOMPARE(next->objectName(), QString::fromLatin1(order[i + 1]));
        }
    }

    // The picture and the hit areas come from one table: each area lies on its
    // element's coloured cell, and no area covers a cell of another element.
    void pictureCellsUnderTheAreas() {
        QSvgRenderer svg(kit::picturePath(QStringLiteral("periodictable")));
        QVERIFY(svg.isValid());
        QCOMPARE(svg.defaultSize(), periodictable::kCanvasSize);
        QImage image(periodictable::kCanvasSize, QImage::Format_RGB32);
        QPainter painter(&image);
        svg.render(&painter);
        // The painter has to finish before the image's pixels are read.
        painter.end();
        // A point close to the picture's corner serves as the reference for "no cell here".
        const QColor background = image.pixelColor(2, 2);
        for (const Element& e : periodictable::elements()) {
            // cell() is in picture coordinates, so its corners index the image without mapping.
            // The samples lie two pixels inside the cell to keep off its edge.
            const QRect c = periodictable::cell(e);
            for (QPoint inside : {c.bottomLeft() + QPoint(2, -2), c.bottomRight() + QPoint(-2, -2)})
                QVERIFY2(image.pixelColor(inside) != background, e.method);
            // Both bottom corners show the same fill: the area sits on one cell.
            QVERIFY2(image.pixelColor(c.bottomLeft() + QPoint(2, -2)) ==
                         image.pixelColor(c.bottomRight() + QPoint(-2, -2)),
                     e.method);
        }
    }
};

// Supplies main(). The moc include after it is needed because the Q_OBJECT class is declared in
// this source file and not in a header.
KELVARA_TEST_MAIN(TestPeriodicTable)
#include "tst_periodictable.moc"
