// The Atwood machine calculator: the string's tension of an ideal machine, the
// net force, acceleration, travel time and velocities, in plain and scientific
// form, from the window's fields.

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

#include <cmath>

#include "kit/forms.h"
#include "kit/window.h"
#include "support/testmain.h"
#include "tools/atwood/atwoodmodel.h"

namespace {

// Drives the calculator through its window, typing into the three inputs, pressing its button and
// comparing the result fields as text, and also calls the model's compute() directly to check the
// physics without a window. The window tests fetch their window and leave closing it to cleanup(),
// so typed text does not pass from one data row to the next. This list fixes the order in which
// results() reads the fields, so the expected lists in calculate_data() must keep it: both
// tensions, net force, acceleration, time, final velocity, average velocity.
const QStringList kResults{"ten1", "ten2", "net", "accel", "zeit", "vf", "avg"};

kit::Window* window() {
    return kit::window("atwoodcalc");
}

// Returns the shown text rather than numbers, so the rounding, the exponent form and words such as
// "INF" are part of what a comparison checks.
QStringList results(kit::Window* w) {
    QStringList out;
    for (const QString& f : kResults)
        out << kit::text(w, f);
    return out;
}

// Key events insert at the cursor and do not replace what a field holds, so the fields must be
// empty beforehand: a second call would add to the first entry. An empty string types nothing.
void enter(kit::Window* w, const QString& m1, const QString& m2, const QString& dy) {
    QTest::keyClicks(kit::find<QLineEdit>(w, "m1"), m1);
    QTest::keyClicks(kit::find<QLineEdit>(w, "m2"), m2);
    QTest::keyClicks(kit::find<QLineEdit>(w, "changeiny"), dy);
}

// Triggers the action directly, whether or not the menu is open. A row text that matches no action
// does nothing here and shows up only in the caller's comparisons.
void triggerRow(kit::Window* w, const QString& row) {
    for (QAction* a : kit::find<QMenu>(w, "ContextualMenu1")->actions())
        if (a->text() == row)
            a->trigger();
}

}  // namespace

// Qt Test runs the private slots as tests; a slot ending in _data fills the table for the slot of
// the same name, which then runs once for each row.
class TestAtwood : public QObject {
    Q_OBJECT
  private slots:
    // Qt Test calls this after each data row too, and also after a row that failed.
    void cleanup() { kit::closeAllWindows(); }

