// The "Kelvara - Set Two" window: start state, page change and tab order, page
// tabs, clamped formula stepping over the "?" buttons, the rotation page's formulas
// in the real formula panel, set switching with Set One, sidebar, more-menu and
// Close Window.

#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QTest>

#include "../frame/framefixture.h"
#include "kit/canvas.h"
#include "kit/media.h"
#include "kit/numbers.h"
#include "kit/timer.h"
#include "sets/frame/setwindow.h"
#include "support/recorder.h"
#include "support/testmain.h"

using sets::SetWindow;

namespace {

// Looks the window up by name and makes it when there is none, as the calls after a close show;
// kit::existing, used further down, is the one that can answer null. The cast also gives null if
// the name belongs to another kind of window.
SetWindow* setTwo() {
    return qobject_cast<SetWindow*>(kit::window(QStringLiteral("mainwindow2")));
}

// Compares pictures by name, so a test needs no pixels. The canvas must exist under w, because the
// result of the lookup is used unchecked.
QString backdrop(const QObject* w, const QString& canvas) {
    return kit::find<kit::Canvas>(w, canvas)->backdropName();
}

// Tab N's pictures, with the case each name was given.
QString lightTab(int n) {
    // Tabs 1 and 2 take a small s, the rest a capital: 2 gives "s2light2", 3 gives "S2light3". The
    // case matters because backdrop names are compared as exact strings.
    return n <= 2 ? QStringLiteral("s2light%1").arg(n) : QStringLiteral("S2light%1").arg(n);
}
// Only tab 2 has a small s here, so tab 1 goes from "s2light1" to "S2dark1" when it is selected.
// The two helpers can't share one rule.
QString darkTab(int n) {
    return n == 2 ? QStringLiteral("s2dark%1").arg(n) : QStringLiteral("S2dark%1").arg(n);
}

// The page of each formula number (index = number).
int pageOfFormula(int n) {
    // The tests run in ascending order and each catches only what the earlier ones let through, so
    // the upper bounds are enough: 12 fails the first and stops at the second, giving page 0. Page
    // 6 is never returned, since it holds no formulas.
    if (n <= 8)
        return 8;
    if (n <= 15)
        return 0;
    if (n <= 21)
        return 1;
    if (n <= 26)
        return 3;
    if (n <= 32)
        return 4;
    if (n <= 39)
        return 5;
    // Formula 40 is alone on page 2, and 41 to 43 fall through to page 7. This is where formula
    // order and page order part: 39 is on page 5, 40 on page 2, 41 on page 7.
    if (n == 40)
        return 2;
    return 7;
}

// Maps the control's corner into the content area's coordinates, so a control nested in a panel
// can be compared with the same kind of rectangle as one placed directly on the window.
QRect placeOf(const SetWindow* w, const QString& name) {
    auto* c = kit::find<QWidget>(w, name);
    return QRect(c->mapTo(w->content(), QPoint(0, 0)), c->size());
}

// A named function, so that it can be handed over as the precision source. Fixing the precision
// keeps expected texts such as "24.0" independent of any stored setting.
kit::Precision thousandths() {
    return kit::Precision::Thousandths;
}

}  // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data feeds the one with the same
// name. One object serves the whole run, so shown_ outlives a single test, while windows and the
// two preferences are put back by init() before each test and each data row.
class TestSetTwo : public QObject {
    Q_OBJECT

    // Numbers of the formulas whose "?" was pressed, in order.
    QList<int> shown_;

    // Records every "?" press; the pages not built yet get stand-in "?" buttons that
    // do to the formula number what a "?" does.
    void hostFormulaButtons(SetWindow* w) {
        // The list still holds the presses of the previous test or data row, and the windows of
        // those are gone.
        shown_.clear();
        // Buttons the window already has are kept and only listened to; the others are made first.
        // Afterwards all 43 numbers can be pressed. Call this once per window: a second call would
        // connect every button again and record each press twice.
        for (int n = 1; n <= 43; ++n) {
            const QString name = QStringLiteral("formulapush%1").arg(n);
            if (!kit::exists(w, name)) {
                // The button goes onto the page its formula belongs to, so it is hidden whenever
                // that page is not on view, like a real one.
                kit::build(w->content(),
                           {kit::button(name, 900, 440, 20, 20, QStringLiteral("?"))
                                .in(kit::page(QStringLiteral("PagePanel1"), pageOfFormula(n)))});
                // Only the number is changed; no formula reaches the panel. Tests that use these
                // buttons therefore check the number and the recorded presses, not the panel's
                // text.
                kit::onAction(w, name, [w, n] { w->setProperty("abcdefg", n); });
            }
            // Passing this as the context ties the connection to the test object as well as to the
            // button, so it ends when either is destroyed.
            connect(kit::find<QPushButton>(w, name), &QPushButton::clicked, this,
                    [this, n] { shown_.append(n); });
        }
    }

  private slots:
    // Runs once, before the first test. What is set here has to hold for the whole run, as init()
    // does not set it again.
    void initTestCase() {
        framefixture::ensurePreferences();
        for (const char* name : {"motionanalysis", "dodorarev", "relativitywindow", "superposition",
                                 "mainwindow3", "aboutwindow"})
            framefixture::standIn(QString::fromLatin1(name));
        kit::setPrecisionSource(thousandths);
    }
    // Runs before every test function and every data row. Sounds start off, so a test that counts
    // clicks has to turn them on itself, and before it makes the window if the opening click
    // matters.
    void init() {
        framefixture::closeAll();
        framefixture::quietNetwork();
        framefixture::setPreference(QStringLiteral("allowsounds"), false);
        framefixture::setPreference(QStringLiteral("CheckBox2"), false);
    }
    // A failed QVERIFY or QCOMPARE returns from the test at once, so closing windows at the end of
    // a test would be skipped on failure. This slot still runs then.
    void cleanup() { framefixture::closeAll(); }

