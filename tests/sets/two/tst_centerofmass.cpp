// Set Two's center-of-mass page on the stand-in set window: the table's form,
// "Calculate", the mass and location buttons of every row, "Clear all Entries", "?",
// and Return pressing "Calculate".

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>

#include "kit/canvas.h"
#include "kit/forms.h"
#include "kit/media.h"
#include "kit/window.h"
#include "pagecases.h"
#include "sets/pages.h"
#include "sets/two/waves.h"
#include "support/recorder.h"
#include "support/sethost.h"
#include "support/testmain.h"

namespace {

// Drives the center-of-mass page like a user: types into its fields, presses its buttons or keys,
// then compares the texts that come out. Three tables of cases give inputs and expected texts for
// the result, a mass and a location; addGroup turns each case into four rows, one per rounding
// choice, and pagecases::runCase plays one row. The remaining tests check geometry, focus order,
// clearing, the formula panel and the Return key directly. Each test gets a fresh host from init,
// while the rounding choice lives in the preferences window and outlasts the host, so it is set
// again before each test.
const QString kPage = kit::page("PagePanel1", 2);

using pagecases::placeOf;

// Expected results are the sum of mass times location divided by the sum of the masses. "two
// thirds" gives (1*0 + 2*1) / 3, written ".667", ".67", ".7" and, unrounded, "0.666666666666667".
// Rounded texts drop the zero before the point and keep one decimal on whole numbers ("3.0"),
// while unrounded ones do the opposite ("3").
std::vector<pagecases::Case> calculateCases() {
    // The edge cases fix how input is read. An empty or non-numeric field counts as 0 and leading
    // digits count, so "2abc" is 2 and "x" is 0: (2*0 + 1*3) / (2 + 1) = 1. Masses 1 and -1 leave
    // 2 / 0, expected as INF, and an empty table is 0 / 0, expected as NAN(000). "row eight"
    // leaves gaps between the rows it fills: (2*7 + 2*1) / 4 = 4.
    return {
        {"two masses",
         "PushButton71",
         {"m1mass=2", "l1=1", "m2mass=2", "l2=4"},
         "centerofmass",
         {"2.5", "2.5", "2.5", "2.5"}},
        {"two thirds",
         "PushButton71",
         {"m1mass=1", "l1=0", "m2mass=2", "l2=1"},
         "centerofmass",
         {".667", ".67", ".7", "0.666666666666667"}},
        {"one negative place",
         "PushButton71",
         {"m1mass=3", "l1=-2"},
         "centerofmass",
         {"-2.0", "-2.0", "-2.0", "-2"}},
        {"an empty mass adds nothing",
         "PushButton71",
         {"l1=100", "m2mass=2", "l2=3"},
         "centerofmass",
         {"3.0", "3.0", "3.0", "3"}},
        {"an empty place is the origin",
         "PushButton71",
         {"m1mass=4", "m2mass=4", "l2=2"},
         "centerofmass",
         {"1.0", "1.0", "1.0", "1"}},
        {"masses adding up to zero",
         "PushButton71",
         {"m1mass=1", "l1=5", "m2mass=-1", "l2=3"},
         "centerofmass",
         {"INF", "INF", "INF", "INF"}},
        {"empty table",
         "PushButton71",
         {},
         "centerofmass",
         {"NAN(000)", "NAN(000)", "NAN(000)", "NAN(000)"}},
        {"row eight",
         "PushButton71",
         {"m8mass=2", "l8=7", "m3mass=2", "l3=1"},
         "centerofmass",
         {"4.0", "4.0", "4.0", "4"}},
        {"text in the fields",
         "PushButton71",
         {"m1mass=2abc", "l1=x", "m2mass=1", "l2=3"},
         "centerofmass",
         {"1.0", "1.0", "1.0", "1"}},
    };
}

// A mass is the sum over the other rows of mass * (location - Xcm), divided by (Xcm - own
// location). "M1" gives 2*(1 - 2) / (2 - 4) = 1. With Xcm at 0.5, outside the span from 1 to 4,
// the same row needs a negative mass: 2*(1 - 0.5) / (0.5 - 4) = -0.2857.
std::vector<pagecases::Case> massCases() {
    // The sign of the divisor matters when a row sits exactly on the center: 1*(3 - 2) / (2 - 2)
    // must give INF, and swapping both differences would turn it into -INF. Row k's mass button is
    // RadioButton(2k - 1), so M5 is RadioButton9: (1*(1 - 2) + 3*(5 - 2)) / (2 + 1) = 2.667.
    return {
        {"M1",
         "RadioButton1",
         {"l1=4", "m2mass=2", "l2=1", "centerofmass=2"},
         "m1mass",
         {"1.0", "1.0", "1.0", "1"}},
        {"M1 toward the other side",
         "RadioButton1",
         {"l1=4", "m2mass=2", "l2=1", "centerofmass=0.5"},
         "m1mass",
         {"-.286", "-.29", "-.3", "-0.285714285714286"}},
        {"M1 whatever its own text",
         "RadioButton1",
         {"m1mass=junk", "l1=4", "m2mass=2", "l2=1", "centerofmass=2"},
         "m1mass",
         {"1.0", "1.0", "1.0", "1"}},
        {"M1 at the center",
         "RadioButton1",
         {"l1=2", "m2mass=1", "l2=3", "centerofmass=2"},
         "m1mass",
         {"INF", "INF", "INF", "INF"}},
        {"M1 of an empty table",
         "RadioButton1",
         {},
         "m1mass",
         {"NAN(000)", "NAN(000)", "NAN(000)", "NAN(000)"}},
        {"M5",
         "RadioButton9",
         {"m1mass=1", "l1=1", "m8mass=3", "l8=5", "l5=-1", "centerofmass=2"},
         "m5mass",
         {"2.667", "2.67", "2.7", "2.66666666666667"}},
        {"M8",
         "RadioButton15",
         {"m1mass=2", "l1=1", "m7mass=2", "l7=3", "l8=6", "centerofmass=3"},
         "m8mass",
         {"1.333", "1.33", "1.3", "1.33333333333333"}},
    };
}

// A location is (Xcm * total mass - the other rows' mass * location) / own mass, where the total
// includes the row's own mass. "X1" gives (1*5 - 3*4) / 2 = -3.5.
std::vector<pagecases::Case> locationCases() {
    // Without its own mass the row divides by zero and the numerator sets the sign: (1*3 - 3*4) /
    // 0 is -INF. The target's old text must not count: X4 starts with 9 in l4 and still gives (2*4
    // - 1*1 - 2*2) / 1 = 3. Row k's location button is RadioButton(2k).
    return {
        {"X1",
         "RadioButton2",
         {"m1mass=2", "m2mass=3", "l2=4", "centerofmass=1"},
         "l1",
         {"-3.5", "-3.5", "-3.5", "-3.5"}},
        {"X1 with three rows",
         "RadioButton2",
         {"m1mass=1.5", "m2mass=2.5", "l2=2", "m3mass=4", "l3=-1", "centerofmass=0.25"},
         "l1",
         {".667", ".67", ".7", "0.666666666666667"}},
        {"X1 whatever its own text",
         "RadioButton2",
         {"m1mass=2", "l1=99", "m2mass=3", "l2=4", "centerofmass=1"},
         "l1",
         {"-3.5", "-3.5", "-3.5", "-3.5"}},
        {"X1 without its mass",
         "RadioButton2",
         {"m2mass=3", "l2=4", "centerofmass=1"},
         "l1",
         {"-INF", "-INF", "-INF", "-INF"}},
        {"X1 of an empty table",
         "RadioButton2",
         {},
         "l1",
         {"NAN(000)", "NAN(000)", "NAN(000)", "NAN(000)"}},
        {"X4",
         "RadioButton8",
         {"m1mass=1", "l1=1", "m4mass=1", "l4=9", "m6mass=2", "l6=2", "centerofmass=2"},
         "l4",
         {"3.0", "3.0", "3.0", "3"}},
        {"X8",
         "RadioButton16",
         {"m2mass=1", "l2=-3", "m8mass=3", "centerofmass=0"},
         "l8",
         {"1.0", "1.0", "1.0", "1"}},
    };
}

}  // namespace

