// The set frame with a table of another shape than Set One's: tab order apart from
// page order, a page change that keeps the formula number, clamped stepping over
// "formulapushN" buttons and a set-switch tab that clicks.

#include <QCoreApplication>
#include <QMenu>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>

#include <algorithm>

#include "framefixture.h"
#include "kit/canvas.h"
#include "sets/frame/setwindow.h"
#include "support/testmain.h"

using sets::SetWindow;

namespace {

// Each tab row gives the control name, rectangle, page, the number tabs() reports, light and dark
// pictures, and the formula that its page change sets. The third row has number 7 at position 3,
// so a mix-up of number, position and page shows in the tests.
sets::SetTable sampleTable() {
    sets::SetTable t;
    t.className = QStringLiteral("sampleset");
    t.title = QStringLiteral("Sample Set");
    t.modeProperty = QStringLiteral("performa");
    t.pageCount = 4;
    t.noFormulaName = QStringLiteral("No Formula selected");
    // Stepping adds or subtracts one first and then clamps to 1 to formulaCount: from 50 a step
    // back gives 49 and lands on 6, from -4 a step forward gives -3 and lands on 1.
    t.stepping = sets::Stepping::ClampAfter;
    t.formulaCount = 6;
    // Must give the same names as buildPages does, since stepping shows a formula through the
    // action of the button so named. The bool makes no difference to the names here.
    t.formulaButton = [](int n, bool) { return QStringLiteral("formulapush%1").arg(n); };
    // Position 1 is page 3, position 2 page 0, position 3 page 1; page 2 has no tab.
    t.tabs = {
        {QStringLiteral("tab1"), QRect(104, 8, 100, 23), 3, 1, QStringLiteral("S1light1"),
         QStringLiteral("S1dark1"), 1},
        {QStringLiteral("tab2"), QRect(204, 8, 100, 23), 0, 2, QStringLiteral("S1light2"),
         QStringLiteral("S1dark2"), 3},
        {QStringLiteral("tab3"), QRect(304, 8, 100, 23), 1, 7, QStringLiteral("S1light3"),
         QStringLiteral("S1dark3"), sets::kKeepFormula},
    };
    t.switcherClicks = true;
    t.switchRows = {{QStringLiteral("Go to Equation Set One"),
                     [](SetWindow& w) { w.switchTo(QStringLiteral("mainwindow1")); }}};
    t.moreRows = sets::standardMoreRows();
    t.sidebarToggle = {QStringLiteral("Canvas4"), QRect(20, 48, 72, 20)};
    t.moreBar = {QStringLiteral("Canvas5"), QRect(20, 621, 72, 20)};
    t.sidebar = sets::standardSidebar();
    t.buildPages = [](SetWindow& w) {
        // Formulas 1-2 on page 3, 3-4 on page 0, 5-6 on page 1.
        const int pageOf[7] = {0, 3, 3, 0, 0, 1, 1};
        // Formulas count from 1, so entry 0 of pageOf is only padding. The buttons start at x =
        // 150 for formula 1 and end at 300 for formula 6; at 20 wide and 30 apart none overlap.
        for (int n = 1; n <= 6; ++n) {
            const QString name = QStringLiteral("formulapush%1").arg(n);
            kit::build(w.content(),
                       {kit::button(name, 120 + 30 * n, 60, 20, 20, QStringLiteral("?"))
                            .in(kit::page(QStringLiteral("PagePanel1"), pageOf[n]))});
            // n is captured by value because the action runs long after the loop has ended. It
            // sets both the number and the display, so a test can tell a pressed formula from a
            // number that was merely set.
            kit::onAction(&w, name, [&w, n] {
                w.setAbcdefg(n);
                kit::setText(&w, QStringLiteral("formulanamedisplay"),
                             QStringLiteral("F%1").arg(n));
            });
        }
    };
    // Page 3 belongs to the first tab, so opening ends with formula number 1 and tabs() 1. The
    // flag starts at 1, from which a press on the sidebar toggle leads to 2.
    t.open = [](SetWindow& w) {
        w.setMode(1);
        w.setFeaturesflag(1);
        w.setPage(3);
    };
    return t;
}

class SampleWindow : public SetWindow {
  public:
    SampleWindow() : SetWindow(sampleTable()) {}
};

// The same set with its pages built on first use, as the real sets build theirs.
sets::SetTable lazyTable() {
    // Copying the sample table keeps tabs, stepping and open() alike, so only the building of the
    // pages differs. The class name changes because this window is registered and looked up under
    // its own name.
    sets::SetTable t = sampleTable();
    t.className = QStringLiteral("lazysampleset");
    t.buildPages = [](SetWindow& w) {
        // Indexed by page and in step with pageOf above: page 0 holds formulas 3 and 4, page 3
        // holds 1 and 2. A leading 0 marks a page without formulas, which is skipped, or page 2
        // would get buttons named formulapush0.
        const int formulas[4][2] = {{3, 4}, {5, 6}, {0, 0}, {1, 2}};
        for (int page = 0; page < 4; ++page) {
            if (!formulas[page][0])
                continue;
            // Captures page and the whole array by value, because the builder below runs after
            // this function has returned and its locals are gone.
            auto form = [page, formulas] {
                std::vector<kit::Ctl> table;
                for (int n : formulas[page])
                    table.push_back(kit::button(QStringLiteral("formulapush%1").arg(n),
                                                120 + 30 * n, 60, 20, 20, QStringLiteral("?"))
                                        .in(kit::page(QStringLiteral("PagePanel1"), page)));
                return table;
            };
            // The same form is handed over as the page's description and used again inside the
            // builder, so what is announced and what is built cannot drift apart. The builder
            // creates the buttons before it attaches actions to them by name.
            kit::deferPage(&w, QStringLiteral("PagePanel1"), page, form,
                           [&w, page, formulas, form] {
                               kit::build(w.content(), form());
                               for (int n : formulas[page]) {
                                   const QString name = QStringLiteral("formulapush%1").arg(n);
                                   kit::onAction(&w, name, [&w, n] {
                                       w.setAbcdefg(n);
                                       kit::setText(&w, QStringLiteral("formulanamedisplay"),
                                                    QStringLiteral("F%1").arg(n));
                                   });
                               }
                           });
        }
    };
    return t;
}

class LazySampleWindow : public SetWindow {
  public:
    LazySampleWindow() : SetWindow(lazyTable()) {}
};

// init() closes all windows before each test, so the first call in a test opens a new one and runs
// the table's open(): tests start on page 3 with formula number 1.
SetWindow* sample() {
    return qobject_cast<SetWindow*>(kit::window(QStringLiteral("sampleset")));
}

}  // namespace