    void opensOnRotationInStartState() {
        SetWindow* w = setTwo();
        QVERIFY(w);
        QVERIFY(w->isVisible());
        QCOMPARE(w->windowTitle(), QStringLiteral("Kelvara - Set Two"));
        QCOMPARE(w->content()->size(), QSize(968, 663));
        // Equal minimum and maximum sizes mean that the user can't resize the window.
        QCOMPARE(w->minimumSize(), w->maximumSize());
        // Page numbers don't follow the tab row: the first tab brings up page 8, the second page
        // 0.
        QCOMPARE(w->page(), 8);
        // The nine pages are 0 to 8. Page 6 is counted too, although no tab leads to it.
        QCOMPARE(kit::find<QStackedWidget>(w, QStringLiteral("PagePanel1"))->count(), 9);
        // The property name doubles as the failure message, which tells which of the five was
        // wrong. A missing property reads as 0 and fails as well.
        for (const char* p : {"abcdefg", "performa", "tabs", "tabinc", "featuresflag"})
            QVERIFY2(w->property(p).toInt() == 1, p);
        QCOMPARE(backdrop(w, QStringLiteral("tab1")), QStringLiteral("S2dark1"));
        for (int n = 2; n <= 8; ++n)
            QCOMPARE(backdrop(w, QStringLiteral("tab%1").arg(n)), lightTab(n));
        QCOMPARE(backdrop(w, QStringLiteral("tab9")), QStringLiteral("S2switcher"));
        QCOMPARE(backdrop(w, QStringLiteral("Canvas4")), QStringLiteral("bartop"));
        QCOMPARE(backdrop(w, QStringLiteral("Canvas5")), QStringLiteral("barbottom1"));
        for (int n = 1; n <= 10; ++n)
            QCOMPARE(backdrop(w, QStringLiteral("b%1").arg(n)), QStringLiteral("light%1").arg(n));

        // Index 0 is the picture and index 1 the numerical card. It has to agree with performa,
        // which is 1 for the picture and 0 for the numbers.
        QCOMPARE(kit::find<QStackedWidget>(w, QStringLiteral("PagePanel2"))->currentIndex(), 0);
        QCOMPARE(backdrop(w, QStringLiteral("Canvas1")), QStringLiteral("blankformula1"));
        QCOMPARE(kit::text(w, QStringLiteral("formulanamedisplay")),
                 QStringLiteral("No Formula selected"));
        QCOMPARE(kit::text(w, QStringLiteral("formuladescription")),
                 QStringLiteral("There is currently no formula selected. To make a selection "
                                "select the question mark button next to the desired formula."));
        QCOMPARE(kit::text(w, QStringLiteral("numericaldiscription")),
                 QStringLiteral("No Data Available"));
        QCOMPARE(kit::text(w, QStringLiteral("PushButton156")),
                 QStringLiteral("Show Numerical Form"));
        // Both timers must exist from the start but stay idle until something asks for a delayed
        // window.
        QVERIFY(!w->findChild<kit::Timer*>(QStringLiteral("morvanewait"))->isActive());
        QVERIFY(!w->findChild<kit::Timer*>(QStringLiteral("superwait"))->isActive());
        // With sounds off, the opening page change is silent.
        QCOMPARE(kit::soundRequests(QStringLiteral("click")), 0);
    }

    void openingClicksOnceWithSounds() {
        // Must come before setTwo(), because the click belongs to the page change made while the
        // window opens. The count is not reset here, so the check also relies on no click being
        // left over from an earlier test.
        framefixture::setPreference(QStringLiteral("allowsounds"), true);
        setTwo();
        QCOMPARE(kit::soundRequests(QStringLiteral("click")), 1);
    }

    void framePlaces_data() {
        // Each row gives a control's name and its rectangle in content coordinates, which
        // placeOf() computes. The rows cover the edges where a wrong offset would show: ends of
        // rows, neighbours that touch, and controls inside panels.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("place");
        QTest::newRow("formula panel") << "Canvas3" << QRect(115, 480, 839, 169);
        QTest::newRow("picture pages") << "PagePanel2" << QRect(125, 489, 206, 113);
        QTest::newRow("picture") << "Canvas1" << QRect(136, 496, 188, 100);
        // Same corner as the picture above, since the two share one place and are shown in turn,
        // but 6 pixels narrower.
        QTest::newRow("numerical card") << "Canvas2" << QRect(136, 496, 182, 100);
        QTest::newRow("numerical text") << "numericaldiscription" << QRect(139, 529, 174, 49);
        QTest::newRow("name") << "formulanamedisplay" << QRect(336, 497, 427, 20);
        QTest::newRow("description") << "formuladescription" << QRect(336, 523, 366, 69);
        QTest::newRow("next") << "PushButton155" << QRect(805, 494, 124, 20);
        QTest::newRow("toggle") << "PushButton156" << QRect(137, 604, 182, 20);
        QTest::newRow("previous") << "PushButton157" << QRect(805, 526, 124, 20);
        // Reaches to 103 + 925 = 1028, past the content width of 968, so its right part is cut off
        // by the window.
        QTest::newRow("pages") << "PagePanel1" << QRect(103, 40, 925, 433);
        QTest::newRow("first tab, a pixel taller") << "tab1" << QRect(104, 8, 100, 24);
        QTest::newRow("waves tab") << "tab2" << QRect(204, 8, 100, 23);
        QTest::newRow("tools tab") << "tab8" << QRect(804, 8, 100, 23);
        // Tab n starts at 104 + 100 * (n - 1), which gives 904 for the ninth. It ends at 1004, so
        // only its first 64 pixels are inside the 968 wide content.
        QTest::newRow("set switch") << "tab9" << QRect(904, 8, 100, 23);
        QTest::newRow("bar under tabs") << "Canvas13" << QRect(-2, 31, 1000, 5);
        QTest::newRow("sidebar toggle") << "Canvas4" << QRect(20, 48, 72, 20);
        QTest::newRow("spacer above") << "Canvas6" << QRect(20, 68, 72, 2);
        // The two touch: 179 + 55 = 234, which is where b3 starts. The buttons are thus not
        // stacked in the order of their numbers.
        QTest::newRow("b4 above b3") << "b4" << QRect(20, 179, 72, 55);
        QTest::newRow("b3") << "b3" << QRect(20, 234, 72, 55);
        QTest::newRow("spacer below") << "Canvas7" << QRect(20, 619, 72, 2);
        QTest::newRow("more") << "Canvas5" << QRect(20, 621, 72, 20);
    }
    void framePlaces() {
        QFETCH(QString, name);
        QFETCH(QRect, place);
        QCOMPARE(placeOf(setTwo(), name), place);
    }