// QTest runs init and cleanup around each test function, and around each data row too, so no field
// text carries over from one row to the next.
class TestCenterOfMass : public QObject {
    Q_OBJECT
    kit::Window* host = nullptr;

    // Puts a page on view and waits until the window is active. Focus and key tests need this,
    // because a widget on a hidden page cannot take the keyboard focus.
    void showPage(int value) {
        kit::find<QStackedWidget>(host, "PagePanel1")->setCurrentIndex(value);
        host->show();
        host->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(host));
    }

  private slots:
    void init() {
        pagecases::setRounding("checkthousands");
        kelvaratest::clearRecorded();
        // The test owns this window; cleanup deletes it, and the pages built on it go with it.
        host = kelvaratest::makeSetHost();
        // The rotation page too: some cases use a field of another page.
        sets::two::buildRotationPage(host);
        // Page index 2 of PagePanel1, the page kPage names.
        sets::two::buildCenterOfMassPage(host);
    }
    void cleanup() {
        delete host;
        host = nullptr;
    }
    // Leaves the shared preferences window on thousandths, then closes the windows that outlive
    // the single hosts.
    void cleanupTestCase() {
        pagecases::setRounding("checkthousands");
        kit::closeAllWindows();
    }

    // -----------------------------------------------------------------------------
    // The form

    void headerBar() {
        for (const char* name : {"Rectangle1", "Rectangle2"}) {
            auto* r = qobject_cast<kit::Shape*>(kit::findObject(host, name));
            QVERIFY(r);
            QCOMPARE(r->parentWidget()->objectName(), kPage);
            QCOMPARE(r->fillColor(), QColor("#e6e6e6"));
            QCOMPARE(r->borderColor(), QColor("#999999"));
            QCOMPARE(r->lowerBorderColor(), QColor("#808080"));
        }
        // The halves overlap by one pixel: the left one covers x 154 to 518 and the right one
        // starts at 518, so their borders meet in one line.
        QCOMPARE(placeOf(host, "Rectangle1"), QRect(154, 88, 365, 24));
        QCOMPARE(placeOf(host, "Rectangle2"), QRect(518, 88, 365, 24));
        const struct {
            const char* name;
            QRect place;
            const char* text;
        } captions[] = {
            {"StaticText25", {216, 90, 80, 20}, "Mass"},
            {"StaticText26", {399, 90, 80, 20}, "Location"},
            {"StaticText28", {518, 90, 365, 22}, "Calculation"},
        };
        for (const auto& c : captions) {
            QCOMPARE(placeOf(host, c.name), c.place);
            QCOMPARE(kit::text(host, c.name), QString(c.text));
            QVERIFY(kit::find<QLabel>(host, c.name)->alignment() & Qt::AlignHCenter);
        }
        // The captions stand over the bar.
        showPage(2);
        // childAt returns the topmost widget at a point, so this fails if the bar is stacked above
        // its caption.
        const QPoint centre = placeOf(host, "StaticText26").center();
        QWidget* hit = host->content()->childAt(centre);
        QCOMPARE(hit ? hit->objectName() : QString(), QString("StaticText26"));
    }

    // Control names follow from the row number k. Row 7, for example, has RadioButton13 and
    // RadioButton14, m7mass and l7, and the unit labels StaticText21 and StaticText22.
    void rows() {
        const int buttonTops[] = {119, 151, 184, 216, 249, 281, 314, 347};
        const int massTops[] = {117, 149, 182, 214, 247, 279, 312, 345};
        // Equal to massTops except in row 7, where the location field stands one pixel higher
        // (311, not 312). The tops are listed one by one because the row spacing alternates
        // between 32 and 33 pixels in places.
        const int locationTops[] = {117, 149, 182, 214, 247, 279, 311, 345};
        const int labelTops[] = {117, 151, 183, 215, 247, 281, 313, 345};
        for (int k = 1; k <= 8; ++k) {
            const QString massButton = QString("RadioButton%1").arg(2 * k - 1);
            const QString locationButton = QString("RadioButton%1").arg(2 * k);
            const QString mass = QString("m%1mass").arg(k), location = QString("l%1").arg(k);
            const QString kg = QString("StaticText%1").arg(2 * k + 7);
            const QString m = QString("StaticText%1").arg(2 * k + 8);
            const int i = k - 1;
            QCOMPARE(placeOf(host, massButton), QRect(166, buttonTops[i], 46, 20));
            QCOMPARE(placeOf(host, locationButton), QRect(349, buttonTops[i], 46, 20));
            QCOMPARE(placeOf(host, mass), QRect(216, massTops[i], 80, 22));
            QCOMPARE(placeOf(host, location), QRect(399, locationTops[i], 80, 22));
            QCOMPARE(placeOf(host, kg), QRect(305, labelTops[i], 24, 20));
            QCOMPARE(placeOf(host, m), QRect(488, labelTops[i], 24, 20));
            QCOMPARE(kit::text(host, massButton), QString("M%1:").arg(k));
            QCOMPARE(kit::text(host, locationButton), QString("X%1:").arg(k));
            QCOMPARE(kit::text(host, kg), QString("Kg"));
            QCOMPARE(kit::text(host, m), QString("m"));
            QCOMPARE(kit::find<QWidget>(host, massButton)->toolTip(),
                     QString("Mass %1 in Kilograms").arg(k));
            QCOMPARE(kit::find<QWidget>(host, locationButton)->toolTip(),
                     QString("Location %1 (along the x-axis) in meters").arg(k));
            for (const QString& f : {mass, location}) {
                auto* field = kit::find<QLineEdit>(host, f);
                QCOMPARE(field->parentWidget()->objectName(), kPage);
                QVERIFY(field->text().isEmpty());
                QCOMPARE(field->font().pixelSize(), 12);
                QVERIFY(!field->font().bold());
                QCOMPARE(field->palette().color(QPalette::Base), QColor("#ffffff"));
            }
            QCOMPARE(kit::find<QRadioButton>(host, massButton)->font().pixelSize(), 11);
            QVERIFY(!kit::find<QRadioButton>(host, locationButton)->isChecked());
        }
    }

    void gridAndButtons() {
        const struct {
            const char* name;
            QRect place;
        } lines[] = {
            {"Line3", {153, 110, 366, 1}},  {"Line9", {153, 339, 366, 1}},
            {"Line11", {154, 108, 1, 310}}, {"Line12", {518, 109, 1, 309}},
            {"Line10", {154, 372, 728, 1}}, {"Line13", {882, 108, 1, 311}},
        };
        for (const auto& l : lines)
            QCOMPARE(placeOf(host, l.name), l.place);
        // These lines are checked for existence only, not for their place.
        for (const char* name : {"Line2", "Line4", "Line5", "Line6", "Line7", "Line8", "Line14"})
            QVERIFY(kit::exists(host, name));

        QCOMPARE(placeOf(host, "PushButton1"), QRect(166, 384, 340, 20));
        QCOMPARE(kit::text(host, "PushButton1"), QString("Clear all Entries"));
        QCOMPARE(kit::find<QWidget>(host, "PushButton1")->toolTip(),
                 QString("Clear all Mass and Location entries"));
        QCOMPARE(placeOf(host, "PushButton71"), QRect(639, 384, 125, 20));
        // Being the default button is what lets Return in a field press "Calculate";
        // returnCalculatesOnThisPage tests the effect.
        QVERIFY(kit::find<QPushButton>(host, "PushButton71")->isDefault());
        QCOMPARE(placeOf(host, "formulapush40"), QRect(772, 384, 30, 20));
        QCOMPARE(kit::find<QWidget>(host, "formulapush40")->toolTip(),
                 QString("Click here to see the formula"));
    }

    // Tab must go across each row, mass then location, and end at the result. Buttons in the chain
    // are filtered out, so their position among the fields is not tested here.
    void focusOrderOfTheFields() {
        QStringList expected;
        for (int k = 1; k <= 8; ++k)
            expected << QString("m%1mass").arg(k) << QString("l%1").arg(k);
        expected << "centerofmass";
        QStringList order;
        for (const QString& name : pagecases::focusOrder(host, kPage, "m1mass"))
            if (kit::find<QWidget>(host, name)->inherits("QLineEdit"))
                order << name;
        QCOMPARE(order, expected);
    }

    // Read-only stops the keyboard but not a write from code. The table is empty, so the press
    // yields 0 / 0 and NAN(000) shows that the field was written.
    void resultRefusesTyping() {
        showPage(2);
        auto* result = kit::find<QLineEdit>(host, "centerofmass");
        QVERIFY(result->isReadOnly());
        result->setFocus();
        QTest::keyClicks(result, "12");
        QVERIFY(result->text().isEmpty());
        kit::press(host, "PushButton71");  // but "Calculate" writes it
        QCOMPARE(result->text(), QString("NAN(000)"));
    }

    void controlsAreNotHidden() {
        kit::find<QStackedWidget>(host, "PagePanel1")->setCurrentIndex(2);
        host->show();
        QVERIFY(QTest::qWaitForWindowExposed(host));
        // 17 fields (8 masses, 8 locations, the result), 16 solve-for buttons and 3 push buttons.
        // The count fails if a control is added or lost.
        pagecases::checkNothingCovers(host, kPage, 17 + 16 + 3);
    }

    // -----------------------------------------------------------------------------
    // Buttons

    void calculate_data() { addGroup(calculateCases()); }
    // Runs once per row of calculate_data: nine cases under four rounding choices make 36 runs.
    void calculate() { pagecases::runCase(host); }
    void massButtons_data() { addGroup(massCases()); }
    void massButtons() { pagecases::runCase(host); }
    void locationButtons_data() { addGroup(locationCases()); }
    void locationButtons() { pagecases::runCase(host); }

    // Every row's buttons solve their own row back from the center of mass.
    void everyRowSolvesItself() {
        // Unrounded, so whole results come back as "1" and "3" and can be compared with
        // QString::number(k).
        pagecases::setRounding("checknone");
        for (int k = 1; k <= 8; ++k) {
            kit::setText(host, QString("m%1mass").arg(k), "1");
            kit::setText(host, QString("l%1").arg(k), QString::number(k));
        }
        kit::press(host, "PushButton71");
        // (1 + 2 + ... + 8) / 8 = 36 / 8 = 4.5. No row sits at 4.5, so no mass button divides by
        // zero.
        QCOMPARE(kit::text(host, "centerofmass"), QString("4.5"));
        for (int k = 1; k <= 8; ++k) {
            const QString mass = QString("m%1mass").arg(k), location = QString("l%1").arg(k);
            // Spoiling the field first proves that the button wrote the value. The mass has to be
            // solved before the location, which divides by it: for row 3 the location is (4.5*8 -
            // 33) / 1 = 3.
            kit::setText(host, mass, "junk");
            kit::press(host, QString("RadioButton%1").arg(2 * k - 1));
            QCOMPARE(kit::text(host, mass), QString("1"));
            kit::setText(host, location, "");
            kit::press(host, QString("RadioButton%1").arg(2 * k));
            QCOMPARE(kit::text(host, location), QString::number(k));
        }
    }

    // Covers "Calculate" and the 16 solve-for buttons, the ones that compute a number and so
    // depend on the rounding choice.
    void buttonsWithoutRoundingWriteNothing() {
        QStringList buttons{"PushButton71"};
        for (int n = 1; n <= 16; ++n)
            buttons << QString("RadioButton%1").arg(n);
        pagecases::pressWithoutRounding(host, buttons, {"m1mass=2", "l1=1", "m2mass=2", "l2=4"});
    }

    void clearAllEntries() {
        QStringList typed;
        for (const QString& f : sets::two::centerOfMassFields())
            typed << f + "=5";
        // Field5 belongs to the rotation page. It is left out of the emptied list, so
        // compareFields requires it to keep its 3.
        pagecases::type(host, typed + QStringList{"Field5=3"});
        // A number other than 0, so that a press that reset it would show.
        host->setProperty("abcdefg", 7);
        const auto before = pagecases::snapshot(host);
        kit::press(host, "PushButton1");
        QStringList emptied;
        for (const QString& f : sets::two::centerOfMassFields())
            emptied << f + "=";
        QCOMPARE(emptied.size(), 17);
        pagecases::compareFields(host, before, emptied);
        QCOMPARE(host->property("abcdefg").toInt(), 7);
        // A button pressed afterwards takes Xcm as 0.
        pagecases::type(host, {"m1mass=2", "m2mass=3", "l2=4"});
        kit::press(host, "RadioButton2");
        // (0*5 - 3*4) / 2 = -6, written with one decimal under thousandths.
        QCOMPARE(kit::text(host, "l1"), QString("-6.0"));
    }

    void formulaPanel() {
        auto* panel = kit::find<QStackedWidget>(host, "PagePanel2");
        // PagePanel2 must stay on the side it was on, so the press is tried from both.
        for (const int side : {0, 1}) {
            panel->setCurrentIndex(side);
            pagecases::type(host, {"m1mass=2", "l1=3"});
            const auto before = pagecases::snapshot(host);
            kit::press(host, "formulapush40");
            QCOMPARE(kit::find<kit::Canvas>(host, "Canvas1")->backdropName(),
                     QString("centerofmass1"));
            QCOMPARE(kit::text(host, "formulanamedisplay"), QString("Center of Mass"));
            QCOMPARE(kit::text(host, "formuladescription"),
                     QString("This is used to find the center of mass of a set of object when "
                             "their distances from an arbritary point and the mass in kilograms "
                             "is knowm."));
            QCOMPARE(kit::text(host, "numericaldiscription"), QString("Not available"));
            QCOMPARE(host->property("abcdefg").toInt(), 40);
            QCOMPARE(panel->currentIndex(), side);
            pagecases::compareFields(host, before, {});
        }
        // Comparing the backdrop's name does not show that such a picture can be loaded; this
        // does.
        QVERIFY(!kit::picture("centerofmass1").isNull());
    }

    // "Clear all Entries" is left out: it empties the fields whatever they hold.
    void anyTextInAnyField() {
        // 16 solve-for buttons plus "Calculate" and "?". The helper accepts a field only if it
        // still holds the typed text or holds a number, INF, -INF or NAN(000), and an emptied
        // field is neither.
        pagecases::pressEverythingWithOddTexts(host, kPage, sets::two::centerOfMassFields(), 16 + 2,
                                               {"PushButton1"});
    }

    // -----------------------------------------------------------------------------
    // Return and Enter

    void returnCalculatesOnThisPage_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("result");
        QTest::newRow("return in a field") << int(Qt::Key_Return) << "m1mass" << 2 << "2.5";
        QTest::newRow("enter in a field") << int(Qt::Key_Enter) << "l2" << 2 << "2.5";
        QTest::newRow("return on a solve-for button")
            << int(Qt::Key_Return) << "RadioButton3" << 2 << "2.5";
        QTest::newRow("return on Calculate") << int(Qt::Key_Return) << "PushButton71" << 2 << "2.5";
        QTest::newRow("return on another push button")
            << int(Qt::Key_Return) << "formulapush40" << 2 << "";
        QTest::newRow("return on another page") << int(Qt::Key_Return) << "Field5" << 8 << "";
    }
    // An empty expected result means that the key must not calculate: focus on the "?" button or
    // on page 8 leaves the result field blank even though the table is filled.
    void returnCalculatesOnThisPage() {
        QFETCH(int, key);
        QFETCH(QString, focus);
        QFETCH(int, page);
        QFETCH(QString, result);
        showPage(page);
        pagecases::type(host, {"m1mass=2", "l1=1", "m2mass=2", "l2=4"});
        auto* target = kit::find<QWidget>(host, focus);
        target->setFocus();
        // The page has to be shown before setFocus; this makes sure the focus arrived, so the key
        // is tested from the intended control.
        QCOMPARE(host->focusWidget(), target);
        QTest::keyClick(target, Qt::Key(key));
        QCOMPARE(kit::text(host, "centerofmass"), result);
        // Holds for each row, including the one focused on "?": Return must not open the formula
        // there either.
        QCOMPARE(kit::text(host, "formulanamedisplay").isEmpty(), true);
    }

  private:
    // Columns must exist before rows are added. The mode column gets its default of -1, as this
    // page has no mode menu, and runCase does not read it.
    static void addGroup(const std::vector<pagecases::Case>& cases) {
        pagecases::addColumns();
        pagecases::addRows(cases);
    }
};

// The class is declared with Q_OBJECT in a .cpp file, so its generated moc code is included after
// it.
KELVARA_TEST_MAIN(TestCenterOfMass)
#include "tst_centerofmass.moc"
