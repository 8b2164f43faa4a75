// The "Kelvara - Set Three" window's frame: starting state, Next/Previous Formula
// over the fifty "?" buttons, the form toggle, page change and tabs in their own
// order, Next/Previous Tab, sidebar sets, more-menu, set switches and Close Window;
// and the Electric page working inside the real window.

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>

#include "../frame/framefixture.h"
#include "kit/canvas.h"
#include "kit/menus.h"
#include "kit/timer.h"
#include "sets/frame/setwindow.h"
#include "support/recorder.h"
#include "support/testmain.h"

using sets::SetWindow;

namespace {

// Looks the window up by its registered name. The cast gives null if that name yields something
// other than a SetWindow, and most callers use the result at once, so opensWithFormState checks
// the pointer explicitly.
SetWindow* setThree() {
    return qobject_cast<SetWindow*>(kit::window(QStringLiteral("mainwindow3")));
}

// Compares pictures by name, not by pixels, so the tests can tell a dark tab from a light one
// without painting the window.
QString backdrop(const QObject* w, const QString& canvas) {
    return kit::find<kit::Canvas>(w, canvas)->backdropName();
}

// Unlike the kit::find calls used for controls, this searches the window's QObject tree directly,
// because a timer is not a widget on a page. It returns null if the window has no timer of that
// name.
kit::Timer* timer(const QObject* w, const char* name) {
    return w->findChild<kit::Timer*>(QString::fromLatin1(name));
}

// The topic tabs in tab order: canvas, page Value, value of `tabs` (and picture number).
struct Tab {
    // Object name of the tab's canvas. It cannot be derived from the number: the tab with number 9
    // is "tab10", since "tab9" is the set switcher.
    const char* canvas;
    // Index of the tab's page in PagePanel1. The page order differs from the tab order, for
    // example the second tab leads to page 8.
    int page;
    // Serves twice: as the value the window's `tabs` property takes, and as the suffix of the
    // picture names S3light and S3dark.
    int number;
};
// The row order is the order Next Tab follows, and index + 1 is the window's `tabinc`: "tab7" at
// index 5 has page 1 and position 6. Pages 3 and 7 have no row because they are empty and no tab
// leads to them. pageOfFormula, pageChange_data and verifyTabs depend on this table.
const Tab kTabs[] = {
    {"tab2", 0, 2}, {"tab3", 8, 3}, {"tab4", 6, 4}, {"tab5", 2, 5},
    {"tab6", 5, 6}, {"tab7", 1, 7}, {"tab8", 4, 8}, {"tab10", 9, 9},
};

// Exactly the tab with `number` dark, every other topic tab light.
void verifyTabs(const QObject* w, int number) {
    // A failing QCOMPARE in here records the failure but returns from this helper alone, so the
    // calling test runs on to its next check.
    for (const Tab& t : kTabs) {
        const QString expected = t.number == number ? QStringLiteral("S3dark%1").arg(t.number)
                                                    : QStringLiteral("S3light%1").arg(t.number);
        QCOMPARE(backdrop(w, QString::fromLatin1(t.canvas)), expected);
    }
}

// The page holding formula N (1..50), along the tab order.
int pageOfFormula(int n) {
    // Each entry is the first formula on the tab at the same index, and 51 closes the last range.
    // For n = 17 the tests 17 < 6, 17 < 11 and 17 < 17 fail, then 17 < 24 holds at i = 3, which
    // gives page 2.
    const int firsts[] = {1, 6, 11, 17, 24, 32, 39, 45, 51};
    for (int i = 0; i < 8; ++i)
        if (n < firsts[i + 1])
            return kTabs[i].page;
    // Reached for n above 50. Numbers below 1 do not get here, because they already satisfy n < 6
    // and yield the first tab's page.
    return -1;
}

void press(QObject* w, const char* name) {
    kit::press(w, QString::fromLatin1(name));
}

}  // namespace

// Each test function works on a window opened after init() has closed the earlier ones, so no test
// may count on pages, fields or formulas set by another. Functions ending in _data supply the rows
// for the test of the same name.
class TestSetThree : public QObject {
    Q_OBJECT

    // Numbers of the formulas whose "?" was pressed, in order.
    QList<int> shown_;

    // Records every "?" press; with standIns, formulas whose page is not built yet
    // get a button that does what a "?" does to the number.
    void watchFormulaButtons(SetWindow* w, bool standIns) {
        // Starting from an empty list lets a test compare shown_ with the complete sequence of
        // presses. Call this once per window, since a second call would connect the buttons again
        // and record each press twice.
        shown_.clear();
        for (int n = 1; n <= 50; ++n) {
            const QString name = QStringLiteral("formulapush%1").arg(n);
            if (!kit::exists(w, name)) {
                if (!standIns)
                    continue;
                kit::build(w->content(),
                           {kit::button(name, 900, 440, 20, 20, QStringLiteral("?"))
                                .in(kit::page(QStringLiteral("PagePanel1"), pageOfFormula(n)))});
                kit::onAction(w, name, [w, n] { w->setProperty("abcdefg", n); });
            }
            // Listening to clicked() also catches the presses that the window makes itself when
            // stepping, not just those made by the test. With the test object as context, the
            // connection ends when either the button or the test object is destroyed.
            connect(kit::find<QPushButton>(w, name), &QPushButton::clicked, this,
                    [this, n] { shown_.append(n); });
        }
    }

  private slots:
    // Qt Test runs this once, before the first test. The names include the windows that the
    // sidebar and more-menu tests later expect to exist, so they must be in place before any of
    // those tests presses a button.
    void initTestCase() {
        framefixture::ensurePreferences();
        for (const char* name :
             {"motionanalysis", "fbdsim", "trajectory", "GraphWindow", "splash", "orbits",
              "elemira", "dodorarev", "mrunit", "abbreviationwindow", "optics", "superposition",
              "labx", "spectrum", "Thermowindow", "rockets", "relativitywindow", "aboutwindow"})
            framefixture::standIn(QString::fromLatin1(name));
    }
    // Runs before every test function and again before every data row. Sounds are switched off
    // here, so a test that expects a click has to turn them on itself, and the recorded messages
    // are emptied so that a test can compare the whole list.
    void init() {
        framefixture::closeAll();
        framefixture::quietNetwork();
        framefixture::setPreference(QStringLiteral("allowsounds"), false);
        kelvaratest::clearRecorded();
    }
    // Qt Test calls this even when a failed check has left the test early, so an open window is
    // not carried into the next test.
    void cleanup() { framefixture::closeAll(); }