    void tabPicturesExist() {
        for (int n = 1; n <= 8; ++n)
            for (const QString& name : {lightTab(n), darkTab(n)}) {
                // The name is the failure message, as the loop covers sixteen pictures and a bare
                // failure would not tell them apart.
                QVERIFY2(kit::hasPicture(name), qPrintable(name));
                // Files carry the names as they are spelled.
                QCOMPARE(QFileInfo(kit::picturePath(name)).completeBaseName(), name);
                // The size is taken in device independent pixels, so a picture made for a denser
                // screen still has to match the tab it fills: 24 high for the first tab and 23 for
                // the others, as in framePlaces.
                QCOMPARE(kit::picture(name).deviceIndependentSize().toSize(),
                         QSize(100, n == 1 ? 24 : 23));
            }
    }

    // Page change: Value -> first formula and tab (position) made dark.
    void pageChange_data() {
        // There is no row for page 6, which has neither formulas nor a tab;
        // emptyPageChangesNothingButTheSound covers it.
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("formula");
        QTest::addColumn<int>("tab");
        QTest::newRow("waves") << 0 << 9 << 2;
        QTest::newRow("sound") << 1 << 16 << 3;
        // Page 2 sits at the seventh tab and starts at formula 40, so neither value can be worked
        // out from the page number. Changing one page's place means changing its tab, its first
        // formula and its row here.
        QTest::newRow("center of mass") << 2 << 40 << 7;
        QTest::newRow("gases") << 3 << 22 << 4;
        QTest::newRow("fluid") << 4 << 27 << 5;
        QTest::newRow("thermodynamics") << 5 << 33 << 6;
        QTest::newRow("tools") << 7 << 41 << 8;
        QTest::newRow("rotation") << 8 << 1 << 1;
    }
    void pageChange() {
        QFETCH(int, value);
        QFETCH(int, formula);
        QFETCH(int, tab);
        // Both sound settings are tried within one data row. init() ran only once for the row, so
        // the loop closes the windows itself and sets the preference before the new window opens.
        for (bool sounds : {false, true}) {
            framefixture::closeAll();
            framefixture::setPreference(QStringLiteral("allowsounds"), sounds);
            SetWindow* w = setTwo();
            // Come from another page, with another tab left dark by the pointer and a
            // formula shown.
            w->setPage(value == 3 ? 5 : 3);
            // Puts formula 4 into the panel. Its title must still be there after the page change,
            // although abcdefg has moved to the new page's first formula.
            kit::press(w, QStringLiteral("formulapush4"));
            // Darkens a tab that is not the target, without the matching exit: tab 8, or tab 2
            // when 8 is the target. The page change must then make it light again.
            w->tabEnter(tab == 8 ? 2 : 8);
            // Opening the window and the first page change have clicked already; only the next
            // change is to be counted.
            kit::resetSoundRequests();
            w->setPage(value);
            QCOMPARE(w->page(), value);
            QCOMPARE(w->property("abcdefg").toInt(), formula);
            QCOMPARE(w->property("tabs").toInt(), tab);
            // tabs tells which tab stays dark, tabinc where Next Tab and Previous Tab count from.
            // A page change sets both, but activating the window resets only tabinc.
            QCOMPARE(w->property("tabinc").toInt(), tab);
            for (int n = 1; n <= 8; ++n)
                QCOMPARE(backdrop(w, QStringLiteral("tab%1").arg(n)),
                         n == tab ? darkTab(n) : lightTab(n));
            QCOMPARE(backdrop(w, QStringLiteral("tab9")), QStringLiteral("S2switcher"));
            QCOMPARE(kit::soundRequests(QStringLiteral("click")), sounds ? 1 : 0);
            // The panel keeps the formula it showed; only the number moves.
            QCOMPARE(kit::text(w, QStringLiteral("formulanamedisplay")),
                     QStringLiteral("Finding Angular Velocity"));
        }
    }

    void emptyPageChangesNothingButTheSound() {
        framefixture::setPreference(QStringLiteral("allowsounds"), true);
        SetWindow* w = setTwo();
        w->setPage(4);
        // Page 4 starts at formula 27, so 30 is a value that no page change would set. If page 6
        // touched the number, it would show.
        w->setProperty("abcdefg", 30);
        kit::resetSoundRequests();
        w->setPage(6);
        QCOMPARE(kit::soundRequests(QStringLiteral("click")), 1);
        QCOMPARE(w->property("abcdefg").toInt(), 30);
        QCOMPARE(w->property("tabs").toInt(), 5);
        QCOMPARE(w->property("tabinc").toInt(), 5);
        QCOMPARE(backdrop(w, QStringLiteral("tab5")), QStringLiteral("S2dark5"));
    }

    // Starts on rotation, the first tab, so seven steps reach tab 8 and the eighth wraps round to
    // tab 1, which is page 8. The page list is the tab order itself, with page 2 between 5 and 7.
    void nextTabWalksTheRow() {
        SetWindow* w = setTwo();
        QList<int> pages;
        for (int i = 0; i < 8; ++i) {
            QCOMPARE(w->runMenuHandler(QStringLiteral("GotoNextTab")), false);
            pages << w->page();
        }
        QCOMPARE(pages, (QList<int>{0, 1, 3, 4, 5, 2, 7, 8}));
    }

