// The lab report: its statistics, the count of data points, Clear Entries, the
// help page, hiding against closing, and the fields' edit menu.

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QStackedWidget>

#include "kit/forms.h"
#include "kit/window.h"
#include "support/recorder.h"
#include "support/testmain.h"
#include "tools/calculator/fieldmenu.h"
#include "tools/labreport/labreportmodel.h"
#include "tools/labreport/labreportwindow.h"

namespace {

// Kept in one place because several tests compare the recorded message letter for letter.
const QString kNoCount =
    QStringLiteral("You must select the number of data points from the popup menu above");

tools::LabReportWindow* window() {
    return kit::window<tools::LabReportWindow>(QStringLiteral("labx"));
}
QString f(kit::Window* w, const QString& name) {
    return kit::text(w, name);
}
// Rows count from 1, so at("dp", 3) is "dp3". Arrays in the tests count from 0 and need k - 1.
QString at(const char* stem, int k) {
    return QLatin1String(stem) + QString::number(k);
}
QLineEdit* field(kit::Window* w, const QString& name) {
    return kit::find<QLineEdit>(w, name);
}
// The popup index equals the count, because entry 0 is "Select" and entry 10 is "10". The combo
// box signals only real changes, so choosing the current count again triggers nothing.
void choose(kit::Window* w, int n) {
    kit::find<QComboBox>(w, "PopupMenu1")->setCurrentIndex(n);
}
// Switches live calculation. While it is on, as it is at opening, each setText() on an input
// recalculates, and shows the message if no count is chosen.
void live(kit::Window* w, bool on) {
    kit::find<QCheckBox>(w, "CheckBox1")->setChecked(on);
}
// 0 is the report and 1 the help page.
int page(kit::Window* w) {
    return kit::find<QStackedWidget>(w, "PagePanel1")->currentIndex();
}
// Thirty row results followed by the five statistics, 35 names in all. Used wherever a test states
// something about all results at once.
QStringList resultFields() {
    QStringList names;
    for (const char* stem : {"difference", "pe", "eff"})
        for (int k = 1; k <= 10; ++k)
            names << at(stem, k);
    names << "average1"
          << "averagediff1"
          << "averageerror1"
          << "averagepercenteff1"
          << "stddev";
    return names;
}

}  // namespace

// The first two tests call labreport::compute() directly and check the arithmetic; the others
// drive the window through its named controls. Most of those depend on two settings: whether a
// count is chosen and whether live calculation is on, so they set these before typing.
class TestLabReport : public QObject {
    Q_OBJECT
  private slots:
    void init() { kelvaratest::clearRecorded(); }
    void cleanup() { kit::closeAllWindows(); }