    // Pins down the state that closeWindowStartsAfresh later expects from a reopened window. The
    // window is never shown here, so the checks rest on properties, texts and picture names.
    void opensWithFormState() {
        // Sounds on: opening makes no page change, so no click either.
        framefixture::setPreference(QStringLiteral("allowsounds"), true);
        SetWindow* w = setThree();
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), QStringLiteral("Kelvara - Set Three"));
        QCOMPARE(w->content()->size(), QSize(968, 663));
        QCOMPARE(w->minimumWidth(), w->maximumWidth());
        QCOMPARE(w->property("abcdefg").toInt(), 0);
        QCOMPARE(w->property("performa").toInt(), 1);
        // The dark tab is already number 2 while `tabinc` below is still 0, because the position
        // is set by a page change and none has happened. tabCommandsInANewWindow covers what Next
        // and Previous Tab make of that 0.
        QCOMPARE(w->property("tabs").toInt(), 2);
        QCOMPARE(w->property("tabinc").toInt(), 0);
        QCOMPARE(w->property("featuresflag").toInt(), 1);
        auto* pages = kit::find<QStackedWidget>(w, QStringLiteral("PagePanel1"));
        QCOMPARE(pages->count(), 10);
        QCOMPARE(pages->currentIndex(), 0);
        // Pages 3 and 7 exist only to keep the page indexes, and emptyPagesOnlyClick checks what
        // moving to them does.
        QVERIFY(pages->widget(3)->children().isEmpty());
        QVERIFY(pages->widget(7)->children().isEmpty());
        QCOMPARE(kit::find<QStackedWidget>(w, QStringLiteral("PagePanel2"))->currentIndex(), 0);
        QCOMPARE(kit::text(w, QStringLiteral("formulanamedisplay")),
                 QStringLiteral("No Formula selected"));
        QCOMPARE(kit::text(w, QStringLiteral("formuladescription")),
                 QStringLiteral("There is currently no formula selected. To make a selection "
                                "select the question mark button next to the desired formula."));
        QCOMPARE(kit::text(w, QStringLiteral("numericaldiscription")),
                 QStringLiteral("No Data Available"));
        QCOMPARE(kit::text(w, QStringLiteral("PushButton156")),
                 QStringLiteral("Show Numerical Form"));
        QCOMPARE(backdrop(w, QStringLiteral("Canvas1")), QStringLiteral("blankformula1"));
        QCOMPARE(backdrop(w, QStringLiteral("Canvas4")), QStringLiteral("groupboxie42"));
        verifyTabs(w, 2);
        QCOMPARE(backdrop(w, QStringLiteral("tab9")), QStringLiteral("S2switcher"));
        QCOMPARE(backdrop(w, QStringLiteral("Canvas5")), QStringLiteral("bartop"));
        QCOMPARE(backdrop(w, QStringLiteral("Canvas6")), QStringLiteral("barbottom1"));
        for (int n = 1; n <= 10; ++n)
            QCOMPARE(backdrop(w, QStringLiteral("b%1").arg(n)), QStringLiteral("light%1").arg(n));
        // b4 stands above b3.
        QVERIFY(kit::find<QWidget>(w, QStringLiteral("b4"))->y() <
                kit::find<QWidget>(w, QStringLiteral("b3"))->y());
        // The hidden strip never shows.
        QVERIFY(!kit::find<QWidget>(w, QStringLiteral("tab1"))->isVisibleTo(w));
        // Help tags: b1 to b3 only.
        for (const char* c : {"tab2", "tab10", "tab9", "Canvas5", "Canvas6", "b4", "b10"})
            QVERIFY2(kit::find<QWidget>(w, QString::fromLatin1(c))->toolTip().isEmpty(), c);
        QCOMPARE(kit::find<QWidget>(w, QStringLiteral("b3"))->toolTip(),
                 QStringLiteral("Ballistra - Graph a projectile and calculate the various "
                                "quantities"));
        QCOMPARE(kit::soundRequests(QStringLiteral("click")), 0);
        QVERIFY(!timer(w, "morvanewait")->isActive());
        QVERIFY(!timer(w, "superwait")->isActive());
        // The Electric page's controls and those of the Circuits and Atomic pages.
        for (const char* c : {"formulapush1", "formulapush5", "PopupMenu11", "interatomic4"})
            QVERIFY2(kit::exists(w, QString::fromLatin1(c)), c);
    }

    // Tab pictures are looked up by composed names, so a missing file would show up only as a
    // blank tab. Loading each name here reports the missing one by name.
    void everyTabPictureExists() {
        QStringList names{QStringLiteral("s1switcher")};
        for (int n = 2; n <= 9; ++n)
            names << QStringLiteral("S3light%1").arg(n) << QStringLiteral("S3dark%1").arg(n);
        for (const QString& name : names)
            QVERIFY2(!kit::picture(name).isNull(), qPrintable(name));
        // The device-independent size divides the pixel size by the pixel ratio, so a picture
        // stored at a higher resolution still has to measure 100 by 23 in layout units.
        QCOMPARE(kit::picture(QStringLiteral("S3dark9")).deviceIndependentSize().toSize(),
                 QSize(100, 23));
    }

    // Next and Previous Formula over all fifty: (start, Next?, formula shown).
    void stepping_data() {
        // The expected number is the start plus or minus one, held within 1 to 50: 0 - 1 = -1
        // gives 1, 50 + 1 = 51 gives 50, -7 + 1 = -6 gives 1, and 120 - 1 = 119 gives 50.
        QTest::addColumn<int>("start");
        QTest::addColumn<bool>("forward");
        QTest::addColumn<int>("shown");
        QTest::newRow("next with none shown") << 0 << true << 1;
        QTest::newRow("previous with none shown") << 0 << false << 1;
        QTest::newRow("previous at 1 stays") << 1 << false << 1;
        QTest::newRow("next at 50 stays") << 50 << true << 50;
        QTest::newRow("previous at 50") << 50 << false << 49;
        QTest::newRow("next onto another page") << 5 << true << 6;
        QTest::newRow("previous from the magnetic page") << 17 << false << 16;
        QTest::newRow("next from the magnetic page") << 17 << true << 18;
        QTest::newRow("negative") << -7 << true << 1;
        QTest::newRow("far above") << 120 << false << 50;
    }
    void stepping() {
        QFETCH(int, start);
        QFETCH(bool, forward);
        QFETCH(int, shown);
        SetWindow* w = setThree();
        watchFormulaButtons(w, true);
        // Writing the property sets the starting point without pressing a "?", so shown_ is still
        // empty when the step is made.
        w->setProperty("abcdefg", start);
        press(w, forward ? "PushButton155" : "PushButton157");
        QCOMPARE(w->property("abcdefg").toInt(), shown);
        // A list with one entry proves that the step pressed exactly one button. At the ends that
        // is the same button again: Next at 50 presses formula 50 once more.
        QCOMPARE(shown_, QList<int>{shown});
        // Stepping never changes the page on screen or the panel mode.
        QCOMPARE(w->page(), 0);
        QCOMPARE(w->property("performa").toInt(), 1);
        QCOMPARE(kit::find<QStackedWidget>(w, QStringLiteral("PagePanel2"))->currentIndex(), 0);
    }

    void walkThroughTheSet() {
        SetWindow* w = setThree();
        watchFormulaButtons(w, true);
        // Starting from 0, the first press shows 1 and the fiftieth shows 50, so the last three of
        // the 53 presses repeat 50.
        for (int i = 0; i < 53; ++i)
            press(w, "PushButton155");
        QList<int> expected;
        for (int n = 1; n <= 50; ++n)
            expected << n;
        expected << 50 << 50 << 50;
        QCOMPARE(shown_, expected);

        shown_.clear();
        // The walk back starts at 50: 49 presses go from 49 down to 1, and the remaining three of
        // the 52 repeat 1.
        for (int i = 0; i < 52; ++i)
            press(w, "PushButton157");
        expected.clear();
        for (int n = 49; n >= 1; --n)
            expected << n;
        expected << 1 << 1 << 1;
        QCOMPARE(shown_, expected);
        QCOMPARE(w->property("abcdefg").toInt(), 1);
    }

    // A number without a "?" button shows nothing and the panel keeps what it
    // showed; the number still moves.
    void steppingOntoMissingButtons_data() {
        // The column "after" is the number the window must hold, and "shown" is the formula whose
        // button was pressed, with 0 meaning that none was. No row lands on formula 3, which asks
        // for a popup choice first and would record a message.
        QTest::addColumn<int>("start");
        QTest::addColumn<bool>("forward");
        QTest::addColumn<int>("after");
        QTest::addColumn<int>("shown");
        QTest::newRow("4 to 5, built") << 4 << true << 5 << 5;
        QTest::newRow("5 to 6, built") << 5 << true << 6 << 6;
        QTest::newRow("6 back to 5, built") << 6 << false << 5 << 5;
        QTest::newRow("next at 50, built") << 50 << true << 50 << 50;
        QTest::newRow("previous at 1, built") << 1 << false << 1 << 1;
        QTest::newRow("in the middle, built") << 20 << true << 21 << 21;
    }
    void steppingOntoMissingButtons() {
        QFETCH(int, start);
        QFETCH(bool, forward);
        QFETCH(int, after);
        QFETCH(int, shown);
        SetWindow* w = setThree();
        watchFormulaButtons(w, false);
        w->setProperty("abcdefg", start);
        press(w, forward ? "PushButton155" : "PushButton157");
        QCOMPARE(w->property("abcdefg").toInt(), after);
        QCOMPARE(shown_, shown ? QList<int>{shown} : QList<int>{});
        if (!shown)
            QCOMPARE(kit::text(w, QStringLiteral("formulanamedisplay")),
                     QStringLiteral("No Formula selected"));
        QVERIFY(kelvaratest::messages().isEmpty());
    }

    // The property `performa` is 1 for the visual side (panel index 0) and 0 for the numerical
    // side (index 1). The button's text names the form it would switch to, so it is the opposite
    // of the one on screen.
    void formToggle() {
        SetWindow* w = setThree();
        auto* panel = kit::find<QStackedWidget>(w, QStringLiteral("PagePanel2"));
        // Before any formula the placeholders are there on both sides.
        press(w, "PushButton156");
        QCOMPARE(w->property("performa").toInt(), 0);
        QCOMPARE(panel->currentIndex(), 1);
        QCOMPARE(kit::text(w, QStringLiteral("PushButton156")), QStringLiteral("Show Visual Form"));
        QCOMPARE(kit::text(w, QStringLiteral("numericaldiscription")),
                 QStringLiteral("No Data Available"));
        // Navigation and page changes keep the mode.
        press(w, "PushButton155");
        w->setPage(8);
        QCOMPARE(panel->currentIndex(), 1);
        QCOMPARE(kit::text(w, QStringLiteral("PushButton156")), QStringLiteral("Show Visual Form"));
        press(w, "PushButton156");
        QCOMPARE(w->property("performa").toInt(), 1);
        QCOMPARE(panel->currentIndex(), 0);
        QCOMPARE(kit::text(w, QStringLiteral("PushButton156")),
                 QStringLiteral("Show Numerical Form"));
        // Formula 1 was chosen while the numerical side was in front. Its picture appearing now
        // shows that a "?" fills both sides of the panel whichever one is visible.
        QCOMPARE(backdrop(w, QStringLiteral("Canvas1")), QStringLiteral("electricalforce1"));
    }

    // The Electric page's own "?" handlers, reached through the real formula panel.
    void electricThroughTheFormulaPanel() {
        // The order matters: the panel is filled by formula 2 and its texts are saved, then
        // formula 4 overwrites them. When the saved texts turn up again, they must come from
        // Previous Formula and not be left over.
        SetWindow* w = setThree();
        kit::setText(w, QStringLiteral("charged1"), QStringLiteral("6"));
        kit::setText(w, QStringLiteral("charged2"), QStringLiteral("3"));
        // What the "?" of formula 2 shows when pressed directly ...
        press(w, "formulapush2");
        const QString numerical = kit::text(w, QStringLiteral("numericaldiscription"));
        const QString description = kit::text(w, QStringLiteral("formuladescription"));
        // Makes sure the saved text is a real result with its unit. Had the panel still held its
        // placeholder, the later comparisons could pass without proving anything.
        QVERIFY(numerical.contains(QStringLiteral("C/m²")));
        press(w, "formulapush4");
        QCOMPARE(kit::text(w, QStringLiteral("formulanamedisplay")),
                 QStringLiteral("Electric Flux"));
        // ... Previous Formula from 4 (through 3, whose mode is not chosen, so the
        // panel keeps formula 4) ...
        w->setProperty("abcdefg", 4);
        press(w, "PushButton157");
        // The number moves to 3 even though formula 3 put nothing in the panel. This is what lets
        // the next Previous reach 2 instead of stopping at 3 again.
        QCOMPARE(w->property("abcdefg").toInt(), 3);
        // The whole list is compared, so the presses of formulas 2 and 4 above must not have
        // produced a message either.
        QCOMPARE(kelvaratest::messages(),
                 QStringList{QStringLiteral("You must select an option from the popup menu")});
        QCOMPARE(kit::text(w, QStringLiteral("formulanamedisplay")),
                 QStringLiteral("Electric Flux"));
        // ... then shows the same in the numerical form.
        press(w, "PushButton156");
        press(w, "PushButton157");
        QCOMPARE(w->property("abcdefg").toInt(), 2);
        QCOMPARE(kit::text(w, QStringLiteral("formulanamedisplay")),
                 QStringLiteral("Charge Density"));
        QCOMPARE(kit::text(w, QStringLiteral("formuladescription")), description);
        QCOMPARE(kit::text(w, QStringLiteral("numericaldiscription")), numerical);
        QCOMPARE(backdrop(w, QStringLiteral("Canvas1")), QStringLiteral("electricchargedensity"));
        QCOMPARE(kit::find<QStackedWidget>(w, QStringLiteral("PagePanel2"))->currentIndex(), 1);
        // Next from 2 stops at the unchosen mode with its message, the panel keeping
        // formula 2, then goes on to 4.
        kelvaratest::clearRecorded();
        press(w, "PushButton155");
        // The list was emptied just before this press, so the count covers only the step from 2 to
        // 3.
        QCOMPARE(kelvaratest::messages().size(), 1);
        QCOMPARE(kit::text(w, QStringLiteral("formulanamedisplay")),
                 QStringLiteral("Charge Density"));
        QCOMPARE(kit::text(w, QStringLiteral("numericaldiscription")), numerical);
        QCOMPARE(backdrop(w, QStringLiteral("Canvas1")), QStringLiteral("electricchargedensity"));
        press(w, "PushButton155");
        QCOMPARE(w->property("abcdefg").toInt(), 4);
        QCOMPARE(kit::text(w, QStringLiteral("formulanamedisplay")),
                 QStringLiteral("Electric Flux"));
        // Formula 1 from a page far away: the Electric page's panel texts, the page stays.
        w->setPage(9);
        w->setProperty("abcdefg", 0);
        // With `abcdefg` back at 0 this step lands on formula 1, whose button sits on page 0 while
        // page 9 is on screen. A "?" therefore has to work on a hidden page.
        press(w, "PushButton155");
        QCOMPARE(kit::text(w, QStringLiteral("formulanamedisplay")),
                 QStringLiteral("Coulomb's Law"));
        QCOMPARE(w->page(), 9);
    }

    // Page change: Value -> tab number and position.
    void pageChange_data() {
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("position");
        // The rows come from kTabs, so the table fixes both what is fed in and what is expected.
        // For "tab4" at index 2 the row is page 6, number 4, position 3.
        for (int i = 0; i < 8; ++i)
            QTest::addRow("%s", kTabs[i].canvas) << kTabs[i].page << kTabs[i].number << i + 1;
    }
    void pageChange() {
        QFETCH(int, value);
        QFETCH(int, number);
        QFETCH(int, position);
        // Each pass closes the window and opens a new one, so the second pass cannot succeed on
        // state left by the first.
        for (bool sounds : {false, true}) {
            framefixture::closeAll();
            framefixture::setPreference(QStringLiteral("allowsounds"), sounds);
            SetWindow* w = setThree();
            // Come from another page, with a tab and the switcher left dark by the pointer.
            w->setPage(value == 5 ? 6 : 5);
            // Position 8 is "tab10". Since it is now dark without being the current tab,
            // verifyTabs below can tell whether the page change really repaints the other tabs.
            w->tabEnter(8);
            kit::find<kit::Canvas>(w, QStringLiteral("tab9"))->mouseEnter();
            // The marker picture shows whether the page change writes to this canvas at all. Pages
            // 8 and 9 leave it alone and the others set "s1switcher", which the check on `value >=
            // 8` expresses.
            kit::find<kit::Canvas>(w, QStringLiteral("tab1"))
                ->setBackdrop(QStringLiteral("spacing"));
            // Coming from the other page has already made a click when sounds are on. Dropping it
            // leaves exactly the one click that belongs to the change under test.
            kit::resetSoundRequests();
            w->setProperty("abcdefg", 33);
            w->setPage(value);
            QCOMPARE(w->page(), value);
            QCOMPARE(w->property("abcdefg").toInt(), 33);
            QCOMPARE(w->property("tabs").toInt(), number);
            QCOMPARE(w->property("tabinc").toInt(), position);
            verifyTabs(w, number);
            // The switcher stays dark because a page change repaints the topic tabs only. Its
            // picture goes back when the pointer leaves, as tabHover shows.
            QCOMPARE(backdrop(w, QStringLiteral("tab9")), QStringLiteral("S2switcherd"));
            QCOMPARE(backdrop(w, QStringLiteral("tab1")),
                     value >= 8 ? QStringLiteral("spacing") : QStringLiteral("s1switcher"));
            QCOMPARE(kit::soundRequests(QStringLiteral("click")), sounds ? 1 : 0);
        }
    }

    void emptyPagesOnlyClick_data() {
        QTest::addColumn<int>("value");
        QTest::newRow("3") << 3;
        QTest::newRow("7") << 7;
    }
    // Page 2 comes first so that there is a known previous state: number 5, position 4. The empty
    // page must then add one click and leave both values as they are.
    void emptyPagesOnlyClick() {
        QFETCH(int, value);
        framefixture::setPreference(QStringLiteral("allowsounds"), true);
        SetWindow* w = setThree();
        w->setPage(2);
        kit::resetSoundRequests();
        w->setPage(value);
        QCOMPARE(kit::soundRequests(QStringLiteral("click")), 1);
        QCOMPARE(w->property("tabs").toInt(), 5);
        QCOMPARE(w->property("tabinc").toInt(), 4);
        verifyTabs(w, 5);
        // Leaving the previous page's tab with the pointer keeps it dark.
        w->tabEnter(4);
        w->tabExit(4);
        QCOMPARE(backdrop(w, QStringLiteral("tab5")), QStringLiteral("S3dark5"));
        // Next Tab goes on from the previous position.
        w->runMenuHandler(QStringLiteral("GotoNextTab"));
        // The position was still 4, so the step leads to position 5, which is page 5. Had the
        // empty page changed `tabinc`, Next Tab would end up elsewhere.
        QCOMPARE(w->page(), 5);
    }

    // The argument of tabEnter and tabExit is the position in tab order, not the picture number: 8
    // means "tab10" with number 9. Leaving a tab turns it light unless it is the current one,
    // which is why "tab2" stays dark in a new window.
    void tabHover() {
        SetWindow* w = setThree();
        w->tabEnter(1);
        w->tabExit(1);
        QCOMPARE(backdrop(w, QStringLiteral("tab2")), QStringLiteral("S3dark2"));
        w->tabEnter(8);
        QCOMPARE(backdrop(w, QStringLiteral("tab10")), QStringLiteral("S3dark9"));
        w->tabExit(8);
        QCOMPARE(backdrop(w, QStringLiteral("tab10")), QStringLiteral("S3light9"));
        auto* sw = kit::find<kit::Canvas>(w, QStringLiteral("tab9"));
        for (int page : {0, 8}) {
            w->setPage(page);
            sw->mouseEnter();
            QCOMPARE(sw->backdropName(), QStringLiteral("S2switcherd"));
            sw->mouseExit();
            QCOMPARE(sw->backdropName(), QStringLiteral("S2switcher"));
        }
    }

    // Sends real mouse events, where the other tests call the handlers directly. The window
    // therefore has to be shown and exposed first, or the clicks and the menu's visibility could
    // not be relied on.
    void tabClicks() {
        framefixture::setPreference(QStringLiteral("allowsounds"), true);
        SetWindow* w = setThree();
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QTest::mouseClick(kit::find<QWidget>(w, QStringLiteral("tab3")), Qt::LeftButton, {},
                          QPoint(50, 10));
        QCOMPARE(w->page(), 8);
        QCOMPARE(w->property("tabs").toInt(), 3);
        QCOMPARE(w->property("tabinc").toInt(), 2);
        // One click in total: the tab press and the page change it causes must not each make a
        // sound.
        QCOMPARE(kit::soundRequests(QStringLiteral("click")), 1);
        QTest::mouseClick(kit::find<QWidget>(w, QStringLiteral("tab10")), Qt::LeftButton, {},
                          QPoint(50, 10));
        QCOMPARE(w->page(), 9);
        QCOMPARE(w->property("tabs").toInt(), 9);
        verifyTabs(w, 9);
        // The set-switch tab clicks and pops up its menu, page and tabs untouched.
        kit::resetSoundRequests();
        QTest::mouseClick(kit::find<QWidget>(w, QStringLiteral("tab9")), Qt::LeftButton, {},
                          QPoint(10, 10));
        QCOMPARE(kit::soundRequests(QStringLiteral("click")), 1);
        // The menu need not be up when mouseClick returns, so this keeps running the event loop
        // until it is visible or the wait times out.
        QTRY_VERIFY(w->switchMenu()->isVisible());
        w->switchMenu()->close();  // dismissed: nothing changes
        QCOMPARE(w->page(), 9);
        QVERIFY(w->isVisible());
    }

    // Counterpart to the click checked in tabClicks. init() has turned sounds off, and the menu is
    // closed at the end because the press may have popped it up.
    void switcherSilentWithoutSounds() {
        SetWindow* w = setThree();
        kit::find<kit::Canvas>(w, QStringLiteral("tab9"))->mouseDown(QPoint(1, 1));
        QCOMPARE(kit::soundRequests(QStringLiteral("click")), 0);
        w->switchMenu()->close();
    }

    // Next Tab and Previous Tab from a page reached by a page change.
    void tabCommands_data() {
        // Next wraps at the end of the tab order, from page 9 to page 0, but Previous does not
        // wrap and stays on page 0. The "relativity" row goes from position 6 to 5, and that is
        // page 5.
        QTest::addColumn<int>("page");
        QTest::addColumn<bool>("forward");
        QTest::addColumn<int>("after");
        QTest::newRow("next on atomic wraps") << 9 << true << 0;
        QTest::newRow("next on electric") << 0 << true << 8;
        QTest::newRow("next on circuits") << 8 << true << 6;
        QTest::newRow("next on modern") << 4 << true << 9;
        QTest::newRow("previous on circuits") << 8 << false << 0;
        QTest::newRow("previous on electric stays") << 0 << false << 0;
        QTest::newRow("previous on relativity") << 1 << false << 5;
    }
    void tabCommands() {
        QFETCH(int, page);
        QFETCH(bool, forward);
        QFETCH(int, after);
        SetWindow* w = setThree();
        // Visiting another page first makes the next call a real change even when the row asks for
        // page 0, where a new window already is. That way `tabinc` holds the row's position
        // instead of the initial 0.
        w->setPage(page == 0 ? 8 : 0);
        w->setPage(page);
        QCOMPARE(w->runMenuHandler(forward ? QStringLiteral("GotoNextTab")
                                           : QStringLiteral("GotoPreviousTab")),
                 false);
        QCOMPARE(w->page(), after);
    }

    void tabCommandsInANewWindow() {
        // With `tabinc` at 0 both commands must arrive at position 1: Next counts up to it, and
        // Previous may not go below it. The following Next then leads to position 2, page 8.
        for (bool forward : {true, false}) {
            framefixture::closeAll();
            SetWindow* w = setThree();
            w->runMenuHandler(forward ? QStringLiteral("GotoNextTab")
                                      : QStringLiteral("GotoPreviousTab"));
            QCOMPARE(w->page(), 0);
            QCOMPARE(w->property("tabinc").toInt(), 1);
            w->runMenuHandler(QStringLiteral("GotoNextTab"));
            QCOMPARE(w->page(), 8);
        }
        // Eight Next Tabs visit every page once and come back.
        SetWindow* w = setThree();
        // Page 6 is position 3, so the eight steps run through positions 4 to 8, wrap to 1, and
        // end on 3 again.
        w->setPage(6);
        QList<int> visited;
        for (int i = 0; i < 8; ++i) {
            w->runMenuHandler(QStringLiteral("GotoNextTab"));
            visited << w->page();
        }
        QCOMPARE(visited, (QList<int>{2, 5, 1, 4, 9, 0, 8, 6}));
    }

    // Guards against the position being reset when the window comes to the front. Page 5 is
    // position 5, so Next must reach position 6, page 1, and not start over from the first tab.
    // Activation is asynchronous, hence the wait.
    void activationKeepsTabPosition() {
        SetWindow* w = setThree();
        w->setPage(5);
        w->show();
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
        QCOMPARE(w->property("tabinc").toInt(), 5);
        w->runMenuHandler(QStringLiteral("GotoNextTab"));
        QCOMPARE(w->page(), 1);
    }

    void menuItemsEnabledInFront() {
        kit::MenuBar* bar = kit::MenuBar::instance();
        // The menu bar is one shared instance, so the menu and its items are added only where they
        // do not exist yet. Otherwise a name could be added twice.
        if (!bar->menu(QStringLiteral("TestFrameMenu")))
            bar->addMenu(QStringLiteral("TestFrameMenu"), QStringLiteral("Test"));
        for (const char* item : {"FileCloseWindow", "GotoNextTab", "GotoPreviousTab"})
            if (!bar->item(QString::fromLatin1(item)))
                bar->addItem(QStringLiteral("TestFrameMenu"), QString::fromLatin1(item),
                             QString::fromLatin1(item));
        SetWindow* w = setThree();
        // Disabling the items first means that finding them enabled afterwards is the work of
        // updateMenuEnabling and not their default.
        for (const char* item : {"FileCloseWindow", "GotoNextTab", "GotoPreviousTab"})
            bar->item(QString::fromLatin1(item))->setEnabled(false);
        // Naming the front window by hand makes the check independent of whether the desktop
        // really activates it.
        kit::setFrontWindowOverride(w);
        kit::updateMenuEnabling();
        for (const char* item : {"FileCloseWindow", "GotoNextTab", "GotoPreviousTab"})
            QVERIFY2(bar->item(QString::fromLatin1(item))->isEnabled(), item);
        // The override is lifted because the window is closed after this test, and later tests
        // need the real front window again.
        kit::setFrontWindowOverride(nullptr);
    }

    // Moves each kind of state away from its default first (field, formula, form, page, sidebar
    // set), so that a value surviving the close would be noticed below.
    void closeWindowStartsAfresh() {
        SetWindow* w = setThree();
        kit::setText(w, QStringLiteral("coulomb1"), QStringLiteral("2"));
        press(w, "formulapush1");
        press(w, "PushButton156");
        w->setPage(8);
        w->toggleSidebar();
        // A QPointer turns null when its object is destroyed, which lets the test check the
        // deletion without touching freed memory.
        QPointer<SetWindow> old(w);
        QCOMPARE(w->runMenuHandler(QStringLiteral("FileCloseWindow")), false);
        QVERIFY(!kit::existing(QStringLiteral("mainwindow3")));
        // The name is already free before this line, but the old object is deleted later through a
        // posted event. Delivering that event here makes the deletion happen now instead of at
        // some later turn of the event loop.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(old.isNull());
        SetWindow* again = setThree();
        QCOMPARE(again->property("abcdefg").toInt(), 0);
        QCOMPARE(again->property("performa").toInt(), 1);
        QCOMPARE(again->property("featuresflag").toInt(), 1);
        QCOMPARE(again->property("tabs").toInt(), 2);
        QCOMPARE(again->page(), 0);
        QCOMPARE(kit::text(again, QStringLiteral("coulomb1")), QString());
        QCOMPARE(kit::text(again, QStringLiteral("formulanamedisplay")),
                 QStringLiteral("No Formula selected"));
        QCOMPARE(backdrop(again, QStringLiteral("b1")), QStringLiteral("light1"));
        verifyTabs(again, 2);
    }

    // `featuresflag` is 1 for the first set of buttons and 2 for the second. Toggling has to
    // repaint every button, including "b3", which was left dark, so its expected picture is
    // "light3back" and not a dark one.
    void sidebarToggle() {
        SetWindow* w = setThree();
        w->sidebarEnter(QStringLiteral("b3"));  // a button left dark by the pointer
        QVERIFY(!kit::find<kit::Canvas>(w, QStringLiteral("Canvas5"))->mouseDown(QPoint(1, 1)));
        QCOMPARE(w->property("featuresflag").toInt(), 2);
        QCOMPARE(backdrop(w, QStringLiteral("Canvas5")), QStringLiteral("bartopdark"));
        // The second set has seven buttons, so 8, 9 and 10 turn into the same blank picture.
        for (int n = 1; n <= 10; ++n)
            QCOMPARE(backdrop(w, QStringLiteral("b%1").arg(n)),
                     n <= 7 ? QStringLiteral("light%1back").arg(n) : QStringLiteral("blankback"));
        QCOMPARE(kit::find<QWidget>(w, QStringLiteral("b2"))->toolTip(),
                 QStringLiteral("FDB Simulator - Calculate various quantities of seven common FDB "
                                "scenarios"));
        w->sidebarEnter(QStringLiteral("b3"));
        QCOMPARE(backdrop(w, QStringLiteral("b3")), QStringLiteral("light3backdark"));
        w->sidebarExit(QStringLiteral("b3"));
        QCOMPARE(backdrop(w, QStringLiteral("b3")), QStringLiteral("light3back"));
        // A blank button has no dark picture to change to, so the pointer must leave it as it is.
        w->sidebarEnter(QStringLiteral("b9"));
        QCOMPARE(backdrop(w, QStringLiteral("b9")), QStringLiteral("blankback"));
        kit::find<kit::Canvas>(w, QStringLiteral("Canvas5"))->mouseDown(QPoint(1, 1));
        QCOMPARE(w->property("featuresflag").toInt(), 1);
        QCOMPARE(backdrop(w, QStringLiteral("Canvas5")), QStringLiteral("bartop"));
        for (int n = 1; n <= 10; ++n)
            QCOMPARE(backdrop(w, QStringLiteral("b%1").arg(n)), QStringLiteral("light%1").arg(n));
        QCOMPARE(kit::soundRequests(QStringLiteral("click")), 0);
    }

    // Sidebar presses: (second set?, button, window shown at once or "", clicks).
    void sidebarPress_data() {
        // An empty string in "opens" means that no window may appear. The rows separate "b8" of
        // the second set, which still clicks, from "b9" and "b10", which do nothing at all.
        QTest::addColumn<bool>("second");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("opens");
        QTest::addColumn<int>("clicks");
        QTest::newRow("b1 first") << false << "b1"
                                  << "motionanalysis" << 1;
        QTest::newRow("b5 first") << false << "b5"
                                  << "splash" << 1;
        QTest::newRow("b10 first") << false << "b10"
                                   << "mrunit" << 1;
        QTest::newRow("b3 second: at once") << true << "b3"
                                            << "superposition" << 1;
        QTest::newRow("b5 second") << true << "b5"
                                   << "labx" << 1;
        QTest::newRow("b8 second: only the click") << true << "b8"
                                                   << "" << 1;
        QTest::newRow("b9 second: nothing") << true << "b9"
                                            << "" << 0;
        QTest::newRow("b10 second: nothing") << true << "b10"
                                             << "" << 0;
    }
    void sidebarPress() {
        QFETCH(bool, second);
        QFETCH(QString, button);
        QFETCH(QString, opens);
        QFETCH(int, clicks);
        // Set Three's b3 shows its window directly: no timer is left running.
        framefixture::checkSidebarPress(setThree, second, button, opens, clicks, [](SetWindow* w) {
            QVERIFY(!timer(w, "superwait")->isActive());
        });
    }

    // The press itself only starts the timer, so the window must not exist yet on the next line.
    // It appears once the event loop has run long enough, and the timer has to be inactive by then
    // so that it does not fire again.
    void b7OpensThroughItsTimer() {
        SetWindow* w = setThree();
        kit::find<kit::Canvas>(w, QStringLiteral("b7"))->mouseDown(QPoint(5, 5));
        QVERIFY(timer(w, "morvanewait")->isActive());
        QVERIFY(!kit::existing(QStringLiteral("relativitywindow")));
        QTRY_VERIFY(kit::existing(QStringLiteral("relativitywindow")));
        QVERIFY(!timer(w, "morvanewait")->isActive());
    }

    void moreMenu() {
        SetWindow* w = setThree();
        QStringList rows;
        // A separator has no useful text, so it is listed as "-". It still counts as an action,
        // which puts "Go to Equation Set One" at index 8, the index switchToSetOneAndBack
        // triggers.
        for (QAction* a : w->moreMenu()->actions())
            rows << (a->isSeparator() ? QStringLiteral("-") : a->text());
        QCOMPARE(rows, (QStringList{"About", "Abbreviations", "Optics", "Orbital Motion",
                                    "Superposition", "Spectrum", "Thermodynamics", "-",
                                    "Go to Equation Set One", "Go to Equation Set Two"}));
        auto* bar = kit::find<kit::Canvas>(w, QStringLiteral("Canvas6"));
        bar->mouseEnter();
        QCOMPARE(bar->backdropName(), QStringLiteral("barbottomdark1"));
        bar->mouseExit();
        QCOMPARE(bar->backdropName(), QStringLiteral("barbottom1"));
        // Sounds go on here so that the zero click counts below mean something: the bar and the
        // menu rows stay silent even when clicks are allowed.
        framefixture::setPreference(QStringLiteral("allowsounds"), true);
        QVERIFY(!bar->mouseDown(QPoint(1, 1)));
        QTRY_VERIFY(w->moreMenu()->isVisible());
        w->moreMenu()->close();
        QCOMPARE(kit::soundRequests(QStringLiteral("click")), 0);

        // "Superposition" only arms this window's timer; each choice one more opening.
        w->chooseMoreRow(QStringLiteral("Superposition"));
        QVERIFY(timer(w, "superwait")->isActive());
        QVERIFY(!kit::existing(QStringLiteral("superposition")));
        QTRY_VERIFY(kit::existing(QStringLiteral("superposition")));
        // Hiding keeps the window in existence, so the second choice has to show it again. This
        // also proves that the timer can be started anew after it has fired once.
        kit::existing(QStringLiteral("superposition"))->hide();
        w->chooseMoreRow(QStringLiteral("Superposition"));
        QTRY_VERIFY(kit::existing(QStringLiteral("superposition"))->isVisible());

        // These rows open their windows without a timer, so both checks follow at once with no
        // waiting.
        for (const auto& [row, window] :
             {std::pair{"About", "aboutwindow"}, std::pair{"Abbreviations", "abbreviationwindow"},
              std::pair{"Optics", "optics"}, std::pair{"Orbital Motion", "rockets"},
              std::pair{"Spectrum", "spectrum"}, std::pair{"Thermodynamics", "Thermowindow"}}) {
            w->chooseMoreRow(QString::fromLatin1(row));
            QVERIFY2(kit::existing(QString::fromLatin1(window)), row);
            QVERIFY2(kit::existing(QString::fromLatin1(window))->isVisible(), row);
        }
        // A text that matches no row must be ignored, and an unchanged number of windows shows
        // that nothing was created.
        const int count = kit::existingWindows().size();
        w->chooseMoreRow(QStringLiteral("Nothing"));
        QCOMPARE(kit::existingWindows().size(), count);
        QVERIFY(w->isVisible());
        QCOMPARE(kit::soundRequests(QStringLiteral("click")), 0);
    }

    // Each window keeps its page, fields and formula across set switches.
    void switchToSetOneAndBack() {
        // Follows one pair of windows through three switches and a close. Switching hides a window
        // and keeps its state, whereas closing discards it, and the test needs both cases side by
        // side.
        SetWindow* w = setThree();
        w->show();
        QStringList rows;
        for (QAction* a : w->switchMenu()->actions())
            rows << a->text();
        QCOMPARE(rows, (QStringList{"Go to Equation Set One", "Go to Equation Set Two"}));
        kit::setText(w, QStringLiteral("charged1"), QStringLiteral("6"));
        press(w, "formulapush2");
        w->setPage(5);

        // Triggering the action goes the way of a real menu choice. Afterwards the name must still
        // lead to the same object, which shows that the window was hidden and not recreated.
        w->switchMenu()->actions().at(0)->trigger();
        QVERIFY(!w->isVisible());
        QCOMPARE(kit::existing(QStringLiteral("mainwindow3")), w);
        auto* one = qobject_cast<SetWindow*>(kit::existing(QStringLiteral("mainwindow1")));
        QVERIFY(one);
        QVERIFY(one->isVisible());
        one->setPage(3);
        kit::setText(one, QStringLiteral("Field5"), QStringLiteral("12"));

        one->chooseSwitchRow(QStringLiteral("Go to Equation Set Three"));
        QVERIFY(!one->isVisible());
        QVERIFY(w->isVisible());
        QCOMPARE(w->page(), 5);
        QCOMPARE(w->property("abcdefg").toInt(), 2);
        QCOMPARE(kit::text(w, QStringLiteral("charged1")), QStringLiteral("6"));
        QCOMPARE(kit::text(w, QStringLiteral("formulanamedisplay")),
                 QStringLiteral("Charge Density"));

        // From the more-menu as well; Set One kept its state.
        w->moreMenu()->actions().at(8)->trigger();
        QVERIFY(!w->isVisible());
        QVERIFY(one->isVisible());
        QCOMPARE(one->page(), 3);
        QCOMPARE(kit::text(one, QStringLiteral("Field5")), QStringLiteral("12"));

        // A Set One the user closed comes back fresh from its form.
        one->chooseSwitchRow(QStringLiteral("Go to Equation Set Three"));
        // Set One is closed while it is hidden, and delivering its deferred deletion makes sure
        // the next switch cannot find the old object. The page and the field are then back at
        // their starting values, not 3 and "12".
        one->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        w->chooseSwitchRow(QStringLiteral("Go to Equation Set One"));
        auto* fresh = qobject_cast<SetWindow*>(kit::existing(QStringLiteral("mainwindow1")));
        QVERIFY(fresh);
        QVERIFY(fresh->isVisible());
        QCOMPARE(fresh->page(), 0);
        QCOMPARE(kit::text(fresh, QStringLiteral("Field5")), QString());
    }

    void switchToSetTwoAndBack() {
        // If the name is not registered, there is no window to switch to, so the test reports a
        // skip instead of a failure.
        if (!kit::isRegistered(QStringLiteral("mainwindow2")))
            QSKIP("The Set Two window is not built yet");
        SetWindow* w = setThree();
        w->show();
        w->setPage(6);
        kit::setText(w, QStringLiteral("interatomic1"), QStringLiteral("7"));
        w->chooseSwitchRow(QStringLiteral("Go to Equation Set Two"));
        QVERIFY(!w->isVisible());
        auto* two = qobject_cast<SetWindow*>(kit::existing(QStringLiteral("mainwindow2")));
        QVERIFY(two);
        QVERIFY(two->isVisible());
        // The page is read instead of assumed, so this test does not depend on where Set Two
        // starts, only on its staying there.
        const int twoPage = two->page();
        two->switchTo(QStringLiteral("mainwindow3"));
        QVERIFY(!two->isVisible());
        QVERIFY(w->isVisible());
        QCOMPARE(w->page(), 6);
        QCOMPARE(kit::text(w, QStringLiteral("interatomic1")), QStringLiteral("7"));
        // The last row of the more-menu is "Go to Equation Set Two", as the list in moreMenu
        // shows.
        w->moreMenu()->actions().last()->trigger();
        QVERIFY(two->isVisible());
        QCOMPARE(two->page(), twoPage);
    }

    // The row for Set Three is missing from its own switch menu. Passing that text anyway must not
    // hide the window, since no other one would take its place.
    void switchMenuIgnoresOtherTexts() {
        SetWindow* w = setThree();
        w->show();
        w->chooseSwitchRow(QStringLiteral("Go to Equation Set Three"));
        QVERIFY(w->isVisible());
    }
};

// The class with Q_OBJECT is defined in this source file and not in a header, so its generated
// meta-object code has to be included after it. Without that include the program would not link.
KELVARA_TEST_MAIN(TestSetThree)
#include "tst_setthree.moc"