    // Next Tab and Previous Tab from the tab at a position: page after, position after.
    void tabCommands_data() {
        QTest::addColumn<int>("position");
        QTest::addColumn<bool>("forward");
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("after");
        // Next wraps from the last tab to the first, while Previous stops at the first, as the row
        // "previous on rotation stays" expects.
        QTest::newRow("next on tools wraps to rotation") << 8 << true << 8 << 1;
        QTest::newRow("previous on tools") << 8 << false << 2 << 7;
        QTest::newRow("previous on waves") << 2 << false << 8 << 1;
        QTest::newRow("previous on rotation stays") << 1 << false << 8 << 1;
        QTest::newRow("next on thermodynamics") << 6 << true << 2 << 7;
        QTest::newRow("previous on center of mass") << 7 << false << 5 << 6;
    }
    void tabCommands() {
        QFETCH(int, position);
        QFETCH(bool, forward);
        QFETCH(int, page);
        QFETCH(int, after);
        SetWindow* w = setTwo();
        // Presses another tab first, so that pressing the wanted one is a real change even for tab
        // 1, whose page is on view when the window opens.
        w->tabDown(position == 2 ? 3 : 2);
        w->tabDown(position);
        // Makes sure that the command starts from the intended tab; otherwise a wrong result could
        // come from the set-up.
        QCOMPARE(w->property("tabinc").toInt(), position);
        QCOMPARE(w->runMenuHandler(forward ? QStringLiteral("GotoNextTab")
                                           : QStringLiteral("GotoPreviousTab")),
                 false);
        QCOMPARE(w->page(), page);
        QCOMPARE(w->property("tabinc").toInt(), after);
        QCOMPARE(w->property("tabs").toInt(), after);
    }

    void activationRestartsTheTabOrder() {
        SetWindow* w = setTwo();
        w->setPage(5);
        // Hiding and showing again makes the window system activate the window anew, which is the
        // event under test. Page 5 is the sixth tab, so a reset to 1 can be told from no reset.
        w->hide();
        w->show();
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
        QCOMPARE(w->property("tabinc").toInt(), 1);
        // Only the counting position goes back to 1; the dark tab is still the sixth. Next Tab
        // therefore goes to the second tab, page 0, and not to the seventh, page 2.
        QCOMPARE(w->property("tabs").toInt(), 6);
        w->runMenuHandler(QStringLiteral("GotoNextTab"));
        QCOMPARE(w->page(), 0);
        // Calls the handler directly instead of waiting for another activation. With tabinc at 1
        // again, Previous Tab stays at the first tab and shows page 8.
        w->activated();
        w->runMenuHandler(QStringLiteral("GotoPreviousTab"));
        QCOMPARE(w->page(), 8);
    }

    void tabsUnderThePointer() {
        framefixture::setPreference(QStringLiteral("allowsounds"), true);
        SetWindow* w = setTwo();
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        auto* tab2 = kit::find<kit::Canvas>(w, QStringLiteral("tab2"));
        // Enter and exit are called directly, so the result doesn't depend on where the real
        // pointer is. Tab 2 is not selected and must go light again on exit; tab 7 further down is
        // selected and must stay dark.
        tab2->mouseEnter();
        QCOMPARE(tab2->backdropName(), QStringLiteral("s2dark2"));
        tab2->mouseExit();
        QCOMPARE(tab2->backdropName(), QStringLiteral("s2light2"));
        // A press brings up the page: one click, the page change's.
        kit::resetSoundRequests();
        QTest::mouseClick(kit::find<QWidget>(w, QStringLiteral("tab7")), Qt::LeftButton, {},
                          QPoint(50, 10));
        QCOMPARE(w->page(), 2);
        QCOMPARE(w->property("tabs").toInt(), 7);
        QCOMPARE(w->property("abcdefg").toInt(), 40);
        QCOMPARE(kit::soundRequests(QStringLiteral("click")), 1);
        // The exit compares the tab with the tabs property. Here both are 7, so the picture stays
        // dark.
        w->tabEnter(7);
        w->tabExit(7);
        QCOMPARE(backdrop(w, QStringLiteral("tab7")), QStringLiteral("S2dark7"));
        // A number that names no tab: every tab the pointer leaves is light.
        w->setProperty("tabs", 0);
        w->tabEnter(7);
        w->tabExit(7);
        QCOMPARE(backdrop(w, QStringLiteral("tab7")), QStringLiteral("S2light7"));
        // The first tab brings back the rotation page, dark.
        QVERIFY(!kit::find<kit::Canvas>(w, QStringLiteral("tab1"))->mouseDown(QPoint(3, 3)));
        QCOMPARE(w->page(), 8);
        QCOMPARE(backdrop(w, QStringLiteral("tab1")), QStringLiteral("S2dark1"));
    }

    // Next and Previous Formula over formulas 1..43: start, Next?, formula shown.
    void stepping_data() {
        // The results are those of moving by one and then holding the number within 1 to 43.
        // Previous from 100 would be 99 and gives 43; Next from 43 would be 44 and gives 43;
        // Previous from -5 gives 1.
        QTest::addColumn<int>("start");
        QTest::addColumn<bool>("forward");
        QTest::addColumn<int>("shown");
        QTest::newRow("none yet, next") << 0 << true << 1;
        QTest::newRow("none yet, previous") << 0 << false << 1;
        QTest::newRow("first, previous holds") << 1 << false << 1;
        QTest::newRow("last, next holds") << 43 << true << 43;
        QTest::newRow("last, previous") << 43 << false << 42;
        QTest::newRow("rotation to waves") << 8 << true << 9;
        QTest::newRow("waves to rotation") << 9 << false << 8;
        // Here two neighbouring numbers lie on pages 5 and 2, so stepping has to follow the
        // formula number and not the page order.
        QTest::newRow("thermodynamics to center of mass") << 39 << true << 40;
        QTest::newRow("center of mass to thermodynamics") << 40 << false << 39;
        QTest::newRow("above the range, next") << 100 << true << 43;
        QTest::newRow("above the range, previous") << 100 << false << 43;
        QTest::newRow("negative") << -5 << false << 1;
    }
    void stepping() {
        QFETCH(int, start);
        QFETCH(bool, forward);
        QFETCH(int, shown);
        SetWindow* w = setTwo();
        hostFormulaButtons(w);
        // Must come before the start number is written, because the page change sets abcdefg to
        // 33, the first formula of page 5.
        w->setPage(5);
        w->setProperty("abcdefg", start);
        kit::press(w, forward ? QStringLiteral("PushButton155") : QStringLiteral("PushButton157"));
        // Exactly one "?" is pressed, also at the ends, where holding means pressing the same one
        // again. A step that did nothing would leave the list empty.
        QCOMPARE(shown_, QList<int>{shown});
        QCOMPARE(w->property("abcdefg").toInt(), shown);
        // Stepping changes neither the page on view nor the panel's mode.
        QCOMPARE(w->page(), 5);
        QCOMPARE(w->property("performa").toInt(), 1);
    }