    void modelCases_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<double>("a");
        QTest::addColumn<QList<double>>("points");
        QTest::addColumn<QList<double>>("expected");  // M, A-M, error, eff, SD
        QTest::newRow("three about ten")
            << 3 << 10.0 << QList<double>{8, 10, 12} << QList<double>{10, 0, 0, 100, 2};
        // The count decides the divisor, not the number of values given. Two missing points enter
        // as 0: the mean is 30 / 5 = 6, the squared deviations 1 + 16 + 81 + 36 + 36 = 170, and
        // 170 / 4 = 42.5 under the root, so the deviation divides by n - 1.
        QTest::newRow("zeros within the count") << 5 << 10.0 << QList<double>{5, 10, 15}
                                                << QList<double>{6, 4, -40, 60, std::sqrt(42.5)};
        // A count of 0 has to give a mean and deviation of 0 instead of dividing by zero. The
        // error then follows from that mean: (0 - 4) / 4 is -100 percent.
        QTest::newRow("no count") << 0 << 4.0 << QList<double>{1, 2}
                                  << QList<double>{0, 4, -100, 0, 0};
        QTest::newRow("ten points") << 10 << 1.0 << QList<double>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}
                                    << QList<double>{5.5, -4.5, 450, 550, std::sqrt(82.5 / 9)};
    }
    void modelCases() {
        QFETCH(int, n);
        QFETCH(double, a);
        QFETCH(QList<double>, points);
        QFETCH(QList<double>, expected);
        // The braces zero the whole array, so rows a case doesn't fill are 0, as the second case
        // needs.
        std::array<double, labreport::kRows> d{};
        for (int i = 0; i < points.size(); ++i)
            d[static_cast<size_t>(i)] = points[i];
        const labreport::Results r = labreport::compute(n, a, d);
        // QCOMPARE allows doubles a small relative difference, but an expected 0 must come out as
        // exactly 0.
        QCOMPARE(r.average, expected[0]);
        QCOMPARE(r.averageDeviation, expected[1]);
        QCOMPARE(r.averageError, expected[2]);
        QCOMPARE(r.averageEfficiency, expected[3]);
        QCOMPARE(r.standardDeviation, expected[4]);
    }

    void notFiniteResults() {
        // Sets the first element to 5 and the rest to 0.
        std::array<double, labreport::kRows> d{5};
        const labreport::Results one = labreport::compute(1, 0, d);
        // One point leaves n - 1 = 0, and its deviation from the mean is 0 too, so this is 0 / 0.
        // The result is passed on as NaN, not replaced.
        QVERIFY(std::isnan(one.standardDeviation));
        // With an actual value of 0 the error is (5 - 0) / 0, positive infinity. The sign matters,
        // since the window writes INF and -INF differently.
        QVERIFY(std::isinf(one.percentError[0]) && one.percentError[0] > 0);
        QVERIFY(std::isnan(one.percentError[1]));  // (0 - 0) / 0
        QVERIFY(std::isinf(one.averageEfficiency));
    }

    void opensWithTheFormsDefaults() {
        tools::LabReportWindow* w = window();
        QCOMPARE(w->windowTitle(), QString("Lab Report"));
        QCOMPARE(w->content()->size(), QSize(435, 595));
        auto* popup = kit::find<QComboBox>(w, "PopupMenu1");
        QCOMPARE(popup->count(), 11);
        QCOMPARE(popup->currentText(), QString("Select"));
        QCOMPARE(popup->itemText(10), QString("10"));
        QCOMPARE(f(w, "actual1"), QString("1"));
        QCOMPARE(f(w, "dp1"), QString("5"));
        QVERIFY(kit::find<QCheckBox>(w, "CheckBox1")->isChecked());
        QCOMPARE(page(w), 0);
        // Although live calculation is on and both inputs are filled, opening the window
        // calculates nothing; results appear after the first change.
        for (const QString& name : resultFields())
            QCOMPARE(f(w, name), QString());
        // For the same reason the missing count is not complained about until the user does
        // something.
        QVERIFY(kelvaratest::messages().isEmpty());
        QCOMPARE(field(w, "dp4")->mapTo(w->content(), QPoint(0, 0)), QPoint(24, 185));
        QCOMPARE(kit::text(w, "StaticText12"), QString("Standard Devitation"));
        QCOMPARE(kit::text(w, "StaticText5"), QString("Percent Efficient"));
    }

    void tenAgainstThreePoints() {
        tools::LabReportWindow* w = window();
        // The count comes first: live calculation is on, so typing before it would show the
        // message and break the last check of this test.
        choose(w, 3);
        kit::setText(w, "actual1", "10");
        kit::setText(w, "dp1", "8");
        kit::setText(w, "dp2", "10");
        kit::setText(w, "dp3", "12");
        // The deviation is actual minus measured, the error measured minus actual. For the first
        // point that is 10 - 8 = 2 but (8 - 10) / 10 = -20 percent, with an efficiency of 80.
        const char* dev[] = {"2", "0", "-2"};
        const char* pe[] = {"-20", "0", "20"};
        const char* eff[] = {"80", "100", "120"};
        for (int k = 1; k <= 3; ++k) {
            QCOMPARE(f(w, at("difference", k)), QString(dev[k - 1]));
            QCOMPARE(f(w, at("pe", k)), QString(pe[k - 1]));
            QCOMPARE(f(w, at("eff", k)), QString(eff[k - 1]));
        }
        // Rows beyond the count are still calculated, with their empty points taken as 0, so each
        // shows the whole actual value as deviation. Only the averages and the deviation below
        // respect the count.
        for (int k = 4; k <= 10; ++k) {
            QCOMPARE(f(w, at("difference", k)), QString("10"));
            QCOMPARE(f(w, at("pe", k)), QString("-100"));
            QCOMPARE(f(w, at("eff", k)), QString("0"));
        }
        QCOMPARE(f(w, "average1"), QString("10"));
        QCOMPARE(f(w, "averagediff1"), QString("0"));
        QCOMPARE(f(w, "averageerror1"), QString("0"));
        QCOMPARE(f(w, "averagepercenteff1"), QString("100"));
        QCOMPARE(f(w, "stddev"), QString("2"));
        QVERIFY(kelvaratest::messages().isEmpty());
    }

    void oneCountAndZeroActual() {
        tools::LabReportWindow* w = window();
        choose(w, 1);
        // Uses the opening values, actual 1 and first point 5: 1 - 5 = -4, an error of 400 percent
        // and an efficiency of 500.
        QCOMPARE(f(w, "difference1"), QString("-4"));
        QCOMPARE(f(w, "pe1"), QString("400"));
        QCOMPARE(f(w, "eff1"), QString("500"));
        QCOMPARE(f(w, "difference2"), QString("1"));
        QCOMPARE(f(w, "pe2"), QString("-100"));
        QCOMPARE(f(w, "average1"), QString("5"));
        QCOMPARE(f(w, "averageerror1"), QString("400"));
        // The text the window writes for a NaN, here from dividing by n - 1 = 0.
        QCOMPARE(f(w, "stddev"), QString("NAN(000)"));
        kit::setText(w, "actual1", "");
        // An emptied actual value counts as 0, so the first row divides 5 by 0 and the second 0 by
        // 0.
        QCOMPARE(f(w, "pe1"), QString("INF"));
        QCOMPARE(f(w, "pe2"), QString("NAN(000)"));
        QCOMPARE(f(w, "eff1"), QString("INF"));
        QCOMPARE(f(w, "difference1"), QString("-5"));
        kit::setText(w, "dp1", "-3");
        // -3 / 0 keeps the sign of the point.
        QCOMPARE(f(w, "eff1"), QString("-INF"));
        kit::setText(w, "actual1", "1e400");
        // 1e400 is too large for a double and reads as infinity, which stays infinite after
        // subtracting the point.
        QCOMPARE(f(w, "difference1"), QString("INF"));
    }

    void selectShowsTheMessageAndGoesOn() {
        tools::LabReportWindow* w = window();
        kit::setText(w, "actual1", "4");
        // Exactly one message for one change, even though many fields are rewritten by the
        // calculation.
        QCOMPARE(kelvaratest::messages(), QStringList{kNoCount});
        kelvaratest::clearRecorded();
        kit::press(w, "PushButton1");
        QCOMPARE(kelvaratest::messages(), QStringList{kNoCount});
        // The message doesn't stop the work: a count of 0 gives a mean of 0, so the deviation is
        // the whole actual value, 4. The rows are calculated too, 4 - 5 = -1 for the first.
        QCOMPARE(f(w, "average1"), QString("0"));
        QCOMPARE(f(w, "averagediff1"), QString("4"));
        QCOMPARE(f(w, "averageerror1"), QString("-100"));
        QCOMPARE(f(w, "averagepercenteff1"), QString("0"));
        QCOMPARE(f(w, "stddev"), QString("0"));
        QCOMPARE(f(w, "difference1"), QString("-1"));
        // Live calculation off: typing computes nothing and shows nothing.
        kelvaratest::clearRecorded();
        // Switched after the messages are cleared, so the empty list below also proves that the
        // switch itself shows none.
        live(w, false);
        kit::setText(w, "dp2", "7");
        // Still 4 - 0 from the earlier calculation, although the point is now 7. Return brings it
        // to 4 - 7 = -3.
        QCOMPARE(f(w, "difference2"), QString("4"));
        QVERIFY(kelvaratest::messages().isEmpty());
        QTest::keyClick(field(w, "dp2"), Qt::Key_Return);  // Return calculates
        QCOMPARE(f(w, "difference2"), QString("-3"));
    }

    void countEnablesAndEmpties() {
        tools::LabReportWindow* w = window();
        // Without this, filling the fields before a count is chosen would show a message for each
        // one.
        live(w, false);
        for (int k = 1; k <= 5; ++k)
            kit::setText(w, at("dp", k), QString::number(k));
        choose(w, 3);
        for (int k = 1; k <= 10; ++k) {
            // Lowering the count both disables the fields beyond it and empties them, so the 4 and
            // 5 typed above are lost for good.
            QCOMPARE(field(w, at("dp", k))->isEnabled(), k <= 3);
            QCOMPARE(f(w, at("dp", k)), k <= 3 ? QString::number(k) : QString());
        }
        // Choosing a count calculates even with live calculation off: (1 + 2 + 3) / 3 = 2.
        QCOMPARE(f(w, "average1"), QString("2"));  // the count ran the statistics
        choose(w, 5);
        QVERIFY(field(w, "dp5")->isEnabled());
        QCOMPARE(f(w, "dp4"), QString());
        // Raising the count enables fields 4 and 5 but doesn't bring back their values. They count
        // as 0, so the mean is 6 / 5 = 1.2.
        QCOMPARE(f(w, "average1"), QString("1.2"));
        choose(w, 10);
        for (int k = 1; k <= 10; ++k)
            QVERIFY(field(w, at("dp", k))->isEnabled());
        choose(w, 4);
        kelvaratest::clearRecorded();
        choose(w, 0);
        QCOMPARE(kelvaratest::messages(), QStringList{kNoCount});
        // Going back to "Select" shows the message but leaves the fields as the last real count
        // set them; taking index 0 as a count would disable all ten and empty them.
        for (int k = 1; k <= 10; ++k)
            QCOMPARE(field(w, at("dp", k))->isEnabled(), k <= 4);
        QCOMPARE(f(w, "dp3"), QString("3"));
    }

    // A field the count disables looks disabled (the window's white is only that of
    // enabled fields), and the case reads from its first digit.
    void disabledFieldsLookDisabledAndResultsShowTheirStart() {
        tools::LabReportWindow* w = window();
        w->show();
        // The colour is read from the painted widget, so the window should be on screen first.
        QVERIFY(QTest::qWaitForWindowExposed(w));
        choose(w, 3);
        auto inside = [&](const QString& name) {
            QLineEdit* e = field(w, name);
            // A pixel near the right edge at half height lies inside the frame and clear of the
            // short text at the left, so it shows the background.
            return e->grab().toImage().pixelColor(e->width() - 6, e->height() / 2);
        };
        QCOMPARE(inside("dp1"), QColor(Qt::white));
        QVERIFY(inside("dp4") != QColor(Qt::white));
        // Typed with live calculation, then Calculate writes the same texts again.
        for (const auto& [name, typed] : {std::pair{"actual1", "10"}, std::pair{"dp1", "9"},
                                          std::pair{"dp2", "10"}, std::pair{"dp3", "11.5"}}) {
            // Key presses rather than setText(), so the results are rewritten after each character
            // while the user is typing.
            field(w, name)->clear();
            QTest::keyClicks(field(w, name), typed);
        }
        kit::press(w, "PushButton1");
        // 30.5 / 3. The squared deviations add up to 3.1667, and the root of half of that is
        // 1.2583.
        QCOMPARE(f(w, "average1"), QString("10.1666666666667"));
        QCOMPARE(f(w, "stddev"), QString("1.25830573921179"));
        // A cursor at the end would scroll a long number and hide its leading digits. The check
        // covers the second writing too, where Calculate sets texts that are already there.
        for (const QString& name : resultFields())
            QCOMPARE(field(w, name)->cursorPosition(), 0);
    }

    void clearEntriesEmptiesDataAndResults() {
        tools::LabReportWindow* w = window();
        choose(w, 6);
        kit::setText(w, "dp2", "3");
        QVERIFY(!f(w, "stddev").isEmpty());
        kit::press(w, "PushButton3");
        for (int k = 1; k <= 10; ++k)
            QCOMPARE(f(w, at("dp", k)), QString());
        for (const QString& name : resultFields())
            QCOMPARE(f(w, name), QString());
        // Clearing takes the points and results only. The actual value, the count and the enabling
        // that follows from the count stay.
        QCOMPARE(f(w, "actual1"), QString("1"));
        QCOMPARE(kit::find<QComboBox>(w, "PopupMenu1")->currentText(), QString("6"));
        QCOMPARE(field(w, "dp7")->isEnabled(), false);
        QCOMPARE(field(w, "dp6")->isEnabled(), true);
    }

    void helpPageToggles() {
        tools::LabReportWindow* w = window();
        kit::press(w, "PushButton2");
        QCOMPARE(page(w), 1);
        kit::press(w, "PushButton2");
        QCOMPARE(page(w), 0);
        kit::press(w, "PushButton2");
        // The help page has its own button for going back, while "PushButton2" works in both
        // directions.
        kit::press(w, "PushButton4");
        QCOMPARE(page(w), 0);
        QVERIFY(kit::text(w, "StaticText11").startsWith("Lab Report is designed"));
        QVERIFY(kit::text(w, "StaticText11").endsWith("(see equations below)"));
    }

    void closeWindowHidesTheCloseBoxDestroys() {
        tools::LabReportWindow* w = window();
        choose(w, 2);
        kit::press(w, "PushButton2");
        QCOMPARE(w->runMenuHandler("FileCloseWindow"), false);
        QVERIFY(!w->isVisible());
        // The menu command only hides the window, so asking for it again returns the same object,
        // with its page and count as they were left.
        QCOMPARE(window(), w);
        QCOMPARE(page(w), 1);
        QCOMPARE(kit::find<QComboBox>(w, "PopupMenu1")->currentIndex(), 2);
        // A QPointer turns null when its object is destroyed, whereas w itself would be left
        // dangling and must not be used after the close.
        QPointer<kit::Window> old = w;
        w->show();
        w->close();
        // The deletion may wait for the event loop, so this keeps processing events until it has
        // happened.
        QTRY_VERIFY(old.isNull());
        tools::LabReportWindow* fresh = window();
        // A new object is shown by its state, not its address: the page, count and first point are
        // back at their opening values.
        QCOMPARE(page(fresh), 0);
        QCOMPARE(kit::find<QComboBox>(fresh, "PopupMenu1")->currentIndex(), 0);
        QCOMPARE(f(fresh, "dp1"), QString("5"));
    }

    void activationFocusesTheFirstPoint() {
        tools::LabReportWindow* w = window();
        kit::press(w, "PushButton2");
        // Sent by hand, as real activation depends on the window system.
        QEvent e(QEvent::WindowActivate);
        QApplication::sendEvent(w, &e);
        // focusWidget() on the window tells which child would get the focus, even if the window
        // isn't active. The field is set although the help page is in front, and the page must not
        // be switched for it.
        QCOMPARE(w->focusWidget(), field(w, "dp1"));
        QCOMPARE(page(w), 1);
    }

    // The edit commands act on the field clicked, not on some disabled field.
    void editMenuActsOnTheFieldClicked() {
        tools::LabReportWindow* w = window();
        live(w, false);
        choose(w, 3);  // dp4 .. dp10 disabled
        kit::setText(w, "dp2", "42");
        auto* menu = kit::find<QMenu>(w, "ContextualMenu1");
        QStringList rows;
        for (QAction* a : menu->actions())
            rows << (a->isSeparator() ? QString("-") : a->text());
        QCOMPARE(rows, (QStringList{"Cut", "Copy", "Paste", "-", "Clear Field"}));
        QLineEdit* dp2 = field(w, "dp2");
        QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(4, 4),
                                dp2->mapToGlobal(QPoint(4, 4)));
        // The event goes to the field itself, which is how the menu learns its target. The menu
        // opens without blocking, so the test can go on and choose a command.
        QApplication::sendEvent(dp2, &click);
        QVERIFY(menu->isVisible());
        w->editMenu()->choose("Cut");
        menu->hide();
        QCOMPARE(QApplication::clipboard()->text(), QString("42"));
        QCOMPARE(f(w, "dp2"), QString());
        // The disabled field must be neither target nor affected; "Cut" belongs to dp2 alone.
        QCOMPARE(f(w, "dp4"), QString());
        // Paste into the focused result field replaces its whole text.
        QLineEdit* pe1 = field(w, "pe1");
        // No click this time: the focus picks the field.
        pe1->setFocus();
        QApplication::clipboard()->setText("not a number");
        w->editMenu()->choose("Paste");
        // Pasted text is not checked for being a number, and a result field accepts it until the
        // next calculation overwrites it.
        QCOMPARE(f(w, "pe1"), QString("not a number"));
        // The standard deviation is not covered.
        field(w, "stddev")->setFocus();
        // A null target means the edit menu has no field to act on, although this one has the
        // focus.
        QCOMPARE(w->editMenu()->target(), nullptr);
    }
};

// The moc output has to follow the complete class, because Q_OBJECT is used in this .cpp file and
// not in a header.
KELVARA_TEST_MAIN(TestLabReport)
#include "tst_labreport.moc"
