// The resistor colour-code window used by name: its open state, the pop-ups'
// choices with their colours, results and unit labels, the edit menu of the result
// fields, and its menu commands.

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>

#include "../app/standins.h"
#include "app/menubar.h"
#include "kit/canvas.h"
#include "kit/forms.h"
#include "kit/menus.h"
#include "kit/window.h"
#include "support/testmain.h"
#include "tools/calculator/fieldmenu.h"
#include "tools/resistor/resistorwindow.h"

namespace {

// Decoded explicitly as UTF-8, so the comparisons do not depend on how the compiler reads the
// literal. The larger units are formed by putting K or M in front of it.
const QString kOhm = QString::fromUtf8("Ω");
// Hidden fields that keep the current choices as text. In the tests below statictext555 follows
// the first band, statictext557 the third, statictext558 the tolerance row and convert the prefix
// row.
const QStringList kStateFields{"statictext555", "statictext556", "statictext557", "statictext558",
                               "convert"};

// Looks the window up by name on each call and opens it if there is none, so a test needs no
// set-up of its own. The exact type is needed to reach editMenu().
tools::ResistorWindow* window() {
    return kit::window<tools::ResistorWindow>(QStringLiteral("resistorcalc"));
}

// Changes the row from code, which QComboBox signals only when the index really changes. Choosing
// row 0 in a fresh window therefore triggers nothing, and tests that need a recomputation must
// pick a different row.
void choose(const char* popup, int row) {
    kit::find<QComboBox>(window(), QLatin1String(popup))->setCurrentIndex(row);
}

// The order is ideal, high, low; every expected list in this class has to follow it.
QStringList results() {
    return {kit::text(window(), "ideal"), kit::text(window(), "high20"),
            kit::text(window(), "low20")};
}

// One unit label for each result, so a label left behind after a prefix change shows up in the
// comparison.
QStringList labels() {
    return {kit::text(window(), "StaticText1"), kit::text(window(), "StaticText2"),
            kit::text(window(), "StaticText3")};
}

// Gives an invalid colour when the widget is not a shape. That differs from each colour expected
// here, so a wrong name ends in a failed comparison and not in a null dereference.
QColor fill(const char* stripe) {
    auto* shape = qobject_cast<kit::Shape*>(kit::find<QWidget>(window(), QLatin1String(stripe)));
    return shape ? shape->fillColor() : QColor();
}

}  // namespace