    // The expected numbers follow from g = 9.8: net = |m1 - m2| * g, a = net / (m1 + m2), T = 2 *
    // m1 * m2 * g / (m1 + m2), t = sqrt(2 * dy / a), final velocity a * t, average velocity half
    // of that.
    void calculate_data() {
        QTest::addColumn<QString>("m1");
        QTest::addColumn<QString>("m2");
        QTest::addColumn<QString>("dy");
        // T1, T2, Fnet, a, ∆T, Vf, Va
        QTest::addColumn<QStringList>("plain");
        // The mantissa is rounded to two decimals and loses its trailing zeros but keeps the
        // point, so 2 reads "2.e+0" and 0 reads ".e+0".
        QTest::addColumn<QStringList>("scientific");
        // Net force 2 * 9.8 = 19.6, acceleration 19.6 / 4 = 4.9, tension 2 * 3 * 1 * 9.8 / 4 =
        // 14.7, time sqrt(19.6 / 4.9) = 2, final velocity 4.9 * 2 = 9.8.
        QTest::newRow("3 kg and 1 kg over 9.8 m")
            << "3"
            << "1"
            << "9.8" << QStringList{"14.7", "14.7", "19.6", "4.9", "2", "9.8", "4.9"}
            << QStringList{"1.47e+1", "1.47e+1", "1.96e+1", "4.9e+0", "2.e+0", "9.8e+0", "4.9e+0"};
        // The same results as above: net force and acceleration are magnitudes and carry no sign
        // for the side that falls.
        QTest::newRow("masses swapped")
            << "1"
            << "3"
            << "9.8" << QStringList{"14.7", "14.7", "19.6", "4.9", "2", "9.8", "4.9"}
            << QStringList{"1.47e+1", "1.47e+1", "1.96e+1", "4.9e+0", "2.e+0", "9.8e+0", "4.9e+0"};
        // Thirds do not end, so this row pins the plain form to 15 significant digits: 39.2 / 3
        // reads 13.0666666666667.
        QTest::newRow("2 kg and 1 kg over 1 m")
            << "2"
            << "1"
            << "1" << QStringList{"13.0666666666667", "13.0666666666667",  "9.8",
                                  "3.26666666666667", "0.782460796435952", "2.55603860169078",
                                  "1.27801930084539"}
            << QStringList{"1.31e+1", "1.31e+1", "9.8e+0", "3.27e+0",
                           "7.82e-1", "2.56e+0", "1.28e+0"};
        // The tension 294 / 8 = 36.75 lies halfway between two mantissas and must read 3.68e+1,
        // not 3.67e+1.
        QTest::newRow("5 kg and 3 kg over 2 m")
            << "5"
            << "3"
            << "2" << QStringList{"36.75",
                                  "36.75",
                                  "19.6",
                                  "2.45",
                                  "1.27775312999988",
                                  "3.13049516849971",
                                  "1.56524758424985"}
            << QStringList{"3.68e+1", "3.68e+1", "1.96e+1", "2.45e+0",
                           "1.28e+0", "3.13e+0", "1.57e+0"};
        QTest::newRow("one mass zero: free fall, no tension")
            << "0"
            << "2"
            << "1" << QStringList{"0",
                                  "0",
                                  "19.6",
                                  "9.8",
                                  "0.451753951452626",
                                  "4.42718872423573",
                                  "2.21359436211787"}
            << QStringList{".e+0", ".e+0", "1.96e+1", "9.8e+0", "4.52e-1", "4.43e+0", "2.21e+0"};
        // Empty fields count as 0. The net force is then a true 0, while tension and acceleration
        // divide 0 by 0, and the NaN carries on into time and velocities.
        QTest::newRow("all empty")
            << ""
            << ""
            << "" << QStringList{"NAN(000)", "NAN(000)", "0",       "NAN(000)",
                                 "NAN(000)", "NAN(000)", "NAN(000)"}
            << QStringList{"NAN(000)", "NAN(000)", ".e+0",    "NAN(000)",
                           "NAN(000)", "NAN(000)", "NAN(000)"};
        // The acceleration is 0, so the time is sqrt(2 / 0), infinite, and the velocities become 0
        // times infinity, which is NaN. The tension equals either weight, 2 * 9.8 = 19.6.
        QTest::newRow("equal masses never arrive")
            << "2"
            << "2"
            << "1" << QStringList{"19.6", "19.6", "0", "0", "INF", "NAN(000)", "NAN(000)"}
            << QStringList{"1.96e+1", "1.96e+1", ".e+0", ".e+0", "INF", "NAN(000)", "NAN(000)"};
        // Only the values that depend on the distance turn into NaN, through the root of a
        // negative number; forces and acceleration stay as in the first row.
        QTest::newRow("negative distance")
            << "3"
            << "1"
            << "-1"
            << QStringList{"14.7", "14.7", "19.6", "4.9", "NAN(000)", "NAN(000)", "NAN(000)"}
            << QStringList{"1.47e+1",  "1.47e+1",  "1.96e+1", "4.9e+0",
                           "NAN(000)", "NAN(000)", "NAN(000)"};
        // Text without a leading number counts as 0, but a leading number is used: "1kg" is 1 and
        // "1 m" is 1. The masses are thus 0 and 1, giving a net force of 9.8 and free fall.
        QTest::newRow("text reads 0")
            << "abc"
            << "1kg"
            << "1 m" << QStringList{"0",
                                    "0",
                                    "9.8",
                                    "9.8",
                                    "0.451753951452626",
                                    "4.42718872423573",
                                    "2.21359436211787"}
            << QStringList{".e+0", ".e+0", "9.8e+0", "9.8e+0", "4.52e-1", "4.43e+0", "2.21e+0"};
        // Both masses are finite, but 9.8 * 1e308 overflows to infinity, and infinity minus
        // infinity is NaN. A net force taken from the difference of the masses would be 0 and fail
        // this row.
        QTest::newRow("huge masses")
            << "1e308"
            << "1e308"
            << "1" << QStringList{"NAN(000)", "NAN(000)", "NAN(000)", "NAN(000)",
                                  "NAN(000)", "NAN(000)", "NAN(000)"}
            << QStringList{"NAN(000)", "NAN(000)", "NAN(000)", "NAN(000)",
                           "NAN(000)", "NAN(000)", "NAN(000)"};
        // 1e999 is read as infinity. The net force stays infinite, while tension and acceleration
        // divide infinity by infinity.
        QTest::newRow("mass beyond range")
            << "1e999"
            << "1"
            << "1" << QStringList{"NAN(000)", "NAN(000)", "INF",     "NAN(000)",
                                  "NAN(000)", "NAN(000)", "NAN(000)"}
            << QStringList{"NAN(000)", "NAN(000)", "INF",     "NAN(000)",
                           "NAN(000)", "NAN(000)", "NAN(000)"};
    }
    void calculate() {
        QFETCH(QString, m1);
        QFETCH(QString, m2);
        QFETCH(QString, dy);
        QFETCH(QStringList, plain);
        QFETCH(QStringList, scientific);
        kit::Window* w = window();
        enter(w, m1, m2, dy);
        QTest::mouseClick(kit::find<QPushButton>(w, "PushButton1"), Qt::LeftButton);
        QCOMPARE(results(w), plain);
        // The check box recomputes in the other form, without "Calculate".
        kit::press(w, "sci");
        // Switching there and back shows that the plain form returns with all its digits, so it is
        // not built from the rounded scientific text.
        QCOMPARE(results(w), scientific);
        kit::press(w, "sci");
        QCOMPARE(results(w), plain);
        // The inputs are never written.
        QCOMPARE(kit::text(w, "m1"), m1);
        QCOMPARE(kit::text(w, "changeiny"), dy);
    }