    void walkThroughTheSet() {
        SetWindow* w = setTwo();
        hostFormulaButtons(w);
        // The window opens with the number at 1, so without this the first Next would show formula
        // 2 and formula 1 would be missing from the list.
        w->setProperty("abcdefg", 0);
        for (int i = 0; i < 44; ++i)
            kit::press(w, QStringLiteral("PushButton155"));
        QList<int> expected;
        for (int n = 1; n <= 43; ++n)
            expected << n;
        // The 44th press has nowhere to go and shows 43 again.
        expected << 43;
        QCOMPARE(shown_, expected);
        shown_.clear();
        for (int i = 0; i < 44; ++i)
            kit::press(w, QStringLiteral("PushButton157"));
        expected.clear();
        // Going back from 43 starts at 42, so 42 presses reach formula 1, and the remaining two of
        // the 44 repeat it.
        for (int n = 42; n >= 1; --n)
            expected << n;
        expected << 1 << 1;
        QCOMPARE(shown_, expected);
    }

    void steppingOntoAPageNotBuiltYet() {
        // Only the rotation page's "?" buttons exist: past formula 8 nothing is shown.
        SetWindow* w = setTwo();
        // One below the rotation page's last formula, so the first press shows formula 8 and the
        // second crosses to the next page.
        w->setProperty("abcdefg", 7);
        kit::press(w, QStringLiteral("PushButton155"));
        QCOMPARE(kit::text(w, QStringLiteral("formulanamedisplay")), QStringLiteral("Power"));
        // If the window has a "?" for formula 9, stepping onto it would replace "Power" in the
        // panel, and the checks that follow would not apply.
        if (kit::exists(w, QStringLiteral("formulapush9")))
            QSKIP("the waves page is built");
        kit::press(w, QStringLiteral("PushButton155"));
        // The number moves even though there is no button to press, while the panel keeps formula
        // 8. That is why Previous then goes to 8 and not to 7.
        QCOMPARE(w->property("abcdefg").toInt(), 9);
        QCOMPARE(kit::text(w, QStringLiteral("formulanamedisplay")), QStringLiteral("Power"));
        // From there Previous comes back to the rotation page's last formula.
        kit::press(w, QStringLiteral("PushButton157"));
        QCOMPARE(w->property("abcdefg").toInt(), 8);
        QCOMPARE(kit::text(w, QStringLiteral("formulanamedisplay")), QStringLiteral("Power"));
    }

    void rotationFormulasInTheRealPanel() {
        SetWindow* w = setTwo();
        // The three entries give 24.0 on the page, and the panel must later repeat that result as
        // "24.0 rads". The calculation has to be pressed before the formula is shown for the panel
        // to have a number.
        kit::setText(w, QStringLiteral("Field5"), QStringLiteral("2"));
        kit::setText(w, QStringLiteral("Field6"), QStringLiteral("3"));
        kit::setText(w, QStringLiteral("Field7"), QStringLiteral("4"));
        kit::press(w, QStringLiteral("PushButton3"));
        QCOMPARE(kit::text(w, QStringLiteral("static2")), QStringLiteral("24.0"));

        // Previous at the first formula shows it, in the window's own panel.
        kit::press(w, QStringLiteral("PushButton157"));
        QCOMPARE(w->property("abcdefg").toInt(), 1);
        QCOMPARE(kit::text(w, QStringLiteral("formulanamedisplay")),
                 QStringLiteral("Change in Theta"));
        QCOMPARE(backdrop(w, QStringLiteral("Canvas1")), QStringLiteral("rotateacceleration"));
        QVERIFY(kit::text(w, QStringLiteral("numericaldiscription")).startsWith("24.0 rads"));

        // The numerical form stays chosen while Next moves on.
        kit::press(w, QStringLiteral("PushButton156"));
        // Next goes from 1 to 2 and must leave the panel on the numerical card: index 1 and
        // performa 0 after the step, as the toggle left them.
        kit::press(w, QStringLiteral("PushButton155"));
        QCOMPARE(w->property("abcdefg").toInt(), 2);
        QCOMPARE(kit::text(w, QStringLiteral("formulanamedisplay")),
                 QStringLiteral("Finding Time"));
        QCOMPARE(kit::find<QStackedWidget>(w, QStringLiteral("PagePanel2"))->currentIndex(), 1);
        QCOMPARE(w->property("performa").toInt(), 0);

        // The rotation page's "?" sets the number Next steps from.
        kit::press(w, QStringLiteral("formulapush6"));
        // Steps from the 6 that the "?" has just set, not from the 2 reached before, so the title
        // expected is that of formula 7.
        kit::press(w, QStringLiteral("PushButton155"));
        QCOMPARE(kit::text(w, QStringLiteral("formulanamedisplay")),
                 QStringLiteral("Rotational Kinetic Energy"));
    }