// The name must match the one passed to kit::window() and the table's className.
KIT_REGISTER_WINDOW("sampleset", SampleWindow)
KIT_REGISTER_WINDOW("lazysampleset", LazySampleWindow)

class TestSetWindow : public QObject {
    Q_OBJECT

  private slots:
    // The switch row of the sample table goes to mainwindow1, so a window has to be available
    // under that name.
    void initTestCase() {
        framefixture::ensurePreferences();
        framefixture::standIn(QStringLiteral("mainwindow1"));
    }
    // Sounds are switched on because several tests count the requests for the click.
    void init() {
        framefixture::closeAll();
        framefixture::quietNetwork();
        framefixture::setPreference(QStringLiteral("allowsounds"), true);
    }
    void cleanup() { framefixture::closeAll(); }

    // Pages built on first use: the page the window opens on is built, the others
    // wait; Next Formula into a page not built yet builds it and shows its formula,
    // and showing a page builds it.
    void pagesAreBuiltOnFirstUse() {
        auto* w = qobject_cast<SetWindow*>(kit::window(QStringLiteral("lazysampleset")));
        QVERIFY(w->isVisible());
        QCOMPARE(w->page(), 3);
        // The page on screen is built when the event loop turns.
        QVERIFY(!kit::created(w, QStringLiteral("formulapush2")));
        QCoreApplication::processEvents();
        QVERIFY(kit::created(w, QStringLiteral("formulapush2")));
        QVERIFY(!kit::created(w, QStringLiteral("formulapush3")));
        QVERIFY(!kit::created(w, QStringLiteral("formulapush5")));
        // Sets the number without running a button's action. The step to 3 then needs a button of
        // page 0, which is not built yet, while page 3 stays on screen; page 1 with formula 5 must
        // remain unbuilt.
        w->setAbcdefg(2);
        w->nextFormula();
        QCOMPARE(w->abcdefg(), 3);
        QCOMPARE(kit::text(w, QStringLiteral("formulanamedisplay")), QStringLiteral("F3"));
        QCOMPARE(w->page(), 3);
        QVERIFY(!kit::created(w, QStringLiteral("formulapush5")));
        // Unlike the first page at opening, a page change builds at once, so no turn of the event
        // loop is needed before the check.
        w->setPage(1);
        QVERIFY(kit::created(w, QStringLiteral("formulapush5")));
        QVERIFY(kit::find<QPushButton>(w, QStringLiteral("formulapush5"))->isVisible());
    }

    // A set window shown only for a moment while it opens builds no page.
    void aWindowHiddenAtOnceBuildsNoPage() {
        auto* w = qobject_cast<SetWindow*>(kit::window(QStringLiteral("lazysampleset")));
        // Must come before the event loop turns, because that turn would build the page on screen.
        // Showing the window again then builds it at once.
        w->hide();
        QCoreApplication::processEvents();
        QVERIFY(!kit::pageBuilt(w, QStringLiteral("PagePanel1"), 3));
        w->show();
        QVERIFY(kit::pageBuilt(w, QStringLiteral("PagePanel1"), 3));
        QVERIFY(kit::find<QPushButton>(w, QStringLiteral("formulapush1"))->isVisible());
    }