    // Newton's second law for each mass: the heavier falls, the lighter rises,
    // both with the system's acceleration, pulled by the one tension.
    void tensionBalancesEachMass_data() {
        // Each row needs two different masses above 0. Equal masses would make the tension equal
        // to both weights, and a zero mass would make it 0; the strict bounds at the end of the
        // test reject both.
        QTest::addColumn<double>("m1");
        QTest::addColumn<double>("m2");
        QTest::newRow("3 and 1") << 3.0 << 1.0;
        QTest::newRow("1 and 3") << 1.0 << 3.0;
        QTest::newRow("0.25 and 40") << 0.25 << 40.0;
        QTest::newRow("7.5 and 7.4") << 7.5 << 7.4;
        QTest::newRow("1e-3 and 1e3") << 1e-3 << 1e3;
    }
    void tensionBalancesEachMass() {
        QFETCH(double, m1);
        QFETCH(double, m2);
        // The distance affects only time and velocities, which are not looked at here, so any
        // positive value would do.
        const tools::atwood::Results r = tools::atwood::compute(m1, m2, 1);
        const double heavy = std::max(m1, m2), light = std::min(m1, m2);
        const double g = 9.8;
        QCOMPARE(r.tension1, r.tension2);
        // With 3 and 1: 29.4 - 14.7 = 14.7 = 3 * 4.9 for the heavier, and 14.7 - 9.8 = 4.9 = 1 *
        // 4.9 for the lighter. Both allowances scale with the heavier weight, so rounding is
        // tolerated alike for small and large masses.
        QVERIFY(std::fabs((heavy * g - r.tension1) - heavy * r.accel) <= 1e-12 * heavy * g);
        QVERIFY(std::fabs((r.tension1 - light * g) - light * r.accel) <= 1e-12 * heavy * g);
        QVERIFY(r.tension1 > light * g && r.tension1 < heavy * g);
    }

    // String literals in a row are stored as QString, decoded from UTF-8, so this file must stay
    // in UTF-8 for "m/s²" and "∆Y:" to match.
    void labelsNameTheUnits_data() {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("text");
        QTest::newRow("mass 1") << "StaticText7"
                                << "Kg";
        QTest::newRow("mass 2") << "StaticText8"
                                << "Kg";
        QTest::newRow("distance") << "StaticText9"
                                  << "m";
        QTest::newRow("T1") << "StaticText15"
                            << "N";
        QTest::newRow("T2") << "StaticText16"
                            << "N";
        QTest::newRow("net force") << "StaticText20"
                                   << "N";
        QTest::newRow("acceleration") << "StaticText10"
                                      << "m/s²";
        QTest::newRow("time") << "StaticText12"
                              << "s";
        QTest::newRow("average velocity") << "StaticText18"
                                          << "m/s";
        QTest::newRow("final velocity") << "StaticText11"
                                        << "m/s";
        QTest::newRow("distance caption") << "StaticText3"
                                          << "∆Y:";
        QTest::newRow("time caption") << "StaticText5"
                                      << "∆T:";
    }
    void labelsNameTheUnits() {
        QFETCH(QString, label);
        QFETCH(QString, text);
        QCOMPARE(kit::text(window(), label), text);
    }