    // Next Formula walks the waves and sound pages' formulas in the real panel, and
    // reaches the center of mass from both sides; formula 11 without a mode asks for
    // one and the panel keeps formula 10.
    void wavesSoundAndCenterOfMassInTheRealPanel() {
        SetWindow* w = setTwo();
        // Messages are recorded for the whole program, so earlier ones have to go before this test
        // counts its own.
        kelvaratest::clearRecorded();
        // The entry at index n - 9 belongs to formula n. The second and third are the same because
        // formula 11 leaves formula 10's title in place.
        const QStringList titles{"Finding Omega",
                                 "Omega of a Spring/Pendulum",
                                 "Omega of a Spring/Pendulum",
                                 "Velocity of a Wave",
                                 "Total Energy",
                                 "Wave Number",
                                 "Wave Function",
                                 "Pressure Amplitude",
                                 "Decibel",
                                 "Sound Intensity",
                                 "Shock Wave Angle",
                                 "Doppler Effect",
                                 "Beats"};
        // One below the first waves formula, so the first Next lands on 9.
        w->setProperty("abcdefg", 8);
        for (int n = 9; n <= 21; ++n) {
            kit::press(w, QStringLiteral("PushButton155"));
            QCOMPARE(w->property("abcdefg").toInt(), n);
            QCOMPARE(kit::text(w, QStringLiteral("formulanamedisplay")), titles.at(n - 9));
            // None before formula 11 and exactly one from there on, so the later steps must not
            // ask again.
            QCOMPARE(kelvaratest::messages().size(), n >= 11 ? 1 : 0);
        }
        QCOMPARE(kelvaratest::messages(),
                 QStringList{QStringLiteral("You must select an option from the popupmenu")});
        QCOMPARE(backdrop(w, QStringLiteral("Canvas1")), QStringLiteral("soundbeats6"));
        QCOMPARE(kit::text(w, QStringLiteral("numericaldiscription")),
                 QStringLiteral(". Hz = . Hz -. Hz"));

        // Next from 39 and Previous from 41 must both arrive at 40, the only formula of its page.
        for (const auto& [start, next] : {std::pair{39, true}, std::pair{41, false}}) {
            w->setProperty("abcdefg", start);
            kit::press(w, next ? QStringLiteral("PushButton155") : QStringLiteral("PushButton157"));
            QCOMPARE(w->property("abcdefg").toInt(), 40);
            QCOMPARE(kit::text(w, QStringLiteral("formulanamedisplay")),
                     QStringLiteral("Center of Mass"));
            QCOMPARE(kit::text(w, QStringLiteral("numericaldiscription")),
                     QStringLiteral("Not available"));
        }
        // Stepping shows formulas; it turns no page.
        QCOMPARE(w->page(), 8);
    }

    // Every control the three pages and their handlers reach exists, and every
    // picture their formulas show.
    void wavesSoundAndCenterOfMassFindEverything() {
        // Turns every warning that contains "kit: no " into a failure, so a misspelt control or
        // picture name is caught although the call itself goes on. It has to be set before the
        // window is made in order to cover its construction too.
        QTest::failOnWarning(QRegularExpression(QStringLiteral("kit: no ")));
        SetWindow* w = setTwo();
        for (const int page : {0, 1, 2})
            w->setPage(page);
        kit::find<QComboBox>(w, QStringLiteral("pvapopupmenu"))->setCurrentIndex(2);
        // Searches the whole window, so buttons on hidden pages are clicked as well. The test is
        // by prefix: "PushButton10" also takes in names such as "PushButton100", but not the
        // panel's own PushButton155 to 157.
        for (QPushButton* b : w->findChildren<QPushButton*>()) {
            const QString name = b->objectName();
            if (name.startsWith(QStringLiteral("formulapush")) ||
                name.startsWith(QStringLiteral("PushButton10")) || name == "PushButton71")
                b->click();
        }
        // The formulas of pages 0, 1 and 2: 9 to 15, 16 to 21 and 40. Each is reached by setting
        // the number one lower and pressing Next, so the stepping is exercised along with the "?"
        // handlers.
        for (int n : {9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 40}) {
            w->setProperty("abcdefg", n - 1);
            kit::press(w, QStringLiteral("PushButton155"));
            QVERIFY(!kit::find<kit::Canvas>(w, QStringLiteral("Canvas1"))->backdrop().isNull());
        }
    }

    // Return presses the center of mass's "Calculate" on its page only.
    void returnCalculatesTheCenterOfMass() {
        SetWindow* w = setTwo();
        // A field gets key focus only in an active window, so the test waits for the activation
        // before it sends any keys.
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
        w->setPage(2);
        // Masses 2 and 2 at places 1 and 4 give (2 * 1 + 2 * 4) / (2 + 2) = 2.5.
        for (const char* pair : {"m1mass=2", "l1=1", "m2mass=2", "l2=4"}) {
            const QStringList p = QString::fromLatin1(pair).split('=');
            kit::setText(w, p[0], p[1]);
        }
        auto* field = kit::find<QLineEdit>(w, QStringLiteral("l2"));
        field->setFocus();
        QTest::keyClick(field, Qt::Key_Return);
        QCOMPARE(kit::text(w, QStringLiteral("centerofmass")), QStringLiteral("2.5"));

        // With 7 the result would be (2 + 14) / 4 = 4, so a display that still reads 2.5 proves
        // that Return did not calculate from the other page.
        kit::setText(w, QStringLiteral("l2"), QStringLiteral("7"));
        w->setPage(0);
        auto* omega = kit::find<QLineEdit>(w, QStringLiteral("finomega1"));
        kit::setText(w, QStringLiteral("finomega1"), QStringLiteral("2"));
        omega->setFocus();
        QTest::keyClick(omega, Qt::Key_Return);
        QCOMPARE(kit::text(w, QStringLiteral("centerofmass")), QStringLiteral("2.5"));
        // Return does not start the waves page's own calculation either, although its field has an
        // entry.
        QCOMPARE(kit::text(w, QStringLiteral("finomegadisplay")), QString());
    }