    void openRunsThePageChange() {
        SetWindow* w = sample();
        QCOMPARE(w->page(), 3);
        QCOMPARE(w->abcdefg(), 1);
        QCOMPARE(w->tabs(), 1);
        QCOMPARE(w->property("performa").toInt(), 1);
        QCOMPARE(kit::soundRequests(QStringLiteral("click")), 1);
        QCOMPARE(kit::find<kit::Canvas>(w, QStringLiteral("tab1"))->backdropName(),
                 QStringLiteral("S1dark1"));
        // The page change set the number to 1 but ran no formula action, so the display still
        // holds the table's text for no formula.
        QCOMPARE(kit::text(w, QStringLiteral("formulanamedisplay")),
                 QStringLiteral("No Formula selected"));
    }

    void pagesWithoutTabOrFormula() {
        SetWindow* w = sample();
        // Page 1 is the tab with kKeepFormula, so the 1 left by opening survives, where the first
        // tab's row would set a number of its own.
        w->setPage(1);
        QCOMPARE(w->abcdefg(), 1);  // kept
        QCOMPARE(w->tabs(), 7);     // the tab's own number
        QCOMPARE(w->tabinc(), 3);   // its position
        // The pointer enters and leaves the current tab by position; afterwards it must still show
        // its dark picture.
        w->tabEnter(3);
        w->tabExit(3);
        QCOMPARE(kit::find<kit::Canvas>(w, QStringLiteral("tab3"))->backdropName(),
                 QStringLiteral("S1dark3"));
        // A page without a tab sets nothing but plays the click.
        kit::resetSoundRequests();
        w->setPage(2);
        QCOMPARE(w->tabs(), 7);
        QCOMPARE(kit::soundRequests(QStringLiteral("click")), 1);
    }

    // Positions 1, 2, 3 lead to pages 3, 0, 1. Going forward wraps from the last tab to the first,
    // but going back from the first tab does not wrap to the last.
    void tabOrder() {
        SetWindow* w = sample();
        w->nextTab();
        QCOMPARE(w->page(), 0);
        w->nextTab();
        QCOMPARE(w->page(), 1);
        w->nextTab();  // wraps
        QCOMPARE(w->page(), 3);
        w->previousTab();  // stays
        QCOMPARE(w->page(), 3);
    }

    void clampedStepping_data() {
        QTest::addColumn<int>("start");
        QTest::addColumn<bool>("forward");
        QTest::addColumn<int>("shown");
        QTest::newRow("none yet, next") << 0 << true << 1;
        QTest::newRow("none yet, previous") << 0 << false << 1;
        QTest::newRow("last, next") << 6 << true << 6;
        QTest::newRow("first, previous") << 1 << false << 1;
        QTest::newRow("middle") << 3 << true << 4;
        QTest::newRow("above the range") << 50 << false << 6;
        QTest::newRow("negative") << -4 << true << 1;
    }
    void clampedStepping() {
        QFETCH(int, start);
        QFETCH(bool, forward);
        QFETCH(int, shown);
        SetWindow* w = sample();
        // Only the number is set here, so the F text checked below can come only from the step.
        // Formulas 4 and 6 live on other pages, yet the window has to stay on page 3.
        w->setAbcdefg(start);
        forward ? w->nextFormula() : w->previousFormula();
        QCOMPARE(w->abcdefg(), shown);
        QCOMPARE(kit::text(w, QStringLiteral("formulanamedisplay")),
                 QStringLiteral("F%1").arg(shown));
        QCOMPARE(w->page(), 3);
    }

    void switcherClicksAndSwitches() {
        SetWindow* w = sample();
        kit::resetSoundRequests();
        // The table lists no tab9; the window supplies this tab itself, and pressing it opens the
        // switch menu that is closed two lines on.
        kit::find<kit::Canvas>(w, QStringLiteral("tab9"))->mouseDown(QPoint(1, 1));
        QCOMPARE(kit::soundRequests(QStringLiteral("click")), 1);
        w->switchMenu()->close();
        // The switch rows follow the standard rows in the More menu, so the table's single row
        // comes last there.
        QCOMPARE(w->moreMenu()->actions().last()->text(), QStringLiteral("Go to Equation Set One"));
        w->chooseSwitchRow(QStringLiteral("Go to Equation Set One"));
        QVERIFY(!w->isVisible());
        QVERIFY(kit::existing(QStringLiteral("mainwindow1"))->isVisible());
    }

    void sidebarNamesFromTable() {
        SetWindow* w = sample();
        // The toggle's name comes from the table. The press takes the flag from 1 to 2, changes
        // the toggle's picture and leaves the bar named in moreBar present.
        kit::find<kit::Canvas>(w, QStringLiteral("Canvas4"))->mouseDown(QPoint(1, 1));
        QCOMPARE(w->featuresflag(), 2);
        QCOMPARE(kit::find<kit::Canvas>(w, QStringLiteral("Canvas4"))->backdropName(),
                 QStringLiteral("bartopdark"));
        QVERIFY(kit::exists(w, QStringLiteral("Canvas5")));
    }
};

KELVARA_TEST_MAIN(TestSetWindow)
#include "tst_setwindow.moc"