    void opensEmpty() {
        kit::Window* w = window();
        QCOMPARE(w->windowTitle(), QString("Atwood Calculator"));
        for (const char* f : {"m1", "m2", "changeiny"})
            QCOMPARE(kit::text(w, f), QString());
        // Seven default strings, one for each name in kResults; the count must change with that
        // list. A null QString compares equal to an empty one.
        QCOMPARE(results(w), QStringList(7));
        QVERIFY(!kit::find<QCheckBox>(w, "sci")->isChecked());
    }

    void returnPressesCalculate() {
        kit::Window* w = window();
        enter(w, "3", "1", "9.8");
        // Text placed in a result field must be overwritten, which shows that Return really ran
        // the calculation.
        kit::setText(w, "ten1", "typed");
        QTest::keyClick(kit::find<QLineEdit>(w, "changeiny"), Qt::Key_Return);
        QCOMPARE(kit::text(w, "ten1"), QString("14.7"));
        QCOMPARE(kit::text(w, "zeit"), QString("2"));
    }

    // The clipboard holds "5" before each row. Copy and Cut replace it, Paste and Clear Field
    // leave it, and Paste swaps the whole "1" in m2 for "5" instead of adding to it.
    void editMenuActsOnTheClickedField_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("row");
        QTest::addColumn<QString>("fieldAfter");
        QTest::addColumn<QString>("clipboardAfter");
        QTest::newRow("copy a tension") << "ten1"
                                        << "Copy"
                                        << "14.7"
                                        << "14.7";
        QTest::newRow("cut a velocity") << "vf"
                                        << "Cut"
                                        << ""
                                        << "9.8";
        QTest::newRow("paste into a mass") << "m2"
                                           << "Paste"
                                           << "5"
                                           << "5";
        QTest::newRow("clear the distance") << "changeiny"
                                            << "Clear Field"
                                            << ""
                                            << "5";
    }
    void editMenuActsOnTheClickedField() {
        QFETCH(QString, field);
        QFETCH(QString, row);
        QFETCH(QString, fieldAfter);
        QFETCH(QString, clipboardAfter);
        kit::Window* w = window();
        enter(w, "3", "1", "9.8");
        kit::press(w, "PushButton1");
        // Taken after the calculation, so that the last check compares filled fields and not empty
        // ones.
        const QStringList before = results(w);
        QApplication::clipboard()->setText("5");
        // Another field has the focus: the click decides.
        kit::find<QLineEdit>(w, "m1")->setFocus();
        auto* target = kit::find<QLineEdit>(w, field);
        QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(4, 4),
                                target->mapToGlobal(QPoint(4, 4)));
        // sendEvent() returns only once the event is handled, so the menu has to open without
        // blocking for the next line to run.
        QApplication::sendEvent(target, &click);
        triggerRow(w, row);
        // Triggering an action from code does not close the popup as a mouse click would.
        kit::find<QMenu>(w, "ContextualMenu1")->hide();
        QCOMPARE(target->text(), fieldAfter);
        QCOMPARE(QApplication::clipboard()->text(), clipboardAfter);
        QCOMPARE(kit::text(w, "m1"), QString("3"));
        // No field of this window recomputes on an edit.
        if (!kResults.contains(field))
            QCOMPARE(results(w), before);
    }

    // No context click comes first here, so the field with the focus is the one that receives the
    // paste.
    void editMenuActsOnTheFocusedField() {
        kit::Window* w = window();
        enter(w, "3", "1", "9.8");
        kit::find<QLineEdit>(w, "m2")->setFocus();
        QApplication::clipboard()->setText("4");
        triggerRow(w, "Paste");
        QCOMPARE(kit::text(w, "m2"), QString("4"));
        QCOMPARE(kit::text(w, "m1"), QString("3"));
    }

    void closeWindowStartsAfresh() {
        kit::Window* w = window();
        enter(w, "3", "1", "9.8");
        // Checked before closing, so that a setting carried over into the next window would be
        // noticed.
        kit::press(w, "sci");
        QCOMPARE(w->runMenuHandler("FileCloseWindow"), false);
        QVERIFY(!kit::existing("atwoodcalc"));
        kit::Window* fresh = window();
        QCOMPARE(kit::text(fresh, "m1"), QString());
        QCOMPARE(results(fresh), QStringList(7));
        QVERIFY(!kit::find<QCheckBox>(fresh, "sci")->isChecked());
    }
};

// The Q_OBJECT class is defined in this .cpp file, so the code moc generates for it is included
// below; that include must follow the file's name.
KELVARA_TEST_MAIN(TestAtwood)
#include "tst_atwood.moc"