    void displayMode() {
        SetWindow* w = setTwo();
        auto* panel = kit::find<QStackedWidget>(w, QStringLiteral("PagePanel2"));
        kit::press(w, QStringLiteral("PushButton156"));
        QCOMPARE(w->property("performa").toInt(), 0);
        QCOMPARE(panel->currentIndex(), 1);
        QCOMPARE(kit::text(w, QStringLiteral("PushButton156")), QStringLiteral("Show Visual Form"));
        QCOMPARE(kit::text(w, QStringLiteral("numericaldiscription")),
                 QStringLiteral("No Data Available"));
        kit::press(w, QStringLiteral("PushButton156"));
        QCOMPARE(w->property("performa").toInt(), 1);
        QCOMPARE(panel->currentIndex(), 0);
        QCOMPARE(kit::text(w, QStringLiteral("PushButton156")),
                 QStringLiteral("Show Numerical Form"));
        // Neither of the two modes. The toggle must then leave the number and the panel as they
        // are instead of falling into one of its branches.
        w->setProperty("performa", 2);
        kit::press(w, QStringLiteral("PushButton156"));
        QCOMPARE(w->property("performa").toInt(), 2);
        QCOMPARE(panel->currentIndex(), 0);
    }

    void setSwitchingKeepsEachWindowsPage() {
        framefixture::setPreference(QStringLiteral("allowsounds"), true);
        SetWindow* two = setTwo();
        two->show();
        QVERIFY(QTest::qWaitForWindowExposed(two));
        two->setPage(3);
        kit::setText(two, QStringLiteral("Field5"), QStringLiteral("12"));
        // Sets the formula number to 5. It comes after setPage(3), which would otherwise put 22
        // there, and it gives the panel a title to find again after the switch.
        kit::press(two, QStringLiteral("formulapush5"));

        // tab9: the click, then the set-switch menu; no page or tab changes.
        kit::resetSoundRequests();
        QTest::mouseClick(kit::find<QWidget>(two, QStringLiteral("tab9")), Qt::LeftButton, {},
                          QPoint(10, 10));
        QCOMPARE(kit::soundRequests(QStringLiteral("click")), 1);
        // Retries while events are processed, since the menu need not be up at the moment the
        // click returns.
        QTRY_VERIFY(two->switchMenu()->isVisible());
        QStringList rows;
        for (QAction* a : two->switchMenu()->actions())
            rows << a->text();
        QCOMPARE(rows, (QStringList{"Go to Equation Set One", "Go to Equation Set Three"}));
        QCOMPARE(two->page(), 3);
        QCOMPARE(two->property("tabs").toInt(), 4);
        QCOMPARE(backdrop(two, QStringLiteral("tab4")), QStringLiteral("S2dark4"));
        // The row is triggered directly rather than clicked, which doesn't close the menu, so the
        // next line does.
        two->switchMenu()->actions().at(0)->trigger();
        two->switchMenu()->close();

        QVERIFY(!two->isVisible());
        // Switching only hides the window: the same object is still there. This is what keeps
        // page, fields and formula, in contrast to closing.
        QCOMPARE(kit::existing(QStringLiteral("mainwindow2")), two);
        auto* one = qobject_cast<SetWindow*>(kit::existing(QStringLiteral("mainwindow1")));
        QVERIFY(one);
        QVERIFY(one->isVisible());
        // Set One opens on page 0, so finding page 4 at the end shows that its window was kept and
        // not made again.
        one->setPage(4);

        // Back to Set Two from Set One's menu: its page, fields and formula are kept.
        one->chooseSwitchRow(QStringLiteral("Go to Equation Set Two"));
        QVERIFY(!one->isVisible());
        QVERIFY(two->isVisible());
        QCOMPARE(two->page(), 3);
        QCOMPARE(two->property("abcdefg").toInt(), 5);
        QCOMPARE(kit::text(two, QStringLiteral("Field5")), QStringLiteral("12"));
        QCOMPARE(kit::text(two, QStringLiteral("formulanamedisplay")),
                 QStringLiteral("Average Angular Velocity"));

        // And from Set Two's more-menu to Set One again, which kept its page.
        QCOMPARE(two->moreMenu()->actions().at(8)->text(),
                 QStringLiteral("Go to Equation Set One"));
        // Seven tools take the places 0 to 6 and the separator counts as an action at 7, so 8 is
        // the first set row. Its text is checked first, because a new tool in the menu would shift
        // it.
        two->moreMenu()->actions().at(8)->trigger();
        QVERIFY(!two->isVisible());
        QVERIFY(one->isVisible());
        QCOMPARE(one->page(), 4);
    }

    void switchingToSetThree() {
        SetWindow* w = setTwo();
        w->chooseMoreRow(QStringLiteral("Go to Equation Set Three"));
        QVERIFY(!w->isVisible());
        QVERIFY(kit::existing(QStringLiteral("mainwindow3"))->isVisible());
        // A set whose window the program does not have leaves Set Two on screen.
        w->setVisible(true);
        // The new window has to be found before the old one is hidden, or the user would be left
        // with no window at all.
        w->switchTo(QStringLiteral("nosuchset"));
        QVERIFY(w->isVisible());
    }

    void switchingToAClosedSetOneMakesItAfresh() {
        SetWindow* w = setTwo();
        SetWindow* one = qobject_cast<SetWindow*>(kit::window(QStringLiteral("mainwindow1")));
        one->setPage(3);
        one->close();
        // No event loop returns between these lines, so the deletion that close() put off has to
        // be carried out by hand. After this the pointer one is dangling, and it is fetched again
        // below before it is used.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!kit::existing(QStringLiteral("mainwindow1")));
        w->chooseSwitchRow(QStringLiteral("Go to Equation Set One"));
        one = qobject_cast<SetWindow*>(kit::existing(QStringLiteral("mainwindow1")));
        QVERIFY(one);
        QVERIFY(one->isVisible());
        // Page 0 is Set One's start page; 3 would mean that the closed window's state had
        // survived.
        QCOMPARE(one->page(), 0);
    }