// Drives the real window through its pop-ups and reads back what it shows. A choice goes into a
// hidden state field, and from there into the results, labels and stripe colours. Each test relies
// on starting with no window open, which cleanup() provides.
class TestResistor : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() {
        app::buildMenuBar();
        for (const char* name : {"motionanalysis", "trajectory", "mrunit", "splash", "preferences"})
            apptest::registerStandIn(QLatin1String(name));
    }
    // Runs after each test and each data row, so choices made in one case cannot leak into the
    // next.
    void cleanup() { kit::closeAllWindows(); }

    void opensInItsStartState() {
        kit::Window* w = window();
        QVERIFY(w && w->isVisible());
        QCOMPARE(w->windowTitle(), QString("Resistor Color Code Calculator"));
        QCOMPARE(w->content()->size(), QSize(340, 346));
        // Equal minimum and maximum sizes mean that the user cannot resize the window.
        QCOMPARE(w->minimumSize(), w->maximumSize());
        for (const char* p : {"popupmenu1", "PopupMenu2", "PopupMenu3"}) {
            auto* box = kit::find<QComboBox>(w, QLatin1String(p));
            QCOMPARE(box->count(), 10);
            QCOMPARE(box->currentText(), QString("Black (0)"));
        }
        QCOMPARE(kit::find<QComboBox>(w, "PopupMenu4")->currentText(), QString("None"));
        QCOMPARE(kit::find<QComboBox>(w, "PopupMenu5")->currentText(), kOhm + " (x 1)");
        for (const char* d : {"display1text", "display2text", "display3text"})
            QCOMPARE(kit::text(w, QLatin1String(d)), QString("0"));
        for (const QString& f : kStateFields) {
            QCOMPARE(kit::text(w, f), QString("0"));
            auto* field = kit::find<QLineEdit>(w, f);
            // Without a focus policy the Tab key cannot land on a field the user does not see.
            QCOMPARE(field->focusPolicy(), Qt::NoFocus);
            // The content is 340 wide, so an x of 340 or more lies outside it.
            QVERIFY2(field->x() >= 340, qPrintable(f));  // beyond the right edge
        }
        QCOMPARE(kit::find<QWidget>(w, "statictext555")->x() - 340, 26);
        QCOMPARE(results(), (QStringList{"0", "0", "0"}));
        QCOMPARE(labels(), (QStringList{kOhm, kOhm, kOhm}));
        for (const char* b : {"band1", "band2", "band3"})
            QCOMPARE(fill(b), QColor(0, 0, 0));
        QCOMPARE(fill("band4"), QColor(255, 255, 255));
        QCOMPARE(fill("Rectangle1"), QColor(0xee, 0xee, 0xee));
    }

    // Centres are compared, not corners, because the two windows differ in size. The front window
    // spans x 100 to 699 and y 80 to 579, which puts its centre at (399, 329).
    void opensCentredOverTheFrontWindow() {
        kit::Window* front = kit::window("mrunit");
        front->setGeometry(100, 80, 600, 500);
        kit::setFrontWindowOverride(front);
        kit::Window* w = window();
        // Reset before the comparison: a failing QCOMPARE leaves the function at once and would
        // otherwise keep the override pointing at a window that cleanup() closes.
        kit::setFrontWindowOverride(nullptr);
        QCOMPARE(w->geometry().center(), front->geometry().center());
    }

    // Choices as a user makes them: bands, then the tolerance, then the prefix.
    void choices_data() {
        QTest::addColumn<QList<int>>("bands");
        QTest::addColumn<int>("tolerance");
        QTest::addColumn<int>("prefix");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<QString>("unit");
        // Digits 1 and 0 give 10, the third band multiplies by 10 to the power 1, and tolerance
        // row 0 means 20 percent: 100, 120 and 80.
        QTest::newRow("brown black brown")
            << QList<int>{1, 0, 1} << 0 << 0 << QStringList{"100", "120", "80"} << kOhm;
        // Tolerance row 1 is 10 percent, so 1000 spreads to 1100 and 900.
        QTest::newRow("brown black red, silver")
            << QList<int>{1, 0, 2} << 1 << 0 << QStringList{"1000", "1100", "900"} << kOhm;
        QTest::newRow("brown black red, gold")
            << QList<int>{1, 0, 2} << 2 << 0 << QStringList{"1000", "1050", "950"} << kOhm;
        QTest::newRow("red red black")
            << QList<int>{2, 2, 0} << 0 << 0 << QStringList{"22", "26.4", "17.6"} << kOhm;
        // 47 times 1000 is 47000 ohms; 5 percent either way gives 49350 and 44650, and prefix row
        // 1 divides all three by 1000.
        QTest::newRow("yellow violet orange, gold, kilohms")
            << QList<int>{4, 7, 3} << 2 << 1 << QStringList{"47", "49.35", "44.65"} << "K" + kOhm;
        QTest::newRow("yellow violet orange, gold, megohms")
            << QList<int>{4, 7, 3} << 2 << 2 << QStringList{"0.047", "0.04935", "0.04465"}
            << "M" + kOhm;
    }
    void choices() {
        QFETCH(QList<int>, bands);
        QFETCH(int, tolerance);
        QFETCH(int, prefix);
        QFETCH(QStringList, expected);
        QFETCH(QString, unit);
        choose("popupmenu1", bands[0]);
        choose("PopupMenu2", bands[1]);
        choose("PopupMenu3", bands[2]);
        choose("PopupMenu4", tolerance);
        choose("PopupMenu5", prefix);
        QCOMPARE(results(), expected);
        QCOMPARE(labels(), (QStringList{unit, unit, unit}));
        // The visible digits and the hidden state fields must agree with the rows chosen, since
        // both are set by the same choices.
        QCOMPARE(kit::text(window(), "display1text"), QString::number(bands[0]));
        QCOMPARE(kit::text(window(), "display3text"), QString::number(bands[2]));
        QCOMPARE(kit::text(window(), "statictext557"), QString::number(bands[2]));
        QCOMPARE(kit::text(window(), "statictext558"), QString::number(tolerance));
        QCOMPARE(kit::text(window(), "convert"), QString::number(prefix));
    }

    // A band chosen after a prefix shows its results in the prefix's unit, like the
    // labels: both always name one unit.
    void bandAfterPrefixKeepsOneUnit() {
        // The prefix is set while all digits are still 0. The later bands must divide by 1000 too:
        // 47000 becomes 47, with 56.4 and 37.6 at 20 percent.
        choose("PopupMenu5", 1);
        choose("popupmenu1", 4);
        choose("PopupMenu2", 7);
        choose("PopupMenu3", 3);
        QCOMPARE(results(), (QStringList{"47", "56.4", "37.6"}));
        QCOMPARE(labels(), (QStringList{"K" + kOhm, "K" + kOhm, "K" + kOhm}));
        choose("PopupMenu5", 0);
        QCOMPARE(results(), (QStringList{"47000", "56400", "37600"}));
    }

    void bandColours() {
        const QList<QColor> colours{{0, 0, 0},       {150, 100, 50}, {255, 40, 0}, {255, 140, 0},
                                    {255, 180, 0},   {0, 210, 0},    {0, 0, 255},  {255, 150, 255},
                                    {225, 225, 225}, {255, 255, 255}};
        // Counts down because the pop-up starts at row 0: choosing 0 first would be no change,
        // whereas coming from 1 it is a real one. The first band is checked each time to show that
        // only the second stripe is repainted.
        for (int d = 9; d >= 0; --d) {
            choose("PopupMenu2", d);
            QCOMPARE(fill("band2"), colours[d]);
            QCOMPARE(fill("band1"), QColor(0, 0, 0));
        }
        choose("PopupMenu4", 2);
        QCOMPARE(fill("band4"), QColor(255, 220, 88));
        choose("PopupMenu4", 1);
        QCOMPARE(fill("band4"), QColor(215, 215, 215));
        choose("PopupMenu4", 0);
        QCOMPARE(fill("band4"), QColor(255, 255, 255));
    }

    // Typed results stay until the next choice recomputes them.
    void typedResultsAreOverwritten() {
        choose("popupmenu1", 1);
        kit::setText(window(), "ideal", "typed");
        QCOMPARE(kit::text(window(), "ideal"), QString("typed"));
        // Digits 1 and 0 with multiplier 1 give 10, and row 1 adds and takes 10 percent. The typed
        // text has no influence on the new results.
        choose("PopupMenu4", 1);
        QCOMPARE(results(), (QStringList{"10", "11", "9"}));
    }

    void editMenuActsOnTheClickedField() {
        choose("popupmenu1", 2);
        choose("PopupMenu2", 2);
        auto* menu = window()->editMenu();
        QVERIFY(menu);
        QCOMPARE(menu->menu()->objectName(), QString("ContextualMenu1"));
        QStringList rows;
        for (QAction* a : menu->menu()->actions())
            rows << (a->isSeparator() ? QString("-") : a->text());
        QCOMPARE(rows, (QStringList{"Cut", "Copy", "Paste", "-", "Clear Field"}));

        auto* ideal = kit::find<QLineEdit>(window(), "ideal");
        // A known old text proves that Copy really replaces the clipboard.
        QApplication::clipboard()->setText("old");
        // Emitting the signal stands for a right click and tells the menu which field to act on.
        // It is repeated before each command.
        emit ideal->customContextMenuRequested(QPoint(2, 2));
        menu->choose("Copy");
        menu->menu()->hide();
        QCOMPARE(QApplication::clipboard()->text(), QString("22"));
        emit ideal->customContextMenuRequested(QPoint(2, 2));
        menu->choose("Clear Field");
        menu->menu()->hide();
        QCOMPARE(kit::text(window(), "ideal"), QString());
        // Clearing one result recomputes nothing, so its neighbour keeps 26.4.
        QCOMPARE(kit::text(window(), "high20"), QString("26.4"));
        auto* low = kit::find<QLineEdit>(window(), "low20");
        emit low->customContextMenuRequested(QPoint(2, 2));
        // The clipboard still holds the 22 copied earlier, since Clear Field does not touch it.
        menu->choose("Paste");
        menu->menu()->hide();
        QCOMPARE(kit::text(window(), "low20"), QString("22"));
    }

    void enablesItsNineItems() {
        auto* bar = kit::MenuBar::instance();
        // Everything is disabled first, so an item found enabled afterwards was enabled by the
        // window's own call.
        for (const QString& name : bar->itemNames())
            if (bar->item(name))
                bar->item(name)->setEnabled(false);
        window()->enableMenuItems();
        QStringList enabled;
        // Names that belong to menus are skipped; only commands are counted.
        for (const QString& name : bar->itemNames())
            if (!bar->menu(name) && bar->item(name) && bar->item(name)->isEnabled())
                enabled << name;
        // Sorting makes the check independent of menu order. Capitals sort before small letters,
        // which puts FeaturesUnitConverter ahead of Featurescircuit.
        enabled.sort();
        QCOMPARE(enabled,
                 (QStringList{"About", "FeaturesMotionAnalysis", "FeaturesProjectileSimulator",
                              "FeaturesUnitConverter", "Featurescircuit", "FileCloseWindow",
                              "HelpHelp", "InternetVisittheWebsite", "colorbandcal"}));
    }

    void menuCommands_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("opens");
        QTest::newRow("motion analysis") << "FeaturesMotionAnalysis"
                                         << "motionanalysis";
        QTest::newRow("projectile simulator") << "FeaturesProjectileSimulator"
                                              << "trajectory";
        QTest::newRow("unit converter") << "FeaturesUnitConverter"
                                        << "mrunit";
        QTest::newRow("circuit analysis") << "Featurescircuit"
                                          << "splash";
        QTest::newRow("preferences") << "ApplePreferences"
                                     << "preferences";
        QTest::newRow("about") << "About"
                               << "aboutwindow";
    }
    void menuCommands() {
        QFETCH(QString, item);
        QFETCH(QString, opens);
        kit::Window* w = window();
        choose("popupmenu1", 3);
        // The target is created and hidden beforehand, so its visibility afterwards can only come
        // from the command.
        if (kit::Window* other = kit::window(opens))
            other->hide();  // a hidden window is shown again
        QCOMPARE(w->runMenuHandler(item), false);
        // existing() looks a window up without opening one; window() here would hide a failure by
        // creating the target itself.
        QVERIFY(kit::existing(opens) && kit::existing(opens)->isVisible());
        QVERIFY(kit::existing("resistorcalc") == w && w->isVisible());
        QCOMPARE(kit::text(w, "statictext555"), QString("3"));
    }

    void closeWindowClosesOnlyItself() {
        kit::Window* about = kit::window("aboutwindow");
        choose("popupmenu1", 5);
        QCOMPARE(window()->runMenuHandler("FileCloseWindow"), false);
        QVERIFY(!kit::existing("resistorcalc"));
        QVERIFY(kit::existing("aboutwindow") == about);
        // Deferred deletions normally wait for the event loop. Delivering them here finishes off
        // the closed window before the name is used again.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The next reference starts afresh.
        QCOMPARE(kit::text(window(), "statictext555"), QString("0"));
        QCOMPARE(window()->runMenuHandler("FeaturesFormulaIndex"), false);
    }
};

// The class is declared in a source file, so its generated moc code has to be included after it.
KELVARA_TEST_MAIN(TestResistor)
#include "tst_resistor.moc"