    void moreMenuAndItsBar() {
        SetWindow* w = setTwo();
        QStringList rows;
        // A separator has no useful text, so it is written as "-", which lets the comparison check
        // its place as well.
        for (QAction* a : w->moreMenu()->actions())
            rows << (a->isSeparator() ? QStringLiteral("-") : a->text());
        QCOMPARE(rows, (QStringList{"About", "Abbreviations", "Optics", "Orbital Motion",
                                    "Superposition", "Spectrum", "Thermodynamics", "-",
                                    "Go to Equation Set One", "Go to Equation Set Three"}));
        auto* bar = kit::find<kit::Canvas>(w, QStringLiteral("Canvas5"));
        bar->mouseEnter();
        QCOMPARE(bar->backdropName(), QStringLiteral("barbottomdark1"));
        bar->mouseExit();
        QCOMPARE(bar->backdropName(), QStringLiteral("barbottom1"));
        framefixture::setPreference(QStringLiteral("allowsounds"), true);
        kit::resetSoundRequests();
        // A press on the bar opens the menu without a click sound, unlike tab9, which clicks
        // first. The menu is closed afterwards so that it doesn't stay up for the rest of the
        // test.
        QVERIFY(!bar->mouseDown(QPoint(3, 3)));
        QCOMPARE(kit::soundRequests(QStringLiteral("click")), 0);
        w->moreMenu()->close();

        // Choosing the row only starts the timer: at first the timer runs and there is no tool
        // window. The window comes when the timer fires, and the timer has to be idle by then, or
        // it would fire again.
        w->chooseMoreRow(QStringLiteral("Superposition"));
        QVERIFY(w->findChild<kit::Timer*>(QStringLiteral("superwait"))->isActive());
        QVERIFY(!kit::existing(QStringLiteral("superposition")));
        QTRY_VERIFY(kit::existing(QStringLiteral("superposition")));
        QVERIFY(!w->findChild<kit::Timer*>(QStringLiteral("superwait"))->isActive());
    }

    void sidebar() {
        framefixture::setPreference(QStringLiteral("allowsounds"), true);
        SetWindow* w = setTwo();
        kit::resetSoundRequests();
        // b1 opens its window within the press and clicks once, so the result can be checked at
        // once. b7 needs the wait below.
        QVERIFY(!kit::find<kit::Canvas>(w, QStringLiteral("b1"))->mouseDown(QPoint(5, 5)));
        QVERIFY(kit::existing(QStringLiteral("motionanalysis"))->isVisible());
        QCOMPARE(kit::soundRequests(QStringLiteral("click")), 1);

        // b7 of the first set asks the window's timer for the relativistic effects tool.
        kit::find<kit::Canvas>(w, QStringLiteral("b7"))->mouseDown(QPoint(5, 5));
        QVERIFY(!kit::existing(QStringLiteral("relativitywindow")));
        QTRY_VERIFY(kit::existing(QStringLiteral("relativitywindow")));

        kit::resetSoundRequests();
        QVERIFY(!kit::find<kit::Canvas>(w, QStringLiteral("Canvas4"))->mouseDown(QPoint(1, 1)));
        // featuresflag tells which set of buttons is on view, 1 or 2. The same ten canvases serve
        // both sets, so a press on b9 depends on this number.
        QCOMPARE(w->property("featuresflag").toInt(), 2);
        QCOMPARE(backdrop(w, QStringLiteral("Canvas4")), QStringLiteral("bartopdark"));
        // The second set has pictures for seven buttons only; b8 to b10 show the blank one.
        for (int n = 1; n <= 10; ++n)
            QCOMPARE(backdrop(w, QStringLiteral("b%1").arg(n)),
                     n <= 7 ? QStringLiteral("light%1back").arg(n) : QStringLiteral("blankback"));
        QCOMPARE(kit::soundRequests(QStringLiteral("click")), 0);
        // The second set's b9 does nothing at all.
        kit::find<kit::Canvas>(w, QStringLiteral("b9"))->mouseDown(QPoint(5, 5));
        QCOMPARE(kit::soundRequests(QStringLiteral("click")), 0);
        kit::find<kit::Canvas>(w, QStringLiteral("Canvas4"))->mouseDown(QPoint(1, 1));
        QCOMPARE(w->property("featuresflag").toInt(), 1);
        QCOMPARE(backdrop(w, QStringLiteral("Canvas4")), QStringLiteral("bartop"));
        for (int n = 1; n <= 10; ++n)
            QCOMPARE(backdrop(w, QStringLiteral("b%1").arg(n)), QStringLiteral("light%1").arg(n));
    }

    void closeWindowDestroysIt() {
        SetWindow* w = setTwo();
        // Page, field, formula, display mode and sidebar are all moved away from their start
        // values, so that anything carried over to the next window would show in the checks below.
        w->setPage(1);
        kit::setText(w, QStringLiteral("Field5"), QStringLiteral("7"));
        kit::press(w, QStringLiteral("formulapush3"));
        kit::press(w, QStringLiteral("PushButton156"));
        w->toggleSidebar();
        // A QPointer turns null when its object is destroyed, so it can be asked after the
        // deletion, when w itself must not be used any more.
        QPointer<SetWindow> old(w);
        QCOMPARE(w->runMenuHandler(QStringLiteral("FileCloseWindow")), false);
        // The name is free as soon as the window is closed, before the object is deleted. The
        // deletion itself needs the posted event sent on the next line.
        QVERIFY(!kit::existing(QStringLiteral("mainwindow2")));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(old.isNull());

        SetWindow* again = setTwo();
        QCOMPARE(again->page(), 8);
        QCOMPARE(again->property("abcdefg").toInt(), 1);
        QCOMPARE(again->property("performa").toInt(), 1);
        QCOMPARE(again->property("featuresflag").toInt(), 1);
        QCOMPARE(kit::text(again, QStringLiteral("Field5")), QString());
        QCOMPARE(kit::text(again, QStringLiteral("formulanamedisplay")),
                 QStringLiteral("No Formula selected"));
        QCOMPARE(backdrop(again, QStringLiteral("tab1")), QStringLiteral("S2dark1"));
        QCOMPARE(backdrop(again, QStringLiteral("tab4")), QStringLiteral("S2light4"));

        // The close box closes it the same way.
        QPointer<SetWindow> second(again);
        // Goes through the widget's own close(), without the menu handler, and must end in the
        // same way: name free and object deleted.
        again->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(second.isNull());
        QVERIFY(!kit::existing(QStringLiteral("mainwindow2")));
    }
};

KELVARA_TEST_MAIN(TestSetTwo)
#include "tst_settwo.moc"
